#include "layouts/certificate_form.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "layouts/certificate_form_parts.h"

namespace layouts {

namespace {

using namespace ui;
using namespace forma1;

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
struct Table {
  const char* parent;
  int first;
  std::vector<int> tops;
  std::vector<Column> columns;
  const char* tip;
  std::optional<DatePickers> pickers = std::nullopt;
};

// Laboratory tests of the front: disease, test date (with its date picker), method, result.
const Table kTestTable{kFrontTab, 17, {503, 517, 531, 545, 560, 575},
                       {{"", "@s22", 54, 108, flag::Immediate},
                        {"1", "@d06.b", 164, 64, flag::Immediate},
                        {"2", "@s21", 249, 103, flag::Immediate},
                        {"3", "@s22", 355, 109, flag::Immediate}},
                       "Лабораторные исследования: наименование болезни, дата, метод и результат исследования",
                       DatePickers{1, 234, 2, "Дата исследования"}};

// Immunisations (rows 23 … 28) and treatments against parasites (rows 29 … 31) of the
// back: disease, then day, month and year of the date.
const std::vector<Column> kDatedRowColumns{{"", "@s43", 67, 205, flag::Immediate},
                                           {"1", "@P##Pb", 294, 17, flag::Center},
                                           {"2", "", 333, 83, 0},
                                           {"3", "@P##Pb", 444, 15, flag::Center}};
const Table kImmunisations{kBackTab, 23, {72, 88, 105, 121, 137, 153}, kDatedRowColumns,
                           "Проведена иммунизация: против какой болезни (наименование вакцины) и дата вакцинации"};
const Table kTreatments{kBackTab, 29, {187, 203, 219}, kDatedRowColumns,
                        "Обработка против паразитов: против каких паразитов (препарат) и дата обработки"};

constexpr ControlLayout counter(const char* parent, const char* use, int x, std::int32_t color, const char* tip) {
  return {.kind = ControlKind::Entry, .use = use, .at = {x, 241, 19, 11}, .parent = parent,
          .font = {.face = "Arial CYR", .size = 12, .style = fontstyle::Bold, .color = color},
          .color = rgb(255, 255, 172), .picture = "@n2b", .tip = tip, .flags = flag::Skip | flag::Center};
}
constexpr std::int32_t kCapacityColor = rgb(0, 128, 64);
constexpr std::int32_t kLeftColor = rgb(0, 128, 192);

constexpr ControlLayout panelButton(const char* use, int x, const char* icon, const char* tip) {
  return {.kind = ControlKind::Button, .use = use, .at = {x, 45, 19, 14}, .parent = kFrontTab, .tip = tip,
          .icon = icon, .flags = flag::Flat};
}

constexpr ControlLayout kButtonPanel[] = {
    {.kind = ControlKind::Region, .at = {353, 41, 125, 23}, .parent = kFrontTab, .bevel = {1, -1}},
    panelButton("?OK:2", 359, "d_plus.ico", "Сохранить \"Форму №1\" в буфере обмена"),
    panelButton("?OK:3", 384, "WADITTO.ICO", "Заполнить \"Форму №1\" из буфера обмена"),
    panelButton("?OK", 429, "adr1.ico", "Сохранить \"Форму №1\" и выйти"),
    panelButton("?CANCEL", 454, "EXIT.ICO", "Выйти без сохранения"),
};

constexpr FontLayout kShiftFont{.face = "Arial CYR", .size = 8};

constexpr ControlLayout shiftText(const char* text, int x) {
  return {.kind = ControlKind::String, .at = {x, 4, 0, 0}, .text = text, .font = kShiftFont,
          .flags = flag::Transparent};
}
constexpr ControlLayout shiftSpin(const char* use, int x) {
  return {.kind = ControlKind::Spin, .use = use, .at = {x, 3, 36, 10}, .font = kShiftFont,
          .color = rgb(255, 255, 200), .picture = "@n-5.1", .rangeLow = -50, .rangeHigh = 50, .step = 0.1};
}

// The print shift of the whole printed page, above the sheet.
constexpr ControlLayout kPrintShift[] = {
    {.kind = ControlKind::Image, .use = "?IMAGE3", .at = {95, 2, 410, 12}, .icon = "2.jpg"},
    shiftText("[Сместить форму при печати]", 100),
    shiftText("[влево (-) / вправо(+)]", 206),
    shiftSpin("?AX", 298),
    shiftText("[мм]", 337),
    shiftText("[вверх (-) / вниз (+)]", 357),
    shiftSpin("?AY", 441),
    shiftText("[мм]", 480),
};

class Builder {
 public:
  explicit Builder(std::deque<std::string>& names) : names_(names) {}
  void add(std::span<const ControlLayout> designs) { controls_.insert(controls_.end(), designs.begin(), designs.end()); }
  void add(const ControlLayout& design) { controls_.push_back(design); }

