#include "layouts/query_report.h"

namespace layouts {

// The page header stands 10 mm from the top; the blocks begin 35 mm from the top.
const report::ReportLayout kRepInput11{
    .title = "Отчёт о выданных документах \"Форма №1\" по запросу",
    .area = {10, 10, 190, 285},
    .font = {.face = "Arial", .size = 10, .style = ui::fontstyle::Normal},
    .bands = query_report::kBands,
};

}  // namespace layouts
