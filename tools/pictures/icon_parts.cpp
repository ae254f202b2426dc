#include "icon_parts.h"

#include <QPainterPath>

namespace pictures {
namespace {

constexpr int kUnits = 16;
constexpr int kPixels = 32;
constexpr double kBadgeRadius = 3.75;

void badge(QPainter& p, QPointF centre, const QColor& fill, const QColor& edge) {
  p.setPen(QPen(edge, 0.75));
  const QRectF circle(centre.x() - kBadgeRadius, centre.y() - kBadgeRadius, 2 * kBadgeRadius, 2 * kBadgeRadius);
  p.setBrush(shaded(fill, circle));
  p.drawEllipse(circle);
}

QPen whiteStroke() { return QPen(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap); }

}  // namespace

std::vector<IconDrawing> allIcons() {
  std::vector<IconDrawing> icons = frameIcons();
  const std::vector<IconDrawing> records = recordIcons();
  icons.insert(icons.end(), records.begin(), records.end());
  return icons;
}

QImage drawIcon(const IconDrawing& icon) {
  QImage image(kPixels, kPixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(double(kPixels) / kUnits, double(kPixels) / kUnits);
  icon.draw(p);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QBrush shaded(const QColor& colour, const QRectF& area) {
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setColorAt(0, colour.lighter(135));
  gradient.setColorAt(1, colour);
  return gradient;
}

void sheet(QPainter& p, const QRectF& area) {
  constexpr double fold = 4;
  const QRectF edge = area.adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath outline;
  outline.moveTo(edge.topLeft());
  outline.lineTo(edge.right() - fold, edge.top());
  outline.lineTo(edge.right(), edge.top() + fold);
  outline.lineTo(edge.bottomRight());
  outline.lineTo(edge.bottomLeft());
  outline.closeSubpath();
  QLinearGradient paper(edge.topLeft(), edge.bottomRight());
  paper.setColorAt(0, ink::paper);
  paper.setColorAt(1, ink::paperShade);
  p.setPen(QPen(ink::outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(paper);
  p.drawPath(outline);
  QPainterPath corner;
  corner.moveTo(edge.right() - fold, edge.top());
  corner.lineTo(edge.right() - fold, edge.top() + fold);
  corner.lineTo(edge.right(), edge.top() + fold);
  p.setBrush(ink::paperShade.darker(110));
  p.drawPath(corner);
  p.setPen(Qt::NoPen);
  p.setBrush(ink::textLine);
  for (double y = area.top() + 5; y + 2 <= area.bottom(); y += 2)
    p.drawRect(QRectF(area.left() + 2, y, area.width() - 4 - (y < area.top() + 6 ? 3 : 0), 1));
}

void table(QPainter& p, const QRectF& area) {
  const QRectF edge = area.adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(ink::paper);
  p.drawRect(area);
  p.setBrush(shaded(ink::blue, QRectF(area.left(), area.top(), area.width(), 3)));
  p.drawRect(QRectF(area.left(), area.top(), area.width(), 3));
  p.setBrush(ink::paperShade);
  for (double y = area.top() + 6; y + 1 < area.bottom(); y += 3)
    p.drawRect(QRectF(area.left() + 1, y, area.width() - 2, 1));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink::outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(edge);
  p.setPen(QPen(ink::textLine, 1));
  const double column = area.left() + 5.5;
  p.drawLine(QPointF(column, area.top() + 3), QPointF(column, area.bottom() - 1));
}

void plusBadge(QPainter& p, QPointF centre) {
  badge(p, centre, ink::green, ink::greenDark);
  p.setPen(whiteStroke());
  p.drawLine(centre - QPointF(2.25, 0), centre + QPointF(2.25, 0));
  p.drawLine(centre - QPointF(0, 2.25), centre + QPointF(0, 2.25));
}

void minusBadge(QPainter& p, QPointF centre) {
  badge(p, centre, ink::red, ink::redDark);
  p.setPen(whiteStroke());
  p.drawLine(centre - QPointF(2.25, 0), centre + QPointF(2.25, 0));
}

void crossBadge(QPainter& p, QPointF centre) {
  badge(p, centre, ink::red, ink::redDark);
  p.setPen(whiteStroke());
  p.drawLine(centre - QPointF(1.6, 1.6), centre + QPointF(1.6, 1.6));
  p.drawLine(centre - QPointF(1.6, -1.6), centre + QPointF(1.6, -1.6));
}

void recallBadge(QPainter& p, QPointF centre) {
  badge(p, centre, ink::blue, ink::blueDark);
  // An arrow going back round the circle: the value taken from before.
  p.setPen(QPen(Qt::white, 1.1, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  const QRectF ring(centre.x() - 1.9, centre.y() - 1.9, 3.8, 3.8);
  p.drawArc(ring, 100 * 16, 250 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const QPointF head = centre + QPointF(-0.5, -2.0);
  p.drawPolygon(QPolygonF({head + QPointF(-1.6, 0), head + QPointF(0.7, -1.5), head + QPointF(0.7, 1.5)}));
}

void pencil(QPainter& p, QPointF tip, double length) {
  p.save();
  p.translate(tip);
  p.rotate(-45);
  constexpr double half = 1.5;
  p.setPen(QPen(ink::goldDark, 0.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(QColor(246, 222, 180));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(3, -half), QPointF(3, half)}));
  p.setBrush(ink::gold);
  p.drawRect(QRectF(3, -half, length - 5.5, 2 * half));
  p.setBrush(QColor(176, 184, 194));
  p.drawRect(QRectF(length - 2.5, -half, 1, 2 * half));
  p.setBrush(QColor(236, 128, 140));
  p.drawRect(QRectF(length - 1.5, -half, 1.5, 2 * half));
  p.setPen(Qt::NoPen);
  p.setBrush(ink::outline);
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(1.1, -0.55), QPointF(1.1, 0.55)}));
  p.restore();
}

}  // namespace pictures
