#pragma once
// The query report on A4: a page header with the authority lines of the page's first
// certificate, the title and the query's text; the certificates grouped by
// counterparty, each group with its heading and its count, every certificate with a
// running number across the groups.

#include "layouts/report_items.h"
#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kRepInput11;

}  // namespace layouts

// The bands and their controls, in this header so that the code that names them has its
// use names checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::query_report {

using namespace report_items;

inline constexpr std::int32_t kGrey = ui::rgb(128, 128, 128);
inline constexpr ui::FontLayout kTiny = arialCyr(7);
inline constexpr ui::FontLayout kTinyBold = arialCyr(7, kBold);
inline constexpr ui::FontLayout kTinyGrey = arialCyr(7, 0, kGrey);
inline constexpr ui::FontLayout kSmall = arialCyr(8);
inline constexpr ui::FontLayout kHeading = arialCyr(8, kBold | ui::fontstyle::Underline);
inline constexpr bool kRounded = true;

inline constexpr ReportControl kHeader[] = {
    text("?FRM:Z2", {2, 1, 57, 5}, "s47", kTiny),
    label("?STRING16:10", {63, 1}, "Отчёт о выданных, подготовленных и испорченных документах \"Форма №1\"", kTinyBold),
    label("?STRING16:9", {63, 5}, "[произвольный по запросу]", kTiny),
    label("?STRING16:11", {95, 5, 3, 4}, "[", kTinyGrey),
    text("?ZAPROS", {96, 5, 76, 4}, "s60", kTinyGrey, Align::Center, false),
    label("?STRING16:12", {172, 5, 3, 4}, "]", kTinyGrey),
    text("?FRM:Z3", {2, 4, 57, 5}, "s47", kTiny),
    text("?FRM:Z4", {2, 7, 57, 5}, "s47", kTiny),
    box("?BOX1", {2, 13, 40, 10}, kRounded),
    label("?STRING16", {5, 14}, "№ п/п", kSmall),
    label("?STRING16:3", {22, 14}, "№ и дата", kSmall),
    box("?BOX1:2", {44, 13, 105, 10}, kRounded),
    label("?STRING16:5", {77, 14}, "Наименование контрагента", kSmall),
    box("?BOX1:3", {151, 13, 33, 10}, kRounded),
    label("?STRING16:6", {153, 14}, "Кто выдал", kSmall),
    label("?STRING16:4", {23, 18}, "выдачи", kSmall),
    label("?STRING16:7", {153, 18}, "Кто получил", kSmall),
};

inline constexpr ReportControl kGroupHeader[] = {
    label("?STRING28", {17, 0}, "Контрагент:", kHeading),
    text("?KAG:NAME", {38, 0, 126, 5}, "s80", kHeading, Align::Left, false),
};

inline constexpr ReportControl kDetail[] = {
    count("?KOL_FORM", {3, 0, 11, 4}, "n_6b", kTiny),
    text("?FRM:NOMSV", {15, 0}, "n_7b", {.face = "Arial CE", .size = 7, .style = kBold}, Align::Right),
    text("?FRM:DATAVV", {28, 0}, "d6.b", kTinyBold, Align::Right),
    text("?FRM:F50", {151, 0, 34, 5}, "s39", kTiny),
    text("?FRM:F4", {45, 3}, "s27", kTinyBold),
    text("?FRM:F2", {45, 0, 104, 5}, "s72", kTiny),
    text("?FRM:F48", {151, 3, 34, 5}, "s39", kTiny, Align::Left, false),
    text("?FRM:F6", {45, 6}, "s25", kTinyBold),
    label("?STRING16:8", {85, 6}, "голов [мест, штук]", kTiny),
    text("?FRM:F7", {45, 9, 104, 5}, "s61", kTiny),
    text("?FRM:F32", {45, 12, 104, 5}, "s63", kTiny),
    across(2, 15, 182, "?LINE1"),
    text("?FRM:F5", {88, 3, 61, 5}, "s26", kTiny),
};

inline constexpr ReportControl kGroupFooter[] = {
    label("?STRING16:2", {120, 0}, "Всего выдано контрагенту:", kSmall),
    count("?VS", {158, 1}, "n_5b", kTinyBold, "KAG:ID"),
};

inline constexpr report::BandLayout kBands[] = {
    {.kind = report::BandKind::PageHeader, .use = "?HEADER", .height = 25, .controls = kHeader},
    {.kind = report::BandKind::GroupHeader, .use = "?GROUPHEADER", .height = 5, .breakOn = "KAG:ID",
     .controls = kGroupHeader},
    {.kind = report::BandKind::Detail, .use = "?DETAIL", .height = 16, .controls = kDetail},
    {.kind = report::BandKind::GroupFooter, .use = "?GROUPFOOTER", .height = 5, .breakOn = "KAG:ID",
     .controls = kGroupFooter},
};

}  // namespace layouts::query_report
