#include "platform/ui/spin_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSpinBox>
#include <algorithm>

#include "platform/ui/fitted_text.h"

namespace ui::detail {

SpinBox::SpinBox(QWidget* parent) : QDoubleSpinBox(parent), edit_(new LineEdit(this)) { setLineEdit(edit_); }

void SpinBox::setAllowed(double low, double high) {
  low_ = low;
  high_ = high;
  setRange(low, high);
}

// The range the box holds stretches to take the value; the user's steps and typing
// keep to the allowed one.
void SpinBox::showValue(double value, int decimals) {
  setDecimals(decimals);
  setRange(std::min(low_, value), std::max(high_, value));
  setValue(value);
}

int SpinBox::heightForText() const {
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  const QRect field = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
  return edit_->heightForText() + height() - field.height();
}

// From a value outside the allowed range, a step either way goes to its nearer end.
void SpinBox::stepBy(int steps) {
  const bool wasOutside = outside(value());
  setRange(low_, high_);
  if (!wasOutside) QDoubleSpinBox::stepBy(steps);
}

QAbstractSpinBox::StepEnabled SpinBox::stepEnabled() const {
  if (outside(value())) return StepUpEnabled | StepDownEnabled;
  return QDoubleSpinBox::stepEnabled();
}

// A typed value outside the allowed range is not taken: leaving the box brings back
// the value it showed.
QValidator::State SpinBox::validate(QString& text, int& pos) const {
  const QValidator::State state = QDoubleSpinBox::validate(text, pos);
  return state == QValidator::Acceptable && outside(valueFromText(text)) ? QValidator::Intermediate : state;
}

void AcrossSpinBox::paintEvent(QPaintEvent* event) {
  SpinBox::paintEvent(event);
  const Buttons b = buttons();
  if (b.all.isEmpty()) return;
  QPainter p(this);
  QStyleOption face;
  face.initFrom(this);
  p.fillRect(b.all, palette().button());
  for (const auto& [half, arrow] :
       {std::pair{b.left, QStyle::PE_IndicatorArrowLeft}, std::pair{b.right, QStyle::PE_IndicatorArrowRight}}) {
    face.rect = half;
    style()->drawPrimitive(arrow, &face, &p, this);
  }
}

void AcrossSpinBox::mousePressEvent(QMouseEvent* event) { SpinBox::mousePressEvent(moved(event).get()); }
void AcrossSpinBox::mouseMoveEvent(QMouseEvent* event) { SpinBox::mouseMoveEvent(moved(event).get()); }
void AcrossSpinBox::mouseReleaseEvent(QMouseEvent* event) { SpinBox::mouseReleaseEvent(moved(event).get()); }

AcrossSpinBox::Buttons AcrossSpinBox::buttons() const {
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  Buttons b;
  b.up = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
  b.down = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, this);
  b.all = b.up.united(b.down);
  b.left = QRect(b.all.left(), b.all.top(), b.all.width() / 2, b.all.height());
  b.right = QRect(b.left.right() + 1, b.all.top(), b.all.width() - b.left.width(), b.all.height());
  return b;
}

std::unique_ptr<QMouseEvent> AcrossSpinBox::moved(QMouseEvent* event) const {
  const Buttons b = buttons();
  QPointF at = event->position();
  if (b.left.contains(at.toPoint()))
    at = b.down.center();
  else if (b.right.contains(at.toPoint()))
    at = b.up.center();
  return std::make_unique<QMouseEvent>(event->type(), at, event->scenePosition(), event->globalPosition(),
                                       event->button(), event->buttons(), event->modifiers());
}

}  // namespace ui::detail
