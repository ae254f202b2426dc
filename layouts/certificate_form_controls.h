#pragma once
// The certificate form's controls in layout order, put together when the program
// compiles from the lines of each side and the tables of the blank, so that the code
// that names them has its use names checked against them (platform/ui/use_name.h).

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

#include "layouts/certificate_form_back.h"
#include "layouts/certificate_form_front.h"
#include "layouts/certificate_form_parts.h"

namespace layouts::forma1 {

// A column of a table row of the blank: the suffix of its field after the row's number
// ("" for the row's own field F17, "1" for F171 …), its picture and where it sits.
struct Column {
  const char* suffix;
  const char* picture;  // "" for the drop list of month names
  int x, width;
  unsigned flags;
};

// The date pickers of a table: one after the date column of each row.
struct DatePickers {
  std::size_t column = 0;  // the date column the picker follows
  int x = 0;
  int firstNumber = 0;     // ?CALENDAR:n of the first row
  const char* tip = "";
};
// A table of the blank: its rows k = first, first + 1 … at the given tops, each made of
// the same columns; the first row carries the table's tip.
template <std::size_t Rows, std::size_t Columns>
struct Table {
  const char* parent;
  int first;
  std::array<int, Rows> tops;
  std::array<Column, Columns> columns;
  const char* tip;
  std::optional<DatePickers> pickers = std::nullopt;
};

// Laboratory tests of the front: disease, test date (with its date picker), method, result.
inline constexpr Table<6, 4> kTestTable{
    kFrontTab, 17, {503, 517, 531, 545, 560, 575},
    {{{"", "@s22", 54, 108, flag::Immediate},
      {"1", "@d06.b", 164, 64, flag::Immediate},
      {"2", "@s21", 249, 103, flag::Immediate},
      {"3", "@s22", 355, 109, flag::Immediate}}},
    "Лабораторные исследования: наименование болезни, дата, метод и результат исследования",
    DatePickers{1, 234, 2, "Дата исследования"}};

// Immunisations (rows 23 … 28) and treatments against parasites (rows 29 … 31) of the
// back: disease, then day, month and year of the date.
inline constexpr std::array<Column, 4> kDatedRowColumns{{{"", "@s43", 67, 205, flag::Immediate},
                                                         {"1", "@P##Pb", 294, 17, flag::Center},
                                                         {"2", "", 333, 83, 0},
                                                         {"3", "@P##Pb", 444, 15, flag::Center}}};
inline constexpr Table<6, 4> kImmunisations{
    kBackTab, 23, {72, 88, 105, 121, 137, 153}, kDatedRowColumns,
    "Проведена иммунизация: против какой болезни (наименование вакцины) и дата вакцинации"};
inline constexpr Table<3, 4> kTreatments{
    kBackTab, 29, {187, 203, 219}, kDatedRowColumns,
    "Обработка против паразитов: против каких паразитов (препарат) и дата обработки"};

// A use name made of a prefix, a number and a suffix ("?FRM:F" 17 "1"), kept in a
// constant table for the control that has it.
struct MadeUse {
  char text[16] = {};
};
constexpr MadeUse madeUse(std::string_view prefix, int number, std::string_view suffix = "") {
  MadeUse made;
  std::size_t n = 0;
  for (const char c : prefix) made.text[n++] = c;
  char digits[10] = {};
  int count = 0;
  do {
    digits[count++] = char('0' + number % 10);
    number /= 10;
  } while (number > 0);
  while (count > 0) made.text[n++] = digits[--count];
  for (const char c : suffix) made.text[n++] = c;
  return made;
}

// The use names of a table's controls: the field of each row and column, and each row's
// date picker when the table has them.
template <std::size_t Rows, std::size_t Columns>
struct TableUses {
  std::array<std::array<MadeUse, Columns>, Rows> fields{};
  std::array<MadeUse, Rows> pickers{};
};
template <std::size_t Rows, std::size_t Columns>
constexpr TableUses<Rows, Columns> usesOf(const Table<Rows, Columns>& table) {
  TableUses<Rows, Columns> uses;
  for (std::size_t r = 0; r < Rows; ++r) {
    for (std::size_t c = 0; c < Columns; ++c)
      uses.fields[r][c] = madeUse("?FRM:F", table.first + int(r), table.columns[c].suffix);
    if (table.pickers) uses.pickers[r] = madeUse("?CALENDAR:", table.pickers->firstNumber + int(r));
  }
  return uses;
}
inline constexpr auto kTestTableUses = usesOf(kTestTable);
inline constexpr auto kImmunisationUses = usesOf(kImmunisations);
inline constexpr auto kTreatmentUses = usesOf(kTreatments);

// One row of controls per row of the table; a test date gets its date picker.
template <const auto& table, const auto& uses>
constexpr auto rowsOf() {
  constexpr std::size_t perRow = table.columns.size() + (table.pickers ? 1 : 0);
  std::array<ControlLayout, table.tops.size() * perRow> rows{};
  std::size_t i = 0;
  for (std::size_t r = 0; r < table.tops.size(); ++r) {
    const int y = table.tops[r];
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      const Column& col = table.columns[c];
      const char* use = uses.fields[r][c].text;
      const char* tip = r == 0 && c == 0 ? table.tip : "";
      rows[i++] = *col.picture ? dataEntry(table.parent, use, col.picture, {col.x, y, col.width, 9}, col.flags, tip)
                               : dataDropList(table.parent, use, kMonthItems, {col.x, y, col.width, 10}, tip);
      if (const auto& p = table.pickers; p && c == p->column)
        rows[i++] = calendarButton(table.parent, uses.pickers[r].text, p->x, y - 2, p->tip);
    }
  }
  return rows;
}

