// Printing from the preview. A certificate's front as the register's print button
// prints it: from the start of Print_F1_1 to the first paint of its preview (the pass
// waits for the progress window's first timer, 10 hundredths of a second, as designed),
// and from the start to the PDF written by the preview's print command; the
// certificate file is the 50 000 sample, the printed certificate in the middle.
// A report of 3 000 pages (the period report over 44 990 certificates) printed from
// its preview: the time from the print command to the job handed to the printer, and
// meanwhile, a key sent to another window every 100 ms, how long each took to reach it
// ("key_ms_max", "key_ms_mean"): whether the program answers while it prints. The
// printer is Qt's PDF file, or the print service's queue that KESTROW_PRINT_QUEUE
// names, its job held there and then cancelled.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <numeric>
#include <thread>

#include "bench/support/issued_sample.h"
#include "bench/support/painted.h"
#include "bench/support/run.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/report/page_model.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/program_thread.h"
#include "printing/forma1_printouts.h"
#include "printing/report_procedures.h"
#include "shell/program.h"

namespace {

constexpr int kCertificates = 50000;
constexpr int kPrinted = 1000000 + kCertificates / 2;  // the sample numbers from 1000000

// Notes the time of the preview's first paint.
class PreviewPaint final : public QObject {
 public:
  explicit PreviewPaint(const QElapsedTimer& clock) : clock_(clock) {}
  qint64 nanoseconds = -1;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (nanoseconds < 0 && event->type() == QEvent::Paint)
      if (auto* w = qobject_cast<QWidget*>(watched); w && report::PrintPreviewClass::shown() &&
                                                     w != report::PrintPreviewClass::shown() &&
                                                     w->window() == report::PrintPreviewClass::shown())
        nanoseconds = clock_.nsecsElapsed();
    return false;
  }

 private:
  const QElapsedTimer& clock_;
};

// One print of the front; `print` presses the print command once the preview shows.
void printOnce(benchmark::State& state, bool print, const QString& pdf) {
  QElapsedTimer clock;
  PreviewPaint watch(clock);
  qApp->installEventFilter(&watch);
  bool ended = false;
  qint64 done = -1;
  clock.start();
  threads::start(
      [&] {
        printing::Print_F1_1();
        ended = true;
      },
      25000);
  threads::waitUntil([&] { return watch.nanoseconds >= 0 || ended; });
  if (QWidget* preview = report::PrintPreviewClass::shown())
    preview->findChild<QAction*>(QString::fromLatin1(print ? "print" : "exit"))->trigger();
  threads::waitUntil([&] { return ended; });
  done = clock.nsecsElapsed();
  qApp->removeEventFilter(&watch);
  if (print && !QFile::exists(pdf)) state.SkipWithError("no PDF written");
  QFile::remove(pdf);
  state.SetIterationTime(double(print ? done : watch.nanoseconds) / 1e9);
}

void PrintFront(benchmark::State& state, bool print) {
  bench::useSample(kCertificates);
  shell::setResourceFolders();
  data::initProcessValues({});
  data::installThreadData();
  data::INIMgr.Init("Kestrow.INI");
  printing::registerPrintouts();
  const QString pdf = QDir(QString::fromStdString(bench::workFolder())).filePath(QStringLiteral("front.pdf"));
  report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);
  report::chosenPrinter().setOutputFileName(pdf);
  threads::runMain([&] {
    data::NFORM = kPrinted;
    for (auto _ : state) printOnce(state, print, pdf);
  });
  data::INIMgr.Kill();
}

void ToPreview(benchmark::State& state) { PrintFront(state, false); }
void ToPdf(benchmark::State& state) { PrintFront(state, true); }
BENCHMARK(ToPreview)->Name("PrintFront/to_preview")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ToPdf)->Name("PrintFront/to_pdf")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- a report of 3 000 pages from its preview to the printer ----

constexpr int kReportCertificates = 44990;  // 15 to a page of the period report, its totals on the last

using Clock = std::chrono::steady_clock;

// Sends a key to `target` every 100 ms from an OS thread of its own, as a user typing
// elsewhere would, and notes how long each took to be delivered: Qt delivers it only
// when the program lets Qt's event loop run.
class KeyProbe final : public QObject {
 public:
  explicit KeyProbe(QWidget& target) : target_(target) { target_.installEventFilter(this); }
  ~KeyProbe() override {
    stop();
    target_.removeEventFilter(this);
  }
  KeyProbe(const KeyProbe&) = delete;
  KeyProbe& operator=(const KeyProbe&) = delete;

