#include "security_paper.h"

#include <QLineF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Waves across the sheet: two families of sine lines in opposite phase, so they
// cross like the protective print of a banknote.
void drawTint(QPainter& p, QSizeF size) {
  constexpr double kPitch = 7.0;
  constexpr double kWaveLength = 96.0;
  const QPen warp(QColor(226, 239, 230), 0.7);
  const QPen weft(QColor(232, 236, 244), 0.7);
  for (double base = -kPitch; base < size.height() + kPitch; base += kPitch) {
    for (int family = 0; family < 2; ++family) {
      QPainterPath wave;
      for (double x = 0; x <= size.width() + 1; x += 1.5) {
        const double y = base + 3.0 * std::sin(kTau * x / kWaveLength + family * std::numbers::pi + base / 40.0);
        if (x == 0)
          wave.moveTo(x, y);
        else
          wave.lineTo(x, y);
      }
      p.setPen(family == 0 ? warp : weft);
      p.drawPath(wave);
    }
  }
}

// Interlaced waves along one side of the border, between its two rules. A whole
// number of periods fits the side, so every side starts and ends the same way.
void drawRope(QPainter& p, QLineF side, double amplitude) {
  const double length = side.length();
  const int periods = std::max(1, static_cast<int>(std::lround(length / (amplitude * 5))));
  const QPointF along = (side.p2() - side.p1()) / length;
  const QPointF across(-along.y(), along.x());
  for (int strand = 0; strand < 4; ++strand) {
    const double phase = strand * std::numbers::pi / 2;
    QPainterPath path;
    for (double s = 0; s <= length; s += 0.75) {
      const QPointF at = side.p1() + along * s + across * (amplitude * std::sin(kTau * periods * s / length + phase));
      if (s == 0)
        path.moveTo(at);
      else
        path.lineTo(at);
    }
    p.drawPath(path);
  }
}

void drawBorder(QPainter& p, QSizeF size, const PaperStyle& style) {
  const QRectF outer(style.borderInset, style.borderInset, size.width() - 2 * style.borderInset,
                     size.height() - 2 * style.borderInset);
  const double band = style.borderBand;
  const QRectF inner = outer.adjusted(band, band, -band, -band);
  const QRectF middle = outer.adjusted(band / 2, band / 2, -band / 2, -band / 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink::kOrnamentLight, 0.6));
  const double amplitude = band / 2 - 1.5;
  // The ropes stop a band short of each corner, where a rosette sits.
  const QRectF ropes = middle.adjusted(band / 2, band / 2, -band / 2, -band / 2);
  drawRope(p, {QPointF(ropes.left(), middle.top()), QPointF(ropes.right(), middle.top())}, amplitude);
  drawRope(p, {QPointF(ropes.left(), middle.bottom()), QPointF(ropes.right(), middle.bottom())}, amplitude);
  drawRope(p, {QPointF(middle.left(), ropes.top()), QPointF(middle.left(), ropes.bottom())}, amplitude);
  drawRope(p, {QPointF(middle.right(), ropes.top()), QPointF(middle.right(), ropes.bottom())}, amplitude);
  const QPen cornerPen(ink::kOrnament.lighter(115), 0.6);
  for (const QPointF corner : {middle.topLeft(), middle.topRight(), middle.bottomLeft(), middle.bottomRight()}) {
    p.fillRect(QRectF(corner - QPointF(band / 2, band / 2), QSizeF(band, band)), ink::kPaper);
    drawRosette(p, corner, band / 2 + 1, 8, 2.2, cornerPen);
  }
  p.setPen(QPen(ink::kOrnament, 1.2));
  p.drawRect(outer);
  p.setPen(QPen(ink::kOrnament, 0.7));
  p.drawRect(inner);
  p.setPen(QPen(ink::kOrnamentLight, 0.6));
  p.drawRect(inner.adjusted(3, 3, -3, -3));
}

}  // namespace

void drawRosette(QPainter& painter, QPointF centre, double radius, int petals, double loop, const QPen& pen) {
  // Epitrochoid: a circle of 1/petals of the fixed one rolls round it, drawing with
  // a pen `loop` times its radius from its centre; the sizes fill `radius` exactly.
  const double fixed = radius * petals / (petals + 1 + loop);
  const double rolling = fixed / petals;
  const double offset = loop * rolling;
  QPainterPath path;
  constexpr int kSteps = 720;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = kTau * i / kSteps;
    const QPointF at(centre.x() + (fixed + rolling) * std::cos(t) - offset * std::cos((fixed + rolling) / rolling * t),
                     centre.y() + (fixed + rolling) * std::sin(t) - offset * std::sin((fixed + rolling) / rolling * t));
    if (i == 0)
      path.moveTo(at);
    else
      path.lineTo(at);
  }
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  painter.drawPath(path);
  painter.restore();
}

QImage securityPaper(QSize size, const PaperStyle& style) {
  QImage sheet(size, QImage::Format_RGB32);
  sheet.fill(ink::kPaper);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  drawTint(p, size);
  if (style.rosette) {
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double radius = std::min(size.width(), size.height()) * 0.3;
    const QPen lace(QColor(224, 237, 229), 0.7);
    for (int ring = 0; ring < 4; ++ring) drawRosette(p, centre, radius * (1.0 - ring * 0.14), 40 - ring * 6, 1.6, lace);
  }
  drawBorder(p, size, style);
  return sheet;
}

}  // namespace pictures
