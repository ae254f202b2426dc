#pragma once
// The report structures of the certificate printouts: the front, the back and the
// back of the stub of "Форма №1", each one A4 page with one detail band. Every item
// is a one-line text control named after the certificate field it prints
// ("?FRM:F23"), or "?Z5"/"?Z6" for the issuer's two extra lines; its designed box is
// where the blank was laid out, and the layout record moves it at print time.

#include <array>

#include "platform/report/report_layout.h"

namespace layouts {

extern const report::ReportLayout kForma1Front;
extern const report::ReportLayout kForma1Back;
extern const report::ReportLayout kForma1StubBack;

}  // namespace layouts

// The bands and their controls, in this header so that the code that names them has its
// use names checked against them when it compiles (platform/ui/use_name.h).
namespace layouts::forma1_printouts {

using report::Align;
using report::BandKind;
using report::BandLayout;
using report::ControlKind;
using report::MmRect;
using report::ReportControl;

constexpr ui::FontLayout bold(int size) { return {.face = "Times New Roman CYR", .size = size, .style = ui::fontstyle::Bold}; }

constexpr ReportControl item(const char* use, const char* picture, MmRect at, int size = 11, Align align = Align::Left) {
  return {.kind = ControlKind::Text, .use = use, .at = at, .picture = picture, .font = bold(size), .align = align};
}

// ---- the front ----

inline constexpr ReportControl kFront[] = {
    item("?FRM:Z1", "s60", {25, 30, 110, 5}, 10),
    item("?FRM:Z2", "s60", {25, 36, 110, 5}, 10),
    item("?FRM:Z3", "s60", {25, 42, 110, 5}, 10),
    item("?FRM:Z4", "s60", {25, 49, 110, 5}, 10),
    item("?FRM:DAY", "P##Pb", {132, 63}, 9, Align::Right),
    item("?FRM:MES", "s8", {152, 63, 19, 5}),
    item("?FRM:GOD", "P##Pb", {176, 63}, 11, Align::Right),
    item("?FRM:F1", "s17", {151, 70, 39, 5}),
    item("?FRM:F2", "s84", {22, 76, 176, 5}, 11, Align::Center),
    item("?FRM:F3", "s84", {22, 83, 176, 5}),
    item("?FRM:F4", "s27", {132, 90, 56, 5}),
    item("?FRM:F5", "s26", {23, 96, 56, 5}),
    item("?FRM:F6", "s25", {100, 96, 53, 5}),
    item("?FRM:F7", "s61", {70, 109, 127, 5}),
    item("?FRM:F8", "s84", {22, 116, 176, 5}),
    item("?FRM:F9", "s84", {22, 123, 176, 5}),
    item("?FRM:F11", "s84", {22, 151, 176, 5}),
    item("?FRM:F12", "s84", {22, 158, 176, 5}),
    item("?FRM:F13", "s30", {54, 170, 64, 5}),
    item("?FRM:F14", "s40", {114, 177, 84, 5}),
    item("?FRM:F15", "s84", {22, 184, 176, 5}),
    item("?FRM:F16", "s72", {47, 211, 151, 5}),
// A laboratory-test row: disease, date of the test, method, result.
#define KESTROW_TEST_ROW(n, y)                                                                     \
  item("?FRM:F" #n, "s22", {21, y, 46, 5}), item("?FRM:F" #n "1", "d06.b", {75, y, 22, 6}),        \
      item("?FRM:F" #n "2", "s21", {105, y, 44, 6}), item("?FRM:F" #n "3", "s22", {149, y})
    KESTROW_TEST_ROW(17, 231),
    KESTROW_TEST_ROW(18, 238),
    KESTROW_TEST_ROW(19, 244),
    KESTROW_TEST_ROW(20, 251),
    KESTROW_TEST_ROW(21, 258),
    KESTROW_TEST_ROW(22, 265),
#undef KESTROW_TEST_ROW
};
static_assert(std::size(kFront) == 46);

// ---- the back and the back of the stub ----

// An item both backs print, with the box of each where they differ.
struct BackItem {
  const char* use;
  const char* picture;
  MmRect back, stub;
};

// A dated row: text, day, month, year; the month's box is sized in the first six rows.
#define KESTROW_DATED_ROW(n, y, monthWidth, monthHeight)                                                       \
  BackItem{"?FRM:F" #n, "s43", {23, y, 90, 5}, {23, y, 90, 5}},                                                \
      BackItem{"?FRM:F" #n "1", "P##Pb", {117, y}, {117, y}},                                                  \
      BackItem{"?FRM:F" #n "2", "s18", {129, y, monthWidth, monthHeight}, {129, y, monthWidth, monthHeight}}, \
      BackItem{"?FRM:F" #n "3", "P##Pb", {177, y}, {177, y}}

inline constexpr BackItem kBackItems[] = {
    KESTROW_DATED_ROW(23, 25, 39, 6),
    KESTROW_DATED_ROW(24, 33, 39, 6),
    KESTROW_DATED_ROW(25, 41, 39, 6),
    KESTROW_DATED_ROW(26, 49, 39, 6),
    KESTROW_DATED_ROW(27, 57, 39, 6),
    KESTROW_DATED_ROW(28, 64, 39, 6),
    KESTROW_DATED_ROW(29, 80, 0, 0),
    KESTROW_DATED_ROW(30, 88, 0, 0),
    KESTROW_DATED_ROW(31, 95, 0, 0),
    {"?FRM:F32", "s63", {68, 114, 131, 5}, {68, 115, 132, 5}},
    {"?FRM:F33", "s84", {23, 121, 175, 5}, {23, 121, 175, 5}},
    {"?FRM:F34", "s35", {125, 128, 73, 5}, {123, 129, 74, 5}},
    {"?FRM:F35", "P##Pb", {122, 135}, {122, 135}},
    {"?FRM:F351", "s8", {140, 135, 18, 5}, {140, 135, 18, 5}},
    {"?FRM:F352", "P####Pb", {171, 135}, {171, 135}},
    {"?FRM:F36", "s83", {29, 141, 173, 5}, {29, 142, 173, 5}},
    {"?FRM:F37", "s74", {42, 148, 156, 5}, {42, 148, 155, 5}},
    {"?FRM:F38", "s84", {23, 154, 175, 5}, {23, 155, 175, 5}},
    {"?FRM:F39", "s71", {47, 161, 150, 5}, {47, 162, 151, 5}},
    {"?FRM:F40", "s84", {23, 168, 175, 5}, {23, 169, 175, 5}},
    {"?FRM:F41", "s84", {23, 181, 175, 5}, {23, 182, 175, 5}},
    {"?FRM:F42", "s84", {23, 188, 175, 5}, {23, 189, 175, 5}},
    {"?FRM:F43", "s84", {23, 195, 175, 5}, {23, 196, 175, 5}},
    {"?FRM:F44", "s84", {23, 201, 175, 5}, {23, 202, 175, 5}},
    {"?FRM:F45", "s84", {23, 209, 175, 5}, {23, 210, 175, 5}},
    {"?FRM:F46", "s84", {23, 215, 175, 5}, {23, 216, 175, 5}},
};
#undef KESTROW_DATED_ROW
static_assert(std::size(kBackItems) == 53);

// The line at the band's corner, then the shared items, then the printout's own last ones.
template <std::size_t Own>
constexpr auto backControls(bool stub, const ReportControl (&own)[Own]) {
  std::array<ReportControl, 1 + std::size(kBackItems) + Own> all{};
  all[0] = {.kind = ControlKind::Line, .use = "?DETAILLINE:0", .at = {0, 0, 0, 6}, .color = 0};
  std::size_t i = 1;
  for (const BackItem& b : kBackItems) all[i++] = item(b.use, b.picture, stub ? b.stub : b.back);
  for (const ReportControl& c : own) all[i++] = c;
  return all;
}

inline constexpr ReportControl kBackOwn[] = {
    item("?FRM:F49", "s50", {104, 249, 92, 5}, 10),
    item("?FRM:F50", "s50", {104, 261, 92, 5}, 10),
    item("?Z5", "s60", {104, 254, 94, 4}, 8),
    item("?Z6", "s60", {104, 257, 94, 4}, 8),
};
inline constexpr ReportControl kStubOwn[] = {
    item("?FRM:F47", "s50", {24, 250, 81, 4}, 9),
    item("?FRM:F48", "s50", {24, 260, 81, 4}, 9),
    item("?FRM:F49", "s50", {110, 250, 81, 4}, 9),
    item("?FRM:F50", "s50", {110, 260, 81, 4}, 9),
    item("?Z5", "s60", {110, 253, 92, 4}, 8),
    item("?Z6", "s60", {110, 256, 92, 4}, 8),
};

inline constexpr auto kBack = backControls(false, kBackOwn);
inline constexpr auto kStub = backControls(true, kStubOwn);
static_assert(kBack.size() == 1 + 57 && kStub.size() == 1 + 59);

inline constexpr BandLayout kFrontBand[] = {
    {.kind = BandKind::Detail, .use = "?DETAIL", .height = 297, .font = {.face = "Times New Roman CYR"}, .controls = kFront}};
inline constexpr BandLayout kBackBand[] = {
    {.kind = BandKind::Detail, .use = "?DETAIL", .height = 297, .font = {.face = "Times New Roman CYR"}, .controls = kBack}};
inline constexpr BandLayout kStubBand[] = {
    {.kind = BandKind::Detail, .use = "?DETAIL", .height = 297, .font = {.face = "Times New Roman CYR"}, .controls = kStub}};

}  // namespace layouts::forma1_printouts
