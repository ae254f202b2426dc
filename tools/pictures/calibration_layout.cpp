#include "calibration_layout.h"

#include <array>

#include "layouts/layout_editor_spins.h"

namespace pictures::calibration {
namespace {

// A row's cells reach 2 units above its spin boxes and 2 below them.
constexpr double kCellHeight = layouts::nastr::kSpinHeight + 4;

class Builder {
 public:
  explicit Builder(UnitBox picture) { side_.picture = picture; }

  // An item from `left` to `right` on the row of spin boxes with their top at `y`.
  void item(int pair, double left, double right, double y, const QString& tag, double cellHeight = kCellHeight) {
    const double above = (cellHeight - layouts::nastr::kSpinHeight) / 2;
    side_.items.push_back({pair, {left, y - above, right - left, cellHeight}, tag});
  }
  // A caption from `left` to `right` on the row of spin boxes at `y`.
  void text(double left, double right, double y, const QString& words, TextKind kind = TextKind::Lead) {
    side_.captions.push_back({{left, y - 2, right - left, kCellHeight}, words, kind});
  }
  Side take() { return std::move(side_); }

 private:
  Side side_;
};

// The front reaches from x 18 to 418; the back from 16 to 420.
constexpr double kFrontLeft = 18, kFrontRight = 418;
constexpr double kBackLeft = 16, kBackRight = 420;

void frontHeader(Builder& b) {
  // Behind the editor's sample lines of the issuing authority (its font group box),
  // which show the lines themselves, so the cells carry no tag.
  for (int line = 0; line < 3; ++line)
    b.item(line + 1, 30, 300, 62 + 10 * line, QString(), layouts::nastr::kSpinHeight);
}

void frontLines(Builder& b) {
  b.text(kFrontLeft, kFrontRight, 98, QStringLiteral("ВЕТЕРИНАРНЫЙ СЕРТИФИКАТ"), TextKind::Heading);
  b.item(5, 18, 148, 112, QStringLiteral("«день»"));
  b.item(6, 152, 282, 112, QStringLiteral("месяц"));
  b.item(7, 286, kFrontRight, 112, QStringLiteral("20 год"));
  b.text(kFrontLeft, 262, 127, QStringLiteral("Я, нижеподписавшийся, выдал настоящий ветеринарный сертификат"));
  b.item(8, 266, kFrontRight, 127, QStringLiteral("кому"));
  b.item(9, 30, kFrontRight, 141, QStringLiteral("наименование юр. лица или Ф. И. О. физического лица"));
  b.item(10, 30, kFrontRight, 155, QStringLiteral("получатель, продолжение"));
  b.text(kFrontLeft, 281, 169, QStringLiteral("в том, что при ветеринарном осмотре подлежащих отправке"));
  b.item(11, 285, kFrontRight, 169, QStringLiteral("вид животных"));
  b.item(12, 30, 174, 183, QStringLiteral("вид, продолжение"));
  b.text(177, 224, 183, QStringLiteral("в количестве"));
  b.item(13, 226, 352, 183, QStringLiteral("кол-во"));
  b.text(355, kFrontRight, 183, QStringLiteral("голов (мест, штук)"));
  b.text(kFrontLeft, 131, 197, QStringLiteral("выходят (вывозятся) из"));
  b.item(14, 134, kFrontRight, 197, QStringLiteral("организация-отправитель"));
  b.item(15, 30, kFrontRight, 211, QStringLiteral("полный адрес отправителя"));
  b.item(16, 30, kFrontRight, 225, QStringLiteral("адрес, продолжение"));
  b.item(18, 30, kFrontRight, 239, QStringLiteral("при экспорте: благополучие хозяйства и местности"));
  b.item(19, 30, kFrontRight, 253, QStringLiteral("благополучие, продолжение"));
  b.text(kFrontLeft, 129, 267, QStringLiteral("Животные находились … или"));
  b.item(20, 132, 290, 267, QStringLiteral("срок"));
  b.text(293, kFrontRight, 267, QStringLiteral("месяцев."));
  b.text(kFrontLeft, 229, 281, QStringLiteral("Животные перед отправкой карантинировались"));
  b.item(21, 232, kFrontRight, 281, QStringLiteral("место"));
  b.item(22, 30, kFrontRight, 295, QStringLiteral("место и количество дней карантина"));
  b.text(kFrontLeft, 81, 309, QStringLiteral("… в лаборатории"));
  b.item(23, 84, kFrontRight, 309, QStringLiteral("лаборатория"));
}

// The laboratory test table: four equal columns, one row of cells per test.
void frontTestTable(Builder& b) {
  const std::array heads{QStringLiteral("Наименование болезни"), QStringLiteral("Дата исследования"),
                         QStringLiteral("Метод исследования"), QStringLiteral("Результат исследования")};
  constexpr double kColumn = (kFrontRight - kFrontLeft) / 4;
  for (int c = 0; c < 4; ++c)
    b.text(kFrontLeft + c * kColumn, kFrontLeft + (c + 1) * kColumn, 326, heads[c], TextKind::Head);
  for (int row = 0; row < 6; ++row)
    for (int c = 0; c < 4; ++c)
      b.item(24 + 4 * row + c, kFrontLeft + c * kColumn, kFrontLeft + (c + 1) * kColumn, 343 + 17 * row, QString());
}

// Rows of a disease with its date: disease, day, month and year in four cells.
void backDiseaseRows(Builder& b, int firstPair, double firstY, int rows) {
  constexpr double kCell = (kBackRight - kBackLeft) / 4;
  for (int row = 0; row < rows; ++row) {
    const double y = firstY + 14 * row;
    const int pair = firstPair + 4 * row;
    for (int c = 0; c < 4; ++c) b.item(pair + c, kBackLeft + c * kCell, kBackLeft + (c + 1) * kCell, y, QString());
  }
}

void backHeads(Builder& b, double y) {
  const std::array heads{QStringLiteral("болезнь"), QStringLiteral("«день»"), QStringLiteral("месяц"),
                         QStringLiteral("20 год")};
  constexpr double kCell = (kBackRight - kBackLeft) / 4;
  for (int c = 0; c < 4; ++c) b.text(kBackLeft + c * kCell, kBackLeft + (c + 1) * kCell, y, heads[c], TextKind::Head);
}

}  // namespace

const layouts::nastr::SpinPair* spinsOf(int pair) {
  for (const layouts::nastr::SpinPair& p : layouts::nastr::spinPairs())
    if (p.pair == pair) return &p;
  return nullptr;
}

std::pair<UnitBox, UnitBox> spinBoxes(const layouts::nastr::SpinPair& s) {
  const double x = s.x, y = s.y, width = s.width, height = layouts::nastr::kSpinHeight;
  return {{x, y, width, height}, {x + s.step, y, width, height}};
}

Side front() {
  Builder b(kFrontPicture);
  frontHeader(b);
  frontLines(b);
  frontTestTable(b);
  return b.take();
}

Side back() {
  Builder b(kBackPicture);
  b.text(kBackLeft, kBackRight, 30, QStringLiteral("Проведена иммунизация против"), TextKind::Heading);
  backHeads(b, 40);
  backDiseaseRows(b, 48, 51, 6);
  b.text(kBackLeft, kBackRight, 136, QStringLiteral("Животные обработаны против паразитов"), TextKind::Heading);
  backDiseaseRows(b, 72, 148, 3);
  b.text(kBackLeft, 124, 191, QStringLiteral("Животные направляются"));
  b.item(84, 127, kBackRight, 191, QStringLiteral("пункт назначения и получатель"));
  b.item(85, 24, kBackRight, 205, QStringLiteral("назначение, продолжение"));
  b.text(kBackLeft, 259, 219, QStringLiteral("при спецификации (гуртовой ведомости, накладной) №"));
  b.item(86, 262, kBackRight, 219, QStringLiteral("номер"));
  b.text(kBackLeft, 30, 233, QStringLiteral("от"));
  b.item(87, 32, 160, 233, QStringLiteral("«день»"));
  b.item(88, 162, 290, 233, QStringLiteral("месяц"));
  b.item(89, 292, kBackRight, 233, QStringLiteral("год"));
  b.text(kBackLeft, 40, 247, QStringLiteral("для"));
  b.item(90, 42, kBackRight, 247, QStringLiteral("откорма, разведения, продажи, убоя"));
  b.text(kBackLeft, 68, 261, QStringLiteral("и следуют"));
  b.item(91, 71, kBackRight, 261, QStringLiteral("транспорт"));
  b.item(92, 24, kBackRight, 275, QStringLiteral("номер автомобиля, вагона, судна, рейса"));
  b.text(kBackLeft, 81, 289, QStringLiteral("по маршруту"));
  b.item(93, 84, kBackRight, 289, QStringLiteral("основные пункты следования"));
  b.item(94, 24, kBackRight, 303, QStringLiteral("маршрут, продолжение"));
  b.text(kBackLeft, kBackRight, 317, QStringLiteral("ОСОБЫЕ ОТМЕТКИ"), TextKind::Heading);
  for (int line = 0; line < 6; ++line)
    b.item(95 + line, 24, kBackRight, 329 + 14 * line, QStringLiteral("строка %1").arg(line + 1));
  constexpr double kMiddle = (kBackLeft + kBackRight) / 2;
  b.text(kBackLeft, kMiddle - 3, 413, QStringLiteral("Ветеринарный сертификат получил"), TextKind::Head);
  b.text(kMiddle + 3, kBackRight, 413, QStringLiteral("Ветеринарный сертификат выдал"), TextKind::Head);
  b.item(101, kBackLeft, kMiddle - 3, 425, QStringLiteral("должность"));
  b.item(103, kMiddle + 3, kBackRight, 425, QStringLiteral("должность"));
  b.item(102, kBackLeft, kMiddle - 3, 439, QStringLiteral("Ф. И. О."));
  b.item(104, kMiddle + 3, kBackRight, 439, QStringLiteral("Ф. И. О."));
  return b.take();
}

}  // namespace pictures::calibration