  void start() {
    QInputDevice::primaryKeyboard();  // made here, on the thread that owns Qt's objects
    running_ = true;
    sender_ = std::thread([this] {
      while (running_) {
        {
          const std::lock_guard lock(mutex_);
          posted_.push_back(Clock::now());
        }
        QCoreApplication::postEvent(&target_, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
  }
  // Stops sending; the keys still under way are waited for.
  void stop() {
    if (!sender_.joinable()) return;
    running_ = false;
    sender_.join();
  }
  bool allDelivered() {
    const std::lock_guard lock(mutex_);
    return posted_.empty();
  }
  const std::vector<double>& latencies() const { return latencies_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &target_ && event->type() == QEvent::KeyPress) {
      const std::lock_guard lock(mutex_);
      if (!posted_.empty()) {
        latencies_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - posted_.front()).count());
        posted_.pop_front();
      }
    }
    return false;
  }

 private:
  QWidget& target_;
  std::thread sender_;
  std::atomic<bool> running_{false};
  std::mutex mutex_;
  std::deque<Clock::time_point> posted_;
  std::vector<double> latencies_;
};

// The jobs the print service holds in `queue`.
QStringList jobsOf(const QString& queue) {
  QProcess lpstat;
  lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
  lpstat.waitForFinished(10000);
  QStringList jobs;
  for (const QString& line : QString::fromUtf8(lpstat.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) jobs << line.section(QLatin1Char(' '), 0, 0);
  return jobs;
}

// The period report of 2024 printed from its preview once; the key probe runs from
// the print command to the report's end.
void printReportOnce(benchmark::State& state, QWidget& typing, std::vector<double>& keys) {
  bool ended = false;
  threads::start(
      [&] {
        services::callProcedure("Rep_input1");
        ended = true;
      },
      25000);
  bench::waitFor([&] { return ended || report::PrintPreviewClass::shown(); });
  QWidget* preview = report::PrintPreviewClass::shown();
  const report::Document* shown = report::PrintPreviewClass::shownDocument();
  if (!preview || !shown) {
    state.SkipWithError("no preview");
    return;
  }
  state.counters["pages"] = double(shown->pages.size());
  KeyProbe probe(typing);
  probe.start();
  const Clock::time_point start = Clock::now();
  preview->findChild<QAction*>(QStringLiteral("print"))->trigger();
  bench::waitFor([&] { return ended; });
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  probe.stop();
  bench::waitFor([&] { return probe.allDelivered(); });
  keys.insert(keys.end(), probe.latencies().begin(), probe.latencies().end());
  state.SetIterationTime(seconds);
}

void PrintReport(benchmark::State& state, bool toQueue) {
  const char* queue = std::getenv("KESTROW_PRINT_QUEUE");
  if (toQueue && (!queue || !*queue)) {
    state.SkipWithError("no print queue (scripts/print-queue names it in KESTROW_PRINT_QUEUE)");
    return;
  }
  QDir::setCurrent(QString::fromStdString(bench::workFolder()));
  bench::makeIssuedSample(kReportCertificates);
  data::installThreadData();
  data::INIMgr.Init("Kestrow.INI");
  printing::registerReportProcedures();
  data::D1 = core::dateFromYmd(2024, 1, 1);
  data::D2 = core::dateFromYmd(2024, 12, 31);
  data::COMMENT = "Выдано";
  QPrinter& printer = report::chosenPrinter();
  const QString pdf = QDir::current().filePath(QStringLiteral("report.pdf"));
  QStringList before;
  std::unique_ptr<QLockFile> turn;  // the print tests' turn at the queue
  if (toQueue) {
    if (const char* out = std::getenv("KESTROW_PRINT_OUT")) {
      turn = std::make_unique<QLockFile>(QString::fromUtf8(out) + QStringLiteral("/.kestrow-tests.lock"));
      turn->setStaleLockTime(0);
      turn->lock();
    }
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(QString::fromUtf8(queue));
    // Held by the print service, so that nothing is printed, and cancelled below.
    printer.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                       QStringList{QStringLiteral("job-hold-until"), QStringLiteral("indefinite")});
    before = jobsOf(QString::fromUtf8(queue));
  } else {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
  QLineEdit typing;
  typing.show();
  std::vector<double> keys;
  threads::runMain([&] {
    for (auto _ : state) printReportOnce(state, typing, keys);
  });
  if (toQueue) {
    for (const QString& job : jobsOf(QString::fromUtf8(queue)))
      if (!before.contains(job)) QProcess::execute(QStringLiteral("cancel"), {job});
    printer.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00), QStringList{});
  } else if (!QFile::exists(pdf)) {
    state.SkipWithError("no PDF written");
  }
  QFile::remove(pdf);
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::NativeFormat);
  data::INIMgr.Kill();
  if (!keys.empty()) {
    state.counters["key_ms_max"] = *std::max_element(keys.begin(), keys.end());
    state.counters["key_ms_mean"] = std::accumulate(keys.begin(), keys.end(), 0.0) / double(keys.size());
    state.counters["keys"] = double(keys.size());
  }
}

void ReportToPdfFile(benchmark::State& state) { PrintReport(state, false); }
void ReportToQueue(benchmark::State& state) { PrintReport(state, true); }
BENCHMARK(ReportToPdfFile)
    ->Name("PrintReport/3000_pages/to_pdf_file")
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(ReportToQueue)
    ->Name("PrintReport/3000_pages/to_queue")
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
