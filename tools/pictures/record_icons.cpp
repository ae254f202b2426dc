// The frame toolbar's navigation and record buttons, and the register's document
// buttons.

#include <QPainterPath>

#include "icon_parts.h"

namespace pictures {
namespace {

// Navigation: blue triangles pointing up (towards the first record) or down, with
// a bar for the very first or last record.
enum class Way { Up, Down };

void triangle(QPainter& p, Way way, double top, double height) {
  const double apex = way == Way::Up ? top : top + height;
  const double base = way == Way::Up ? top + height : top;
  const QRectF area(2, top, 12, height);
  p.setPen(QPen(ink::blueDark, 0.75, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(shaded(ink::blue, area));
  p.drawPolygon(QPolygonF({QPointF(8, apex), QPointF(14, base), QPointF(2, base)}));
}

void bar(QPainter& p, double top) {
  const QRectF area(2, top, 12, 2);
  p.setPen(QPen(ink::blueDark, 0.75));
  p.setBrush(shaded(ink::blue, area));
  p.drawRect(area);
}

void first(QPainter& p) {
  bar(p, 2);
  triangle(p, Way::Up, 6, 7);
}
void priorPage(QPainter& p) {
  triangle(p, Way::Up, 2, 5.5);
  triangle(p, Way::Up, 8.5, 5.5);
}
void up(QPainter& p) { triangle(p, Way::Up, 4, 8); }
void down(QPainter& p) { triangle(p, Way::Down, 4, 8); }
void nextPage(QPainter& p) {
  triangle(p, Way::Down, 2.5, 5.5);
  triangle(p, Way::Down, 9, 5.5);
}
void last(QPainter& p) {
  triangle(p, Way::Down, 3, 7);
  bar(p, 12);
}

void find(QPainter& p) {
  p.setPen(QPen(ink::outline, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
  const QRectF lens(1.5, 1.5, 10, 10);
  QRadialGradient glass(QPointF(5, 5), 7);
  glass.setColorAt(0, Qt::white);
  glass.setColorAt(1, QColor(168, 206, 240));
  p.setPen(QPen(ink::outline, 1.5));
  p.setBrush(glass);
  p.drawEllipse(lens);
}

void mark(QPainter& p) {
  const QPolygonF tick({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink::greenDark, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tick);
  p.setPen(QPen(ink::green.lighter(115), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(tick);
}

const QRectF kTable(0, 1, 13, 12);
const QRectF kSheet(1, 0, 11, 15);
const QPointF kBadge(11.75, 11.75);

void insertRecord(QPainter& p) {
  table(p, kTable);
  plusBadge(p, kBadge);
}
void changeRecord(QPainter& p) {
  table(p, kTable);
  pencil(p, QPointF(6, 15), 12);
}
void deleteRecord(QPainter& p) {
  table(p, kTable);
  crossBadge(p, kBadge);
}
void recallValue(QPainter& p) {
  table(p, kTable);
  recallBadge(p, kBadge);
}

void help(QPainter& p) {
  const QRectF disc(0.5, 0.5, 15, 15);
  p.setPen(QPen(ink::blueDark, 1));
  p.setBrush(shaded(ink::blue, disc));
  p.drawEllipse(disc);
  // A question mark: a hook, its stem and a dot.
  QPainterPath hook;
  hook.moveTo(5.4, 6);
  hook.cubicTo(5.4, 3.2, 10.6, 3.2, 10.6, 6);
  hook.cubicTo(10.6, 7.8, 8, 7.8, 8, 9.8);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(6.8, 11, 2.4, 2.4));
}

void addDocument(QPainter& p) {
  sheet(p, kSheet);
  plusBadge(p, kBadge);
}
void editDocument(QPainter& p) {
  sheet(p, kSheet);
  pencil(p, QPointF(6, 15), 12);
}
void removeDocument(QPainter& p) {
  sheet(p, kSheet);
  minusBadge(p, kBadge);
}

}  // namespace

std::vector<IconDrawing> recordIcons() {
  return {
      {"WAVCRFIRST.ICO", first},
      {"WAVCRPRIOR.ICO", priorPage},
      {"WAVCRUP.ICO", up},
      {"WAFIND.ICO", find},
      {"WAVCRDOWN.ICO", down},
      {"WAVCRNEXT.ICO", nextPage},
      {"WAVCRLAST.ICO", last},
      {"WAMARK.ICO", mark},
      {"WAINSERT.ICO", insertRecord},
      {"WACHANGE.ICO", changeRecord},
      {"WADELETE.ICO", deleteRecord},
      {"WADITTO.ICO", recallValue},
      {"WAVCRHELP.ICO", help},
      {"d_plus.ico", addDocument},
      {"d_edit.ico", editDocument},
      {"d_minus.ico", removeDocument},
  };
}

}  // namespace pictures
