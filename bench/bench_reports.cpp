// The period report and the query report over real data files, from the start of the
// report to the first paint of the pages in its preview ("ms"), at several counts of
// certificates so that the growth with the count shows ("us_per_certificate"). The
// period report lists every certificate of the period; the query report runs without a
// query, so it lists every certificate of the file, grouped by its 2 000 counterparties.

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <functional>

#include "bench/support/issued_sample.h"
#include "bench/support/painted.h"
#include "data/globals.h"
#include "data/thread_data.h"
#include "platform/core/date.h"
#include "platform/report/page_model.h"
#include "platform/report/print_preview.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/program_thread.h"
#include "printing/report_procedures.h"

namespace {

using bench::waitFor;

// Notes the time of the first paint of the pages in the preview: the paint of the
// viewport of the scroll area in the preview window.
class PagesPainted final : public QObject {
 public:
  explicit PagesPainted(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
  ~PagesPainted() override { qApp->removeEventFilter(this); }
  PagesPainted(const PagesPainted&) = delete;
  PagesPainted& operator=(const PagesPainted&) = delete;
  qint64 nanoseconds = -1;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (nanoseconds >= 0 || event->type() != QEvent::Paint) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    auto* area = w ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    if (area && area->viewport() == w && w->window() == report::PrintPreviewClass::shown())
      nanoseconds = clock_.nsecsElapsed();
    return false;
  }

 private:
  const QElapsedTimer& clock_;
};

// Runs the report `procedure` once: the milliseconds from its start to its pages
// painted in the preview, and the pages it shows; the user then leaves the preview.
std::pair<double, std::size_t> runToPreview(const char* procedure) {
  bool ended = false;
  QElapsedTimer clock;
  PagesPainted painted(clock);
  clock.start();
  threads::start(
      [&] {
        services::callProcedure(procedure);
        ended = true;
      },
      25000);
  waitFor([&] { return ended || painted.nanoseconds >= 0; });
  const double ms = double(painted.nanoseconds) / 1e6;
  const report::Document* shown = report::PrintPreviewClass::shownDocument();
  const std::size_t pages = shown ? shown->pages.size() : 0;
  if (QWidget* preview = report::PrintPreviewClass::shown())
    if (QAction* exit = preview->findChild<QAction*>(QStringLiteral("exit"))) exit->trigger();
  waitFor([&] { return ended; });
  return {ms, pages};
}

void runReport(benchmark::State& state, const char* procedure, const std::function<void()>& handOver) {
  const int count = int(state.range(0));
  static const bool prepared = [] {  // the program's set-up, once per run
    data::installThreadData();
    data::INIMgr.Init("Kestrow.INI");
    printing::registerReportProcedures();
    return true;
  }();
  (void)prepared;
  bench::makeIssuedSample(count);
  double ms = 0;
  std::size_t pages = 0;
  threads::runMain([&] {
    for (auto _ : state) {
      handOver();
      const auto [t, shownPages] = runToPreview(procedure);
      if (shownPages == 0) {
        state.SkipWithError("the report showed no pages");
        break;
      }
      state.SetIterationTime(t / 1000);
      ms += t;
      pages = shownPages;
    }
  });
  const double n = double(state.iterations());
  state.counters["ms"] = ms / n;
  state.counters["pages"] = double(pages);
  state.counters["us_per_certificate"] = ms / n * 1000 / count;
}

// The whole year 2024 with the status "Выдано": every certificate of the file.
void BM_PeriodReport(benchmark::State& state) {
  runReport(state, "Rep_input1", [] {
    data::D1 = core::dateFromYmd(2024, 1, 1);
    data::D2 = core::dateFromYmd(2024, 12, 31);
    data::COMMENT = "Выдано";
  });
}

// No query: every certificate of the file, by counterparty.
void BM_QueryReport(benchmark::State& state) {
  runReport(state, "Rep_input11", [] { data::GLO_ReportQueryResult.clear(); });
}

BENCHMARK(BM_PeriodReport)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_QueryReport)
    ->Arg(10000)
    ->Arg(25000)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