  // One row of controls per row of the table; a test date gets its date picker.
  void addTable(const Table& table) {
    for (std::size_t r = 0; r < table.tops.size(); ++r) {
      const int k = table.first + int(r);
      const int y = table.tops[r];
      for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const Column& col = table.columns[c];
        const char* use = keep("?FRM:F" + std::to_string(k) + col.suffix);
        const char* tip = r == 0 && c == 0 ? table.tip : "";
        add(*col.picture ? dataEntry(table.parent, use, col.picture, {col.x, y, col.width, 9}, col.flags, tip)
                         : dataDropList(table.parent, use, kMonthItems, {col.x, y, col.width, 10}, tip));
        if (const auto& p = table.pickers; p && c == p->column)
          add(calendarButton(table.parent, keep("?CALENDAR:" + std::to_string(p->firstNumber + int(r))), p->x, y - 2,
                             p->tip));
      }
    }
  }

  std::vector<ControlLayout> take() { return std::move(controls_); }

 private:
  const char* keep(std::string name) { return names_.emplace_back(std::move(name)).c_str(); }
  std::deque<std::string>& names_;
  std::vector<ControlLayout> controls_;
};

struct Layout {
  Layout() {
    Builder b(names);
    b.add({.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .at = {4, 4, 507, 606}});
    b.add({.kind = ControlKind::Tab, .use = kFrontTab, .text = "  Лицевая", .parent = "?CURRENTTAB"});
    b.add({.kind = ControlKind::Tab, .use = kBackTab, .text = "  Обратная", .parent = "?CURRENTTAB"});

    b.add({.kind = ControlKind::Image, .use = "?IMAGE1", .at = {9, 26, 496, 577}, .parent = kFrontTab,
           .icon = "s1_1_n_n.jpg"});
    b.add(frontLines());
    b.add(testTableHeads());
    b.addTable(kTestTable);
    b.add(kButtonPanel);
    b.add(counter(kFrontTab, "?VS_SIM", 17, kCapacityColor, "Можно ввести [символов]"));
    b.add(counter(kFrontTab, "?KOL_SIM", 39, kLeftColor, "Осталось ввести [символов]"));

    b.add({.kind = ControlKind::Image, .use = "?IMAGE2", .at = {11, 24, 493, 579}, .parent = kBackTab,
           .icon = "s1_1_k.jpg"});
    b.add(line(kBackTab, "Проведена иммунизация против", 60, 60));
    b.addTable(kImmunisations);
    b.add(line(kBackTab, "Животные обработаны против паразитов", 60, 175));
    b.addTable(kTreatments);
    b.add(backLines());
    b.add(counter(kBackTab, "?VS_SIM:2", 17, kCapacityColor, ""));
    b.add(counter(kBackTab, "?KOL_SIM:2", 39, kLeftColor, ""));

    b.add(kPrintShift);
    controls = b.take();
    design = WindowLayout{
        .kind = WindowKind::MdiChild,
        .caption = "Ветеринарный сертификат Таможенного союза (Форма №1)",
        .at = {20, 0, 516, 615},
        .font = {.face = "Arial CYR", .size = 8, .style = fontstyle::Normal},
        .color = rgb(221, 221, 255),
        .flags = wflag::Resizable | wflag::Maximize | wflag::SystemMenu | wflag::Tiled,
        .icon = "kestrow.ico",
        .wallpaper = "fon_nnn.jpg",
        .controls = controls,
    };
  }
  std::deque<std::string> names;  // the use names of the generated controls
  std::vector<ControlLayout> controls;
  WindowLayout design;
};

}  // namespace

const WindowLayout& updateForma1() {
  static const Layout layout;
  return layout.design;
}

}  // namespace layouts
