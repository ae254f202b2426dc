// Printing one certificate's front as the register's print button does: from the start
// of Print_F1_1 to the first paint of its preview (the pass waits for the progress
// window's first timer, 10 hundredths of a second, as designed), and from the start to
// the PDF written by the preview's print command. The certificate file is the 50 000
// sample; the printed certificate is in the middle.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPrinter>
#include <QWidget>

#include "bench/support/run.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "platform/threads/program_thread.h"
#include "printing/forma1_printouts.h"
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

}  // namespace
