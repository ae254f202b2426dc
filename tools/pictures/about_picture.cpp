#include "about_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace pictures {
namespace {

constexpr int kWidth = 240;  // 94 by 111 dialog units at about 2.5 pixels a unit
constexpr int kHeight = 284;
const QColor kBackdrop(238, 238, 246);  // the base colour of the tiled background
const QColor kPaper(249, 251, 245);
const QColor kOrnament(34, 120, 84);
const QColor kInk(0, 64, 128);
const QColor kPrint(120, 134, 128);
const QRectF kSheet(22, 8, 196, 266);

QFont font(const char* family, double pixels, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(static_cast<int>(pixels));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void shadowAndPaper(QPainter& p) {
  for (int i = 6; i >= 1; --i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 90, 10));
    p.drawRoundedRect(kSheet.translated(2, 3).adjusted(-i, -i, i, i), i, i);
  }
  p.setBrush(kPaper);
  p.setPen(QPen(QColor(190, 196, 204), 1));
  p.drawRect(kSheet.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Protective print of the blank: faint waves across the whole sheet.
void guilloche(QPainter& p) {
  p.save();
  p.setClipRect(kSheet.adjusted(8, 8, -8, -8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(214, 232, 220), 0.8));
  for (double base = kSheet.top(); base < kSheet.bottom() + 10; base += 9) {
    QPainterPath wave;
    for (double x = kSheet.left(); x <= kSheet.right(); x += 1) {
      const double y = base + 3.5 * std::sin((x - kSheet.left()) / 14.0 + base / 23.0);
      if (x == kSheet.left())
        wave.moveTo(x, y);
      else
        wave.lineTo(x, y);
    }
    p.drawPath(wave);
  }
  p.restore();
}

// The ornamental frame: two rules with a chain of small rings between them.
void border(QPainter& p) {
  const QRectF outer = kSheet.adjusted(6.5, 6.5, -6.5, -6.5);
  const QRectF inner = outer.adjusted(5, 5, -5, -5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kOrnament, 1.2));
  p.drawRect(outer);
  p.setPen(QPen(kOrnament, 0.7));
  p.drawRect(inner);
  p.setPen(QPen(kOrnament.lighter(140), 0.7));
  const QRectF middle = outer.adjusted(2.5, 2.5, -2.5, -2.5);
  const auto rings = [&p](QPointF from, QPointF to) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int count = static_cast<int>(length / 5);
    for (int i = 0; i <= count; ++i) p.drawEllipse(from + (to - from) * (double(i) / count), 1.9, 1.9);
  };
  rings(middle.topLeft(), middle.topRight());
  rings(middle.bottomLeft(), middle.bottomRight());
  rings(middle.topLeft(), middle.bottomLeft());
  rings(middle.topRight(), middle.bottomRight());
}

// A round emblem: a shield with a cross inside a wreath of leaves.
void emblem(QPainter& p, QPointF centre) {
  p.save();
  p.translate(centre);
  p.setPen(Qt::NoPen);
  p.setBrush(kOrnament);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 8; ++i) {
      const double angle = std::numbers::pi / 2 + side * (0.45 + i * 0.29);
      const QPointF at(17 * std::cos(angle), 17 * std::sin(angle));
      p.save();
      p.translate(at);
      p.rotate(angle * 180 / std::numbers::pi + 90 * side + 30 * side);
      p.drawEllipse(QPointF(0, 0), 3.6, 1.5);
      p.restore();
    }
  }
  QPainterPath shield;
  shield.moveTo(0, -13);
  shield.cubicTo(4, -11, 8, -10.5, 11, -10.5);
  shield.lineTo(11, -1);
  shield.cubicTo(11, 6, 5, 10, 0, 12.5);
  shield.cubicTo(-5, 10, -11, 6, -11, -1);
  shield.lineTo(-11, -10.5);
  shield.cubicTo(-8, -10.5, -4, -11, 0, -13);
  QLinearGradient fill(0, -13, 0, 12);
  fill.setColorAt(0, kOrnament.lighter(135));
  fill.setColorAt(1, kOrnament);
  p.setBrush(fill);
  p.setPen(QPen(QColor(196, 160, 60), 1.2));
  p.drawPath(shield);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(-2, -8, 4, 15));
  p.drawRect(QRectF(-7, -2.5, 14, 4));
  p.restore();
}

