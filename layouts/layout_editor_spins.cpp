#include "layouts/layout_editor_spins.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace layouts::nastr {

namespace {

constexpr int kWidth = 43, kStep = 46;
constexpr int kTableWidth = 46, kTableStep = 48;  // the laboratory test table's

// Pairs on a line of their own: pair, item, place, tip.
struct Line {
  int pair;
  const char* item;
  int x, y;
  const char* tip;
};

constexpr Line kFrontLines[] = {
    {1, "Z1", 208, 62, "[Субъект РФ]  X строка 1"},
    {2, "Z2", 208, 72, "[район (город)]  X строка 2"},
    {3, "Z3", 208, 82, "[наименование учреждения]  X строка 3"},
    {5, "DAY", 56, 112, "[день]  X строка даты"},
    {6, "MES", 190, 112, "[месяц]  X строка даты"},
    {7, "GOD", 326, 112, "[год]  X строка даты"},
    {8, "F1", 326, 127, "[выдал]  X строка 1"},
    {9, "F2", 326, 141, "[выдал]  X строка 2"},
    {10, "F3", 326, 155, "[выдал]  X строка 3"},
    {11, "F4", 326, 169, "[подлежащих отпраке]  X строка 1"},
    {12, "F5", 82, 183, "[подлежащих отпраке]  X строка 2"},
    {13, "F6", 260, 183, "[в количестве]  X"},
    {14, "F7", 326, 197, "[ вывозятся (выходят)]  X строка 1"},
    {15, "F8", 326, 211, "[ вывозятся (выходят)]  X строка 2"},
    {16, "F9", 326, 225, "[ вывозятся (выходят)]  X строка 3"},
    {18, "F11", 326, 239, "[благополучие хозяйства]  X строка 2"},
    {19, "F12", 326, 253, "[благополучие хозяйства]  X строка 3"},
    {20, "F13", 198, 267, "[Животные находились]  X строка 1"},
    {21, "F14", 326, 281, "[карантинировались]  Х строка 1"},
    {22, "F15", 326, 295, "[карантинировались]  Х строка 2"},
    {23, "F16", 326, 309, "[в лаборатории]  X  строка 1"},
};

constexpr Line kBackLines[] = {
    {84, "F32", 328, 191, "[Животные направляются]  X строка 1"},
    {85, "F33", 328, 205, "[Животные направляются]  X строка 2"},
    {86, "F34", 328, 219, "[накладной]  X строка 1"},
    {87, "F35", 68, 233, "[день]  X строка 1"},
    {88, "F351", 198, 233, "[месяц]  X строка 1"},
    {89, "F352", 328, 233, "[год]  X строка 1"},
    {90, "F36", 328, 247, "[для]  X строка 1"},
    {91, "F37", 328, 261, "[и следуют]  X строка 1"},
    {92, "F38", 328, 275, "[и следуют]  X строка 2"},
    {93, "F39", 328, 289, "[по маршруту]  X строка 1"},
    {94, "F40", 328, 303, "[по маршруту]  X строка 2"},
    {95, "F41", 328, 329, "[особые отметки]  X строка 1"},
    {96, "F42", 328, 343, "[особые отметки]  X строка 2"},
    {97, "F43", 328, 357, "[особые отметки]  X строка 3"},
    {98, "F44", 328, 371, "[особые отметки]  X строка 4"},
    {99, "F45", 328, 385, "[особые отметки]  X строка 5"},
    {100, "F46", 328, 399, "[особые отметки]  X строка 6"},
    {101, "F47", 123, 425, "[полное наименование должности, получил]  X строка 1"},
    {102, "F48", 123, 439, "[Ф. И. О., получил]  X строка 1"},
    {103, "F49", 328, 425, "[полное наименование должности, выдал]  X строка 1"},
    {104, "F50", 328, 439, "[Ф. И. О., выдал]  X строка 1"},
};

// A table of the blank: rows of four items F<n>, F<n>1, F<n>2, F<n>3 for n = first …,
// the first row's spin boxes carrying the table's tips.
struct Table {
  int firstPair, firstRow, rows;
  std::array<int, 4> xs;
  int top, rowHeight;
  int width, step;
  std::array<const char*, 4> tips;
};

constexpr Table kTestTable{24, 17, 6, {21, 121, 221, 321}, 343, 17, kTableWidth, kTableStep,
                           {"[Наименование болезни]  X строка 1", "[Дата исследования]  X строка 1",
                            "[Метод исследования]  X строка 1", "[Результаты исследования]  X строка 1"}};
constexpr std::array<int, 4> kDatedColumns{25, 126, 227, 328};
constexpr Table kImmunisations{48, 23, 6, kDatedColumns, 51, 14, kWidth, kStep,
                               {"[Проведена иммунитизация]  X строка 1",
                                "[Проведена иммунитизация, день]  X строка 1",
                                "[Проведена иммунитизация, месяц]  X строка 1",
                                "[Проведена иммунитизация, год]  X строка 1"}};
constexpr Table kTreatments{72, 29, 3, kDatedColumns, 148, 14, kWidth, kStep,
                            {"[Животные обработаны против]  X строка 1",
                             "[Животные обработаны против, день]  X строка 1",
                             "[Животные обработаны против, месяц]  X строка 1",
                             "[Животные обработаны против, год]  X строка 1"}};

struct Pairs {
  Pairs() {
    add(kFrontLines);
    add(kTestTable);
    add(kImmunisations);
    add(kTreatments);
    add(kBackLines);
  }
  void add(std::span<const Line> lines) {
    for (const Line& l : lines) rows.push_back({l.pair, l.item, l.x, l.y, kWidth, kStep, l.tip});
  }
  void add(const Table& t) {
    constexpr const char* kSuffixes[] = {"", "1", "2", "3"};
    for (int r = 0; r < t.rows; ++r)
      for (std::size_t c = 0; c < 4; ++c) {
        const char* item = names.emplace_back("F" + std::to_string(t.firstRow + r) + kSuffixes[c]).c_str();
        rows.push_back({t.firstPair + 4 * r + int(c), item, t.xs[c], t.top + t.rowHeight * r, t.width, t.step,
                        r == 0 ? t.tips[c] : ""});
      }
  }
  std::deque<std::string> names;  // the items of the tables' rows
  std::vector<SpinPair> rows;
};

}  // namespace

std::span<const SpinPair> spinPairs() {
  static const Pairs pairs;
  return pairs.rows;
}

}  // namespace layouts::nastr