constexpr ControlLayout counter(const char* parent, const char* use, int x, std::int32_t color, const char* tip) {
  return {.kind = ControlKind::Entry, .use = use, .at = {x, 241, 19, 11}, .parent = parent,
          .font = {.face = "Arial CYR", .size = 12, .style = fontstyle::Bold, .color = color},
          .color = rgb(255, 255, 172), .picture = "@n2b", .tip = tip, .flags = flag::Skip | flag::Center};
}
inline constexpr std::int32_t kCapacityColor = rgb(0, 128, 64);
inline constexpr std::int32_t kLeftColor = rgb(0, 128, 192);

constexpr ControlLayout panelButton(const char* use, int x, const char* icon, const char* tip) {
  return {.kind = ControlKind::Button, .use = use, .at = {x, 45, 19, 14}, .parent = kFrontTab, .tip = tip,
          .icon = icon, .flags = flag::Flat};
}

inline constexpr ControlLayout kButtonPanel[] = {
    {.kind = ControlKind::Region, .at = {353, 41, 125, 23}, .parent = kFrontTab, .bevel = {1, -1}},
    panelButton("?OK:2", 359, "d_plus.ico", "Сохранить \"Форму №1\" в буфере обмена"),
    panelButton("?OK:3", 384, "WADITTO.ICO", "Заполнить \"Форму №1\" из буфера обмена"),
    panelButton("?OK", 429, "adr1.ico", "Сохранить \"Форму №1\" и выйти"),
    panelButton("?CANCEL", 454, "EXIT.ICO", "Выйти без сохранения"),
};

inline constexpr FontLayout kShiftFont{.face = "Arial CYR", .size = 8};

constexpr ControlLayout shiftText(const char* text, int x) {
  return {.kind = ControlKind::String, .at = {x, 4, 0, 0}, .text = text, .font = kShiftFont,
          .flags = flag::Transparent};
}
constexpr ControlLayout shiftSpin(const char* use, int x) {
  return {.kind = ControlKind::Spin, .use = use, .at = {x, 3, 36, 10}, .font = kShiftFont,
          .color = rgb(255, 255, 200), .picture = "@n-5.1", .rangeLow = -50, .rangeHigh = 50, .step = 0.1};
}

// The print shift of the whole printed page, above the sheet.
inline constexpr ControlLayout kPrintShift[] = {
    {.kind = ControlKind::Image, .use = "?IMAGE3", .at = {95, 2, 410, 12}, .icon = "2.jpg"},
    shiftText("[Сместить форму при печати]", 100),
    shiftText("[влево (-) / вправо(+)]", 206),
    shiftSpin("?AX", 298),
    shiftText("[мм]", 337),
    shiftText("[вверх (-) / вниз (+)]", 357),
    shiftSpin("?AY", 441),
    shiftText("[мм]", 480),
};

// How many controls a part of the form is: one control, or a table of them.
template <typename Part>
constexpr std::size_t countOf() {
  if constexpr (std::is_same_v<Part, ControlLayout>)
    return 1;
  else if constexpr (std::is_array_v<Part>)
    return std::extent_v<Part>;
  else
    return std::tuple_size_v<Part>;
}

// The controls of the parts, one after another.
template <typename... Parts>
constexpr auto joined(const Parts&... parts) {
  std::array<ControlLayout, (countOf<Parts>() + ...)> all{};
  auto out = all.begin();
  const auto add = [&out](const auto& part) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(part)>, ControlLayout>)
      *out++ = part;
    else
      out = std::copy(std::begin(part), std::end(part), out);
  };
  (add(parts), ...);
  return all;
}

inline constexpr auto kControls = joined(
    ControlLayout{.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .at = {4, 4, 507, 606}},
    ControlLayout{.kind = ControlKind::Tab, .use = kFrontTab, .text = "  Лицевая", .parent = "?CURRENTTAB"},
    ControlLayout{.kind = ControlKind::Tab, .use = kBackTab, .text = "  Обратная", .parent = "?CURRENTTAB"},

    ControlLayout{.kind = ControlKind::Image, .use = "?IMAGE1", .at = {9, 26, 496, 577}, .parent = kFrontTab,
                  .icon = "s1_1_n_n.jpg"},
    front::kFrontLines, front::kTestTableHeads, rowsOf<kTestTable, kTestTableUses>(), kButtonPanel,
    counter(kFrontTab, "?VS_SIM", 17, kCapacityColor, "Можно ввести [символов]"),
    counter(kFrontTab, "?KOL_SIM", 39, kLeftColor, "Осталось ввести [символов]"),

    ControlLayout{.kind = ControlKind::Image, .use = "?IMAGE2", .at = {11, 24, 493, 579}, .parent = kBackTab,
                  .icon = "s1_1_k.jpg"},
    line(kBackTab, "Проведена иммунизация против", 60, 60), rowsOf<kImmunisations, kImmunisationUses>(),
    line(kBackTab, "Животные обработаны против паразитов", 60, 175), rowsOf<kTreatments, kTreatmentUses>(),
    back::kBackLines, counter(kBackTab, "?VS_SIM:2", 17, kCapacityColor, ""),
    counter(kBackTab, "?KOL_SIM:2", 39, kLeftColor, ""),

    kPrintShift);

}  // namespace layouts::forma1
