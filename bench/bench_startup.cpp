// Start-up to a shown frame: process start (initial values, per-thread set-up,
// resources), the program body's set-up, the frame built, opened and painted for the
// first time. Each iteration closes the frame as soon as it has painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "bench/support/first_paint.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/window.h"
#include "shell/program.h"

namespace {

void StartupToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    QElapsedTimer clock;
    FirstPaint watch(clock, [](const ui::Window& w) { return &w == ui::Window::appFrame(); });
    qApp->installEventFilter(&watch);
    clock.start();
    shell::startProcess();
    threads::runMain(shell::_main);
    qApp->removeEventFilter(&watch);
    state.SetIterationTime(double(watch.nanoseconds) / 1e9);
  }
}
BENCHMARK(StartupToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