void centredText(QPainter& p, double y, const QString& text, const QFont& f, const QColor& c) {
  p.setFont(f);
  p.setPen(c);
  p.drawText(QRectF(kSheet.left(), y, kSheet.width(), f.pixelSize() * 1.4), Qt::AlignHCenter | Qt::AlignTop, text);
}

// Numbered lines of the blank, each with a fine caption under it.
void ruledLines(QPainter& p, double top, int count, int firstNumber) {
  const double left = kSheet.left() + 22;
  const double right = kSheet.right() - 20;
  p.setFont(font("Liberation Serif", 7, true));
  for (int i = 0; i < count; ++i) {
    const double y = top + i * 13;
    p.setPen(kPrint);
    p.drawText(QRectF(left - 8, y - 8, 10, 9), Qt::AlignRight | Qt::AlignBottom, QString::number(firstNumber + i));
    const double captionEnd = left + 28 + (i * 37 % 50);
    p.setPen(QPen(kPrint.lighter(130), 2.2));
    p.drawLine(QPointF(left + 4, y - 2.5), QPointF(captionEnd, y - 2.5));
    p.setPen(QPen(kPrint, 0.7));
    p.drawLine(QPointF(captionEnd + 4, y + 0.5), QPointF(right, y + 0.5));
  }
}

// The table of laboratory tests: a ruled grid.
void testTable(QPainter& p, double top) {
  const QRectF area(kSheet.left() + 22, top, kSheet.width() - 42, 34);
  p.setBrush(QColor(236, 244, 238));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(area.left(), area.top(), area.width(), 8));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kPrint, 0.7));
  p.drawRect(area);
  for (double y = area.top() + 8; y < area.bottom(); y += 6.5)
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  for (double fraction : {0.34, 0.58, 0.79})
    p.drawLine(QPointF(area.left() + area.width() * fraction, area.top()),
               QPointF(area.left() + area.width() * fraction, area.bottom()));
}

// Signature line and the place of the stamp.
void signature(QPainter& p, double y) {
  const QPointF stamp(kSheet.left() + 48, y - 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(70, 96, 170, 120), 1.4));
  p.drawEllipse(stamp, 15, 15);
  p.setPen(QPen(QColor(70, 96, 170, 90), 0.8));
  p.drawEllipse(stamp, 11, 11);
  p.setFont(font("Liberation Serif", 8, true));
  p.setPen(QColor(70, 96, 170, 150));
  p.drawText(QRectF(stamp.x() - 12, stamp.y() - 6, 24, 12), Qt::AlignCenter, QStringLiteral("М.П."));
  const double left = kSheet.left() + 92;
  const double right = kSheet.right() - 20;
  p.setPen(QPen(kPrint, 0.7));
  p.drawLine(QPointF(left, y + 4), QPointF(right, y + 4));
  QPainterPath scribble;
  scribble.moveTo(left + 8, y + 2);
  scribble.cubicTo(left + 14, y - 10, left + 18, y + 6, left + 24, y - 3);
  scribble.cubicTo(left + 30, y - 12, left + 32, y + 5, left + 42, y - 1);
  scribble.cubicTo(left + 50, y - 5, left + 58, y + 1, left + 70, y - 2);
  p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(scribble);
}

}  // namespace

QImage aboutPicture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(kBackdrop);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  shadowAndPaper(p);
  guilloche(p);
  border(p);
  emblem(p, QPointF(kSheet.center().x(), kSheet.top() + 40));
  centredText(p, kSheet.top() + 62, QStringLiteral("ФОРМА №1"), font("Liberation Serif", 17, true), kInk);
  centredText(p, kSheet.top() + 83, QStringLiteral("ВЕТЕРИНАРНЫЙ СЕРТИФИКАТ"), font("Liberation Sans", 8, true),
              kOrnament);
  ruledLines(p, kSheet.top() + 108, 7, 1);
  testTable(p, kSheet.top() + 196);
  signature(p, kSheet.top() + 246);
  p.end();
  return picture;
}

}  // namespace pictures
