// Printing one certificate's front as the register's print button does: from the start
// of Print_F1_1 to the first paint of its preview (the pass waits for the progress
// window's first timer, 10 hundredths of a second, as designed), and from the start to
// the PDF written by the preview's print command. The certificate file holds 50 000
// worked certificates; the printed one is in the middle.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/sample_certificates.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/files/connection.h"
#include "platform/report/print_preview.h"
#include "platform/report/printer.h"
#include "platform/threads/program_thread.h"
#include "printing/forma1_printouts.h"
#include "shell/program.h"

namespace {

constexpr int kPrinted = sample::kCertificates / 2;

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

void fillData() {
  Relate_FORMA1->Open();
  files::Transaction t(Access_FORMA1->File().connection());
  t.start();
  for (int i = 0; i < sample::kCertificates; ++i) {
    core::clearRecord(&FRM, data::Forma1Record::layout());
    sample::fillCertificate(FRM, i);
    FRM.NOMSV = i + 1;
    Access_FORMA1->File().add();
  }
  t.commit();
  Relate_FORMA1->Close();
}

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
  QTemporaryDir dir;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  services::setProfileDirectory(dir.path().toStdString());
  shell::setResourceFolders();
  data::initProcessValues({});
  data::installThreadData();
  data::INIMgr.Init("Kestrow.INI");
  printing::registerPrintouts();
  const QString pdf = dir.filePath(QStringLiteral("front.pdf"));
  report::chosenPrinter().setOutputFormat(QPrinter::PdfFormat);
  report::chosenPrinter().setOutputFileName(pdf);
  threads::runMain([&] {
    fillData();
    data::NFORM = kPrinted;
    for (auto _ : state) printOnce(state, print, pdf);
  });
  data::INIMgr.Kill();
  services::setProfileDirectory({});
  QDir::setCurrent(previous);
}

void ToPreview(benchmark::State& state) { PrintFront(state, false); }
void ToPdf(benchmark::State& state) { PrintFront(state, true); }
BENCHMARK(ToPreview)->Name("PrintFront/to_preview")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ToPdf)->Name("PrintFront/to_pdf")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
