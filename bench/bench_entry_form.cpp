// Opening the certificate form with the pictures of the blank shown: from the call of
// UpdateForma_1 for a new certificate to the form's first paint. The first opening of
// the process (the layout built, the pictures decoded) is measured on its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "bench/support/first_paint.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "layouts/certificate_form.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"
#include "register/certificate_form.h"
#include "shell/program.h"

namespace {

void OpenEntryForm(benchmark::State& state) {
  shell::setResourceFolders();
  data::initProcessValues({});
  data::installThreadData();
  data::INIMgr.Init("Kestrow.INI");
  data::BLANK = 1;
  for (auto _ : state) {
    QElapsedTimer clock;
    FirstPaint watch(clock, [](const ui::Window& w) {
      return w.design().controls.data() == layouts::updateForma1().controls.data();
    });
    qApp->installEventFilter(&watch);
    threads::runMain([&] {
      FRM = data::Forma1Record{};
      threads::ThreadContext::current().GlobalRequest = ui::InsertRecord;
      clock.start();
      reg::UpdateForma_1();
    });
    qApp->removeEventFilter(&watch);
    state.SetIterationTime(double(watch.nanoseconds) / 1e9);
  }
  data::INIMgr.Kill();
}
BENCHMARK(OpenEntryForm)->Name("OpenEntryForm/first")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OpenEntryForm)->Name("OpenEntryForm/again")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
