#include "platform/ui/flat_button.h"

#include <QPainter>

namespace ui::detail {

namespace {

constexpr int kMarkWidth = 2;  // pixels
const QColor kMarkColor(Qt::black);

}  // namespace

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) { setAutoRaise(true); }

void FlatButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QPen pen(kMarkColor, kMarkWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setDashPattern({1, 1});  // in pen widths: dots as long as the gaps between them
  painter.setPen(pen);
  // The pen is centred on the rectangle's edge: so the frame lies wholly inside the button.
  const int inset = kMarkWidth / 2;
  painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
}

}  // namespace ui::detail
