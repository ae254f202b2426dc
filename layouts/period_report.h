#pragma once
// The period report on A4: a page header with the authority lines of the page's first
// certificate, the title, status and period and the column titles; a block of five
// lines per certificate; the closing line with the number of certificates.

#include "layouts/report_items.h"
#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kRepInput1;

}  // namespace layouts

// The bands and their controls, in this header so that the code that names them has its
// use names checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::period_report {

using namespace report_items;

inline constexpr ui::FontLayout kSmall = arialCyr(8);
inline constexpr ui::FontLayout kSmallBold = arialCyr(8, kBold);
inline constexpr ui::FontLayout kTitle = arialCyr(9);

inline constexpr ReportControl kHeader[] = {
    text("?FRM:Z2", {2, 1, 60, 5}, "s37", kSmall),
    label("?STRING1", {63, 1}, "Отчёт о документах \"Форма №1\"", arialCyr(9, kBold)),
    label("?STRING13", {115, 1}, "(", kTitle),
    text("?COMMENT", {116, 1}, "s9", kTitle, Align::Left, false),
    label("?STRING15", {133, 1}, ")", kTitle),
    text("?D1", {145, 1}, "d6.b", kSmall, Align::Right),
    text("?D2", {165, 1}, "d6.b", kSmall, Align::Right),
    text("?FRM:Z3", {2, 5, 60, 5}, "s37", kSmall),
    text("?FRM:Z4", {2, 9, 60, 5}, "s37", kSmall),
    box("?BOX1", {2, 13, 182, 10}),
    label("?STRING16", {12, 14}, "№", kSmall),
    label("?STRING16:3", {30, 14}, "Дата", kSmall),
    label("?STRING16:5", {91, 14}, "Кому", kSmall),
    label("?STRING16:6", {145, 14}, "Кто выдал", kSmall),
    label("?STRING16:2", {4, 18}, "свидетельства", kSmall),
    label("?STRING16:4", {30, 18}, "выдачи", kSmall),
    label("?STRING16:7", {145, 18}, "Кто получил", kSmall),
};

inline constexpr ReportControl kDetail[] = {
    text("?FRM:NOMSV", {4, 0}, "n_7b", {.face = "Arial CE", .size = 8}, Align::Right),
    text("?FRM:DATAVV", {24, 0}, "d6.b", kSmall, Align::Right),
    text("?FRM:F50", {145, 0, 40, 5}, "s39", kSmall),
    text("?FRM:F4", {45, 3}, "s27", kSmallBold),
    text("?FRM:F2", {45, 0, 97, 5}, "s72", kSmall),
    text("?FRM:F48", {145, 3, 40, 5}, "s39", kSmall, Align::Left, false),
    text("?FRM:F6", {45, 6}, "s25", kSmallBold),
    label("?STRING16:8", {85, 6}, "голов [мест, штук]", kSmall),
    text("?FRM:F7", {45, 9, 96, 5}, "s61", kSmall),
    text("?FRM:F32", {45, 12, 97, 5}, "s63", kSmall),
    across(2, 16, 182, "?LINE1"),
    text("?FRM:F5", {88, 3}, "s26", kSmall),
};

inline constexpr ReportControl kClosing[] = {
    label("?STRING10", {108, 2}, "Выдано документов \"Форма №1\":", kSmall),
    count("?KLIST", {161, 2}, "n_6b", kSmall),
    box("?BOX2", {104, 1, 81, 6}),
};

// The whole report is one group on the authority's Z2, which does not change while it
// runs: its footer is the closing line after the last block.
inline constexpr report::BandLayout kBands[] = {
    {.kind = report::BandKind::PageHeader, .use = "?HEADER", .height = 25, .controls = kHeader},
    {.kind = report::BandKind::Detail, .use = "?DETAIL", .height = 17, .breakOn = "", .controls = kDetail},
    {.kind = report::BandKind::GroupFooter, .use = "?GROUPFOOTER", .height = 8, .breakOn = "Z2", .controls = kClosing},
};

}  // namespace layouts::period_report
