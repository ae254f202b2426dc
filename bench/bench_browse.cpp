// A browse list loaded wholly with 50 000 records of seven columns (number, date and
// five texts, colours and a style per cell, as the certificate list has), then shown:
// the view read, the row queue filled, the model reset and the visible rows painted.
// "ms" is the time per whole load and show.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <chrono>

#include "platform/core/codepage.h"
#include "platform/files/relation_manager.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/browse.h"
#include "platform/ui/use_name.h"
#include "platform/views/view.h"

namespace {

constexpr int kRecords = 50000;

using Dec5_0 = core::Decimal<5, 0>;
#define BENCH_ROW_FIELDS(X)                                                                      \
  X(NUM, Dec5_0)                                                                                 \
  X(DAY, core::DateField) X(OPIS, core::Text<25>) X(NAME, core::Text<72>) X(NOTE, core::Text<9>) \
      X(F49, core::Text<39>) X(F50, core::Text<39>) X(REST, core::Text<2000>)
KESTROW_RECORD_STRUCT(Row, BENCH_ROW_FIELDS)
KESTROW_RECORD_LAYOUT(Row, "ROW", BENCH_ROW_FIELDS)

const files::KeyDesc ROW_K1{"K1", "NUM"};
const files::KeyDesc* const rowKeys[] = {&ROW_K1};
const files::FileDesc ROWS{"ROWS", &Row::layout, rowKeys};

constexpr ui::ListColumn kColumns[] = {
    {.field = "ROW:NUM",
     .width = 60,
     .align = ui::Align::Right,
     .picture = "@n_9b",
     .fixed = true,
     .colors = true,
     .style = true},
    {.field = "ROW:DAY", .width = 50, .picture = "@d6.b", .fixed = true, .colors = true},
    {.field = "ROW:OPIS", .width = 100, .picture = "@s25", .colors = true},
    {.field = "ROW:NAME", .width = 200, .picture = "@s72", .colors = true},
    {.field = "ROW:NOTE", .width = 40, .picture = "@s9", .colors = true},
    {.field = "ROW:F49", .width = 120, .picture = "@s39", .colors = true},
    {.field = "ROW:F50", .width = 120, .picture = "@s39", .colors = true},
};
constexpr ui::ControlLayout kControls[] = {{.kind = ui::ControlKind::List, .use = "?LIST", .at = {4, 4, 300, 120}}};
constexpr ui::UseIn<kControls> kList = "?LIST";
constexpr ui::WindowLayout kWindow{
    .caption = "Список", .at = {0, 0, 310, 130}, .font = {.face = "Arial CYR", .size = 8}, .controls = kControls};

void BM_WholeLoadAndShow(benchmark::State& state) {
  threads::runMain([&] {
    files::Connection connection;
    Row row;
    files::RecordFile file(connection, ROWS, &row);
    services::ErrorClass errors;
    files::FileManager access;
    access.Init(file, errors);
    access.AddKey(ROW_K1, "row:k1");
    files::RelationManager relation;
    relation.Init(access, 1);
    relation.Open();
    {
      files::Transaction t(connection);
      t.start();
      for (int i = 0; i < kRecords; ++i) {
        core::clearRecord(&row, Row::layout());
        row.NUM = 100000 + i;
        row.DAY = 79000 + i % 1500;
        row.OPIS = "Крупный рогатый скот";
        row.NAME = std::string("ООО Агрофирма Иванов " + std::to_string(i % 2000));
        row.NOTE = "Выдано";
        row.F49 = "Ветеринарный врач";
        row.F50 = "Смирнов С.С.";
        file.add();
      }
      t.commit();
    }
    expr::Context context;
    context.addRecord(Row::layout(), &row);
    ui::Window window(kWindow);
    ui::WindowManager manager(window);
    manager.Init();
    views::View view(file, context);
    ui::RowQueue queue(kColumns);
    ui::BrowseClass browse;
    browse.Init(window.control(kList), view, queue, relation, manager);
    browse.AddSortOrder(&ROW_K1);
    browse.AddField(row.NUM, "ROW:NUM");
    browse.AddField(row.DAY, "ROW:DAY");
    browse.AddField(row.OPIS, "ROW:OPIS");
    browse.AddField(row.NAME, "ROW:NAME");
    browse.AddField(row.NOTE, "ROW:NOTE");
    browse.AddField(row.F49, "ROW:F49");
    browse.AddField(row.F50, "ROW:F50");
    browse.FileLoaded = true;
    window.open();
    auto* list = static_cast<QTableView*>(window.widget(window.control(kList)));
    double total = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      browse.ResetSort(true);
      list->viewport()->repaint();
      QCoreApplication::processEvents();
      total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (browse.Records() != std::size_t(kRecords)) state.SkipWithError("not every row loaded");
    }
    state.counters["ms"] = total / double(state.iterations());
    manager.Kill();
    relation.Close();
    relation.Kill();
    access.Kill();
  });
}
BENCHMARK(BM_WholeLoadAndShow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
