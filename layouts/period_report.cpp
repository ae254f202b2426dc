#include "layouts/period_report.h"

namespace layouts {

// The page header stands 10 mm from the top; the blocks begin 35 mm from the top.
const report::ReportLayout kRepInput1{
    .title = "Отчёт о документах \"Форма №1\"",
    .area = {10, 10, 190, 285},
    .font = {.face = "Arial", .size = 10, .style = ui::fontstyle::Normal},
    .bands = period_report::kBands,
};

}  // namespace layouts
