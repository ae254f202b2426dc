#pragma once
// The two animal inventories on A4: the authority's lines, the title with the
// certificate's number and date, a ruled table with one row per animal, and the
// issuer's lines under the last row. Commodity animals: line number, name and
// inventory number; breeding animals: sex, breed and age besides.

#include <array>

#include "layouts/report_items.h"
#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kOpisT;
extern const report::ReportLayout kOpisP;

}  // namespace layouts

// The bands and their controls, in this header so that the code that names them has its
// use names checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::animal_inventories {

using namespace report_items;

inline constexpr ui::FontLayout kAuthority = arialCyr(10, kBold);
inline constexpr ui::FontLayout kTitle = arialCyr(11, kBold);
inline constexpr ui::FontLayout kRow = arialCyr(9);
inline constexpr ui::FontLayout kIssuer = arialCyr(9, kBold);
inline constexpr const char* kSecondTitle = "отправляемых по ветеринарному свидетельству (форма №1)";

// ---- Commodity animals ----

inline constexpr ReportControl kCommodityHeader[] = {
    text("?Z1", {19, 0, 111, 5}, "s60", kAuthority),
    text("?Z2:2", {19, 5, 111, 5}, "s60", kAuthority),
    text("?Z3:2", {19, 10, 111, 5}, "s60", kAuthority),
    text("?Z4:2", {19, 15, 111, 5}, "s60", kAuthority),
    label("?REPORTTITLE:6", {73, 41, 67, 5}, "Опись животных (товарные),", kTitle, Align::Center),
    label("?REPORTTITLE:7", {47, 46, 120, 5}, kSecondTitle, kTitle, Align::Center),
    label("?REPORTTITLE:8", {80, 51, 7, 5}, "№", kTitle, Align::Center),
    text("?NFORM:2", {88, 51}, "n_9", kTitle, Align::Right),
    label("?REPORTTITLE:9", {111, 51, 7, 5}, "от", kTitle, Align::Center),
    text("?DATAV:2", {118, 51}, "d6.b", kAuthority, Align::Right),
    across(19, 61, 172),
    down(19, 61, 6), down(60, 61, 6), down(129, 61, 6), down(191, 61, 6),
    label("?HEADERTITLE:5", {32, 62, 11, 4}, "№ п/п", arialCyr(11)),
    label("?HEADERTITLE:6", {80, 62, 17, 4}, "Кличка", arialCyr(11)),
    label("?HEADERTITLE:4", {139, 62, 33, 4}, "Инвентарный №", arialCyr(11)),
};

inline constexpr ReportControl kCommodityRow[] = {
    across(19, 0, 172), across(19, 6, 172), across(20, 6, 171),
    down(19, 0, 6), down(60, 0, 6), down(129, 0, 6), down(191, 0, 6),
    text("?ANI:NPP", {32, 1}, "n_5b", kRow, Align::Right),
    text("?ANI:KICHKA", {73, 1}, "s15", kRow),
    text("?ANI:INVENT", {143, 1}, "s15", kRow),
};

inline constexpr ReportControl kCommodityIssuer[] = {
    text("?F49", {117, 6, 64, 5}, "s36", kIssuer, Align::Right),
    text("?F50", {117, 11, 64, 5}, "s36", kIssuer, Align::Right),
};

// ---- Breeding animals ----

inline constexpr ReportControl kBreedingHeader[] = {
    text("?Z1:2", {19, 0, 110, 5}, "s60", kAuthority),
    text("?Z2:2", {19, 5, 110, 5}, "s60", kAuthority),
    text("?Z3:2", {19, 10, 110, 5}, "s60", kAuthority),
    text("?Z4:2", {19, 15, 110, 5}, "s60", kAuthority),
    label("?REPORTTITLE:6", {74, 43, 67, 5}, "Опись животных (племенные),", kTitle, Align::Center),
    label("?REPORTTITLE:9", {48, 48, 120, 5}, kSecondTitle, kTitle, Align::Center),
    label("?REPORTTITLE:8", {78, 53, 7, 5}, "№", kTitle, Align::Center),
    text("?NFORM:2", {86, 53}, "n_9", kTitle, Align::Right),
    label("?REPORTTITLE:7", {109, 53, 7, 5}, "от", kTitle, Align::Center),
    text("?DATAV:2", {116, 53}, "d6.b", kAuthority, Align::Right),
    across(17, 60, 183),
    down(17, 60, 6), down(36, 60, 6), down(68, 60, 6), down(101, 60, 6),
    down(126, 60, 6), down(171, 60, 6), down(200, 60, 6),
    label("?REPORTTITLE:10", {24, 60, 11, 4}, "№ п/п", arialCyr(10)),
    label("?HEADERTITLE:11", {45, 60, 17, 4}, "Кличка", arialCyr(10)),
    label("?HEADERTITLE:10", {72, 60, 27, 4}, "Инвентарный №", arialCyr(10)),
    label("?HEADERTITLE:9", {111, 60, 8, 4}, "Пол", arialCyr(10)),
    label("?HEADERTITLE:8", {140, 60, 14, 4}, "Порода", arialCyr(10)),
    label("?HEADERTITLE:7", {177, 60, 14, 4}, "Возраст", arialCyr(10)),
};

inline constexpr ReportControl kBreedingRow[] = {
    across(17, 0, 183), across(17, 6, 183),
    down(17, 0, 6), down(36, 0, 6), down(68, 0, 6), down(101, 0, 6),
    down(126, 0, 6), down(171, 0, 6), down(200, 0, 6),
    text("?ANI:NPP", {21, 1}, "n_5b", kRow, Align::Right),
    text("?ANI:KICHKA", {38, 1}, "s15", kRow),
    text("?ANI:INVENT", {70, 1}, "s15", kRow),
    text("?ANI:POL", {103, 1, 22, 5}, "s10", kRow),
    text("?ANI:PORODA", {128, 1}, "s20", kRow),
    text("?ANI:VOSRAST", {173, 1}, "s12", kRow),
};

inline constexpr ReportControl kBreedingIssuer[] = {
    text("?F49", {133, 6, 64, 5}, "s36", kIssuer, Align::Right),
    text("?F50", {133, 11, 64, 5}, "s36", kIssuer, Align::Right),
};

// One group on the certificate number: the header before the first row, the issuer's
// lines after the last; rows that do not fit go on to the next page alone.
constexpr std::array<report::BandLayout, 3> inventoryBands(double headerHeight,
                                                           std::span<const ReportControl> header,
                                                           std::span<const ReportControl> row,
                                                           std::span<const ReportControl> issuer) {
  return {{
      {.kind = report::BandKind::GroupHeader, .use = "?GROUPHEADER", .height = headerHeight, .breakOn = "ANI:NFORM",
       .controls = header},
      {.kind = report::BandKind::Detail, .use = "?DETAIL", .height = 6, .controls = row},
      {.kind = report::BandKind::GroupFooter, .use = "?GROUPFOOTER", .height = 17, .breakOn = "ANI:NFORM",
       .controls = issuer},
  }};
}

inline constexpr auto kCommodityBands = inventoryBands(67, kCommodityHeader, kCommodityRow, kCommodityIssuer);
inline constexpr auto kBreedingBands = inventoryBands(66, kBreedingHeader, kBreedingRow, kBreedingIssuer);

}  // namespace layouts::animal_inventories
