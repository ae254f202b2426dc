#include "shift_strip.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "blank_layout.h"
#include "security_paper.h"
#include "unit_grid.h"

namespace pictures {
namespace {

constexpr double kMillimetre = 3.0;  // pixels between the scale's ticks

// A thin double-headed arrow from `from` to `to`.
void drawArrow(QPainter& p, QPointF from, QPointF to) {
  const QLineF shaft(from, to);
  const QPointF unit = (to - from) / shaft.length();
  const QPointF across(-unit.y(), unit.x());
  p.drawLine(shaft);
  for (const auto& [tip, back] : {std::pair{to, -unit}, std::pair{from, unit}}) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + back * 4 + across * 2.5);
    head.lineTo(tip + back * 4 - across * 2.5);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
  }
}

}  // namespace

QImage shiftStrip() {
  const UnitGrid grid(blank::kShiftStrip);
  const QSize size = grid.size();
  QImage strip(size, QImage::Format_RGB32);
  QPainter p(&strip);
  QLinearGradient shade(0, 0, 0, size.height());
  shade.setColorAt(0, QColor(252, 253, 246));
  shade.setColorAt(1, QColor(236, 242, 228));
  p.fillRect(strip.rect(), shade);
  // The scale along the bottom edge: every millimetre, longer every five and ten.
  for (int mm = 0; mm * kMillimetre < size.width(); ++mm) {
    const int length = mm % 10 == 0 ? 6 : mm % 5 == 0 ? 4 : 2;
    p.fillRect(QRectF(std::floor(mm * kMillimetre), size.height() - 1 - length, 1, length),
               mm % 10 == 0 ? ink::kOrnament : ink::kOrnamentLight);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(ink::kOrnamentLight, 1));
  const double middle = size.height() / 2.0 - 1;
  drawArrow(p, QPointF(4, middle), QPointF(30, middle));                                       // left and right
  drawArrow(p, QPointF(size.width() - 10, 2), QPointF(size.width() - 10, size.height() - 3));  // up and down
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(ink::kOrnament);
  p.setBrush(Qt::NoBrush);
  p.drawRect(strip.rect().adjusted(0, 0, -1, -1));
  return strip;
}

}  // namespace pictures
