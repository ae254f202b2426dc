// The application icon and the icons of the frame's menu and toolbar, the about
// window and the dialogs.

#include <QPainterPath>

#include "icon_parts.h"

namespace pictures {
namespace {

// The veterinary sign: a green cross with a white paw at its centre.
void application(QPainter& p) {
  QPainterPath cross;
  cross.addRoundedRect(QRectF(4.5, 0.5, 7, 15), 1.5, 1.5);
  cross.addRoundedRect(QRectF(0.5, 4.5, 15, 7), 1.5, 1.5);
  cross.setFillRule(Qt::WindingFill);
  p.setPen(QPen(ink::greenDark, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(shaded(ink::green, cross.boundingRect()));
  p.drawPath(cross.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  QPainterPath pad;
  pad.moveTo(8, 8.3);
  pad.cubicTo(9.6, 8.3, 10.6, 9.8, 10.6, 10.7);
  pad.cubicTo(10.6, 11.7, 9.4, 11.6, 8, 11.6);
  pad.cubicTo(6.6, 11.6, 5.4, 11.7, 5.4, 10.7);
  pad.cubicTo(5.4, 9.8, 6.4, 8.3, 8, 8.3);
  p.drawPath(pad);
  p.drawEllipse(QPointF(4.9, 7.6), 0.85, 1.05);
  p.drawEllipse(QPointF(6.8, 5.7), 0.9, 1.15);
  p.drawEllipse(QPointF(9.2, 5.7), 0.9, 1.15);
  p.drawEllipse(QPointF(11.1, 7.6), 0.85, 1.05);
}

void printer(QPainter& p) {
  p.setPen(QPen(ink::outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(ink::paper);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  const QRectF body(1, 6, 14, 7);
  p.setBrush(shaded(QColor(140, 152, 166), body));
  p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 1.2, 1.2);
  p.setBrush(ink::paper);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.setPen(Qt::NoPen);
  p.setBrush(ink::textLine);
  p.drawRect(QRectF(6, 12, 4, 1));
  p.setBrush(QColor(90, 220, 110));
  p.drawEllipse(QRectF(12, 7.6, 1.6, 1.6));
}

// A door ajar with a red arrow leaving through it.
void exitDoor(QPainter& p) {
  p.setPen(QPen(ink::outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(232, 226, 214));
  p.drawRect(QRectF(1.5, 1.5, 9, 13));
  const QPolygonF leaf({QPointF(1.5, 1.5), QPointF(6.5, 3), QPointF(6.5, 15.5), QPointF(1.5, 14.5)});
  p.setBrush(shaded(QColor(160, 100, 58), leaf.boundingRect()));
  p.drawPolygon(leaf);
  p.setPen(Qt::NoPen);
  p.setBrush(ink::gold);
  p.drawEllipse(QRectF(4.6, 8.2, 1.2, 1.2));
  const QPolygonF arrow({QPointF(7, 6.5), QPointF(11, 6.5), QPointF(11, 4), QPointF(15.5, 8), QPointF(11, 12),
                         QPointF(11, 9.5), QPointF(7, 9.5)});
  p.setPen(QPen(ink::redDark, 0.75, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(shaded(ink::red, arrow.boundingRect()));
  p.drawPolygon(arrow);
}

// The certificate: a sheet with a green seal and its ribbons.
void certificate(QPainter& p) {
  sheet(p, QRectF(1, 0, 12, 15));
  p.setPen(QPen(ink::greenDark, 0.6));
  p.setBrush(ink::green);
  p.drawPolygon(
      QPolygonF({QPointF(9.5, 12), QPointF(10.8, 15.8), QPointF(11.7, 14.6), QPointF(12.6, 15.8), QPointF(13.5, 12)}));
  const QRectF seal(8, 7.5, 7, 7);
  p.setBrush(shaded(ink::green, seal));
  p.drawEllipse(seal);
  p.setPen(QPen(QColor(255, 255, 255, 200), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(seal.adjusted(1.3, 1.3, -1.3, -1.3));
}

// Fine setting of the print positions: a sheet over a ruler, with a target mark.
void layoutTuning(QPainter& p) {
  sheet(p, QRectF(3, 0, 11, 11));
  p.setPen(QPen(ink::red, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(7, 6), 1.8, 1.8);
  p.drawLine(QPointF(7, 3), QPointF(7, 9));
  p.drawLine(QPointF(4, 6), QPointF(10, 6));
  const QRectF ruler(0, 10, 16, 5);
  p.setPen(QPen(ink::goldDark, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(shaded(ink::gold, ruler));
  p.drawRect(ruler.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(ink::goldDark.darker(130), 0.75, Qt::SolidLine, Qt::FlatCap));
  for (int x = 2; x <= 14; x += 2) p.drawLine(QPointF(x + 0.5, 10.5), QPointF(x + 0.5, x % 4 == 0 ? 13 : 12));
}

// The program's instructions: an open book with a blue cover.
void book(QPainter& p) {
  p.setPen(QPen(ink::blueDark, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(shaded(ink::blue, QRectF(0, 3, 16, 12)));
  p.drawPolygon(QPolygonF({QPointF(0.5, 4.5), QPointF(8, 5.5), QPointF(15.5, 4.5), QPointF(15.5, 14.5), QPointF(8, 15),
                           QPointF(0.5, 14.5)}));
  p.setPen(QPen(ink::outline, 0.75, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(ink::paper);
  p.drawPolygon(QPolygonF({QPointF(1.5, 2.5), QPointF(8, 3.8), QPointF(8, 14), QPointF(1.5, 12.8)}));
  p.setBrush(ink::paperShade);
  p.drawPolygon(QPolygonF({QPointF(14.5, 2.5), QPointF(8, 3.8), QPointF(8, 14), QPointF(14.5, 12.8)}));
  p.setPen(QPen(ink::textLine, 0.8, Qt::SolidLine, Qt::FlatCap));
  for (double y = 6; y <= 11; y += 1.75) {
    p.drawLine(QPointF(3, y - 0.8), QPointF(6.8, y));
    p.drawLine(QPointF(9.2, y), QPointF(13, y - 0.8));
  }
}

void lamp(QPainter& p) {
  QRadialGradient glass(QPointF(6.5, 4.5), 7);
  glass.setColorAt(0, QColor(255, 252, 214));
  glass.setColorAt(1, ink::gold);
  QPainterPath bulb;
  bulb.moveTo(5.5, 11);
  bulb.cubicTo(5.5, 9, 2.5, 8, 2.5, 5.5);
  bulb.cubicTo(2.5, 2.4, 5, 0.5, 8, 0.5);
  bulb.cubicTo(11, 0.5, 13.5, 2.4, 13.5, 5.5);
  bulb.cubicTo(13.5, 8, 10.5, 9, 10.5, 11);
  bulb.closeSubpath();
  p.setPen(QPen(ink::goldDark, 0.9, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(glass);
  p.drawPath(bulb);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink::goldDark, 0.6));
  p.drawPolyline(
      QPolygonF({QPointF(6.5, 10.5), QPointF(7, 6.5), QPointF(8, 7.5), QPointF(9, 6.5), QPointF(9.5, 10.5)}));
  const QRectF base(5, 11, 6, 4);
  p.setPen(QPen(ink::outline, 0.75));
  p.setBrush(shaded(QColor(150, 160, 172), base));
  p.drawRect(base.adjusted(0.5, 0.5, -0.5, -0.5));
  p.drawLine(QPointF(5.5, 13), QPointF(10.5, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(ink::outline);
  p.drawRect(QRectF(6.5, 15, 3, 1));
}

void calendar(QPainter& p) {
  const QRectF page(1, 2, 14, 13);
  p.setPen(QPen(ink::outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(ink::paper);
  p.drawRect(page.adjusted(0.5, 0.5, -0.5, -0.5));
  const QRectF header(1, 2, 14, 4);
  p.setBrush(shaded(ink::red, header));
  p.drawRect(header.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(ink::outline);
  p.drawRect(QRectF(4, 1, 1, 3));
  p.drawRect(QRectF(11, 1, 1, 3));
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 4; ++col) {
      const bool today = row == 1 && col == 2;
      p.setBrush(today ? ink::blue : QColor(190, 198, 208));
      p.drawRect(QRectF(3 + 3 * col, 8 + 3 * row, 2, 2));
    }
  }
}

// TrueType fonts: a grey T behind a blue one.
void typeface(QPainter& p) {
  const auto letter = [&p](double x, double y, double size, const QColor& colour) {
    QPainterPath t;
    t.addRect(QRectF(x, y, size, size * 0.22));
    t.addRect(QRectF(x + size * 0.38, y, size * 0.24, size));
    t.addRect(QRectF(x + size * 0.22, y + size * 0.9, size * 0.56, size * 0.1));
    t.setFillRule(Qt::WindingFill);
    p.setPen(QPen(colour.darker(140), 0.5));
    p.setBrush(colour);
    p.drawPath(t.simplified());
  };
  letter(0.5, 1, 10, QColor(150, 158, 170));
  letter(6, 5, 10, ink::blue);
}

// The Edit menu's standard actions: scissors (cut), two sheets (copy), a clipboard
// with a sheet on it (paste).
void cut(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 160, 172), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 1), QPointF(10.5, 10));
  p.drawLine(QPointF(11.5, 1), QPointF(5.5, 10));
  p.setPen(QPen(ink::outline, 0.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 1), QPointF(10.5, 10));
  p.drawLine(QPointF(11.5, 1), QPointF(5.5, 10));
  p.setPen(QPen(ink::redDark, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(1.5, 9.5, 5, 5));
  p.drawEllipse(QRectF(9.5, 9.5, 5, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(ink::outline);
  p.drawEllipse(QRectF(7.4, 5.9, 1.2, 1.2));
}

void copy(QPainter& p) {
  sheet(p, QRectF(0, 0, 10, 12));
  sheet(p, QRectF(5, 4, 10, 12));
}

void paste(QPainter& p) {
  const QRectF board(1, 2, 12, 14);
  p.setPen(QPen(QColor(110, 70, 30), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(shaded(QColor(176, 120, 60), board));
  p.drawRect(board.adjusted(0.5, 0.5, -0.5, -0.5));
  const QRectF clip(4, 0, 6, 4);
  p.setPen(QPen(ink::outline, 0.75));
  p.setBrush(shaded(QColor(170, 178, 190), clip));
  p.drawRoundedRect(clip.adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
  sheet(p, QRectF(6, 6, 10, 10));
}

}  // namespace

std::vector<IconDrawing> frameIcons() {
  return {
      {"kestrow.ico", application}, {"PRNFONT.ICO", printer},      {"EXIT.ICO", exitDoor},
      {"adr1.ico", certificate},    {"Sch-ord.ico", layoutTuning}, {"PAPR.ICO", book},
      {"lampa.ico", lamp},          {"calendarn.ico", calendar},   {"ttffont.ico", typeface},
      {"EDITCUT.ICO", cut},         {"EDITCOPY.ICO", copy},        {"EDITPASTE.ICO", paste},
  };
}

}  // namespace pictures
