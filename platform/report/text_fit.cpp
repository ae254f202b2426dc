#include "platform/report/text_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Half a dot of the device: a text that much past its room still fits.
constexpr double kSlack = 0.5;

double widthOf(const QFont& font, const QString& text, const QPaintDevice& device) {
  return QFontMetricsF(font, &device).horizontalAdvance(text);
}

// Where the box's alignment puts a text `width` wide.
double alignedLeft(Align align, double left, double boxWidth, double width) {
  if (boxWidth <= 0) return left;  // a box of the text's own width
  switch (align) {
    case Align::Center: return left + (boxWidth - width) / 2;
    case Align::Right: return left + boxWidth - width;
    case Align::Left: break;
  }
  return left;
}

// The most characters of `text` from its start that take no more than `room`, never
// half of a pair of surrogates.
QString cut(const QString& text, const QFont& font, double room, const QPaintDevice& device) {
  qsizetype fits = 0, over = text.size();
  while (over - fits > 1) {
    const qsizetype middle = (fits + over) / 2;
    (widthOf(font, text.left(middle), device) <= room + kSlack ? fits : over) = middle;
  }
  if (fits > 0 && text[fits - 1].isHighSurrogate()) --fits;
  return text.left(fits);
}

}  // namespace

FittedText fitText(const QFont& font, const QString& text, Align align, double left, double width, double room,
                   const QPaintDevice& device) {
  const double natural = widthOf(font, text, device);
  const double start = alignedLeft(align, left, width, natural);
  if (natural <= kSlack || (start >= left - kSlack && start + natural <= room + kSlack)) return {};
  FittedText fitted{false, font, text, left};
  const double space = std::max(0.0, room - left);
  int stretch = std::clamp(int(std::floor(100 * space / natural)), kMinimumStretch, 100);
  double drawn = natural;
  for (;; --stretch) {
    if (stretch < 100) fitted.font.setStretch(stretch);
    drawn = widthOf(fitted.font, text, device);
    if (drawn <= space + kSlack || stretch == kMinimumStretch) break;
  }
  if (drawn > space + kSlack) {
    fitted.text = cut(text, fitted.font, space, device);
    drawn = widthOf(fitted.font, fitted.text, device);
  }
  fitted.left = alignedLeft(align, left, width > 0 ? space : 0, drawn);
  return fitted;
}

}  // namespace report
