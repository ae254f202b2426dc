#include "platform/report/renderer.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "platform/report/page_model.h"
#include "platform/report/text_fit.h"

namespace report {

namespace {

QColor penColor(std::int32_t colorref) {
  const QColor c = ui::toQColor(colorref);
  return c.isValid() ? c : QColor(Qt::black);
}

int alignment(Align a) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

QSizeF pixelsPerMm(const QPaintDevice& device) { return {device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4}; }

void paintPage(QPainter& painter, const Page& page, double printableRight) {
  const QSizeF scale = pixelsPerMm(*painter.device());
  const double sx = scale.width(), sy = scale.height();
  painter.save();
  for (const PlacedBox& b : page.boxes) {
    const QRectF r(b.box.x * sx, b.box.y * sy, b.box.width * sx, b.box.height * sy);
    const QColor fill = ui::toQColor(b.fill);
    if (fill.isValid()) painter.fillRect(r, fill);
    painter.setPen(QPen(penColor(b.pen), b.penWidth * sx));
    painter.setBrush(Qt::NoBrush);
    if (b.rounded)
      painter.drawRoundedRect(r, kCornerRadius * sx, kCornerRadius * sy);
    else
      painter.drawRect(r);
  }
  for (const PlacedLine& l : page.lines) {
    painter.setPen(QPen(penColor(l.color), l.penWidth * sx));
    painter.drawLine(QPointF(l.x1 * sx, l.y1 * sy), QPointF(l.x2 * sx, l.y2 * sy));
  }
  for (const PlacedText& t : page.texts) {
    const QFont font = ui::toQFont(t.font);
    painter.setPen(penColor(t.font.color));
    // A box of the text's own size starts at its position; a text never wraps.
    const bool ownWidth = t.box.width <= 0;
    const QRectF r(t.box.x * sx, t.box.y * sy, ownWidth ? 0 : t.box.width * sx,
                   t.box.height > 0 ? t.box.height * sy : 0);
    constexpr int kLine = Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignTop;
    const double room = std::min(t.room, printableRight) * sx;
    const FittedText fit = fitText(font, t.text, t.align, r.x(), r.width(), room, *painter.device());
    if (fit.asDesigned) {
      painter.setFont(font);
      painter.drawText(r, kLine | (ownWidth ? Qt::AlignLeft : alignment(t.align)), t.text);
    } else {
      painter.setFont(fit.font);
      painter.drawText(QRectF(fit.left, r.y(), 0, r.height()), kLine | Qt::AlignLeft, fit.text);
    }
  }
  painter.restore();
}

}  // namespace report
