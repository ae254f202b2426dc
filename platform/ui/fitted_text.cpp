#include "platform/ui/fitted_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyleOptionFrame>
#include <algorithm>

namespace ui::detail {

namespace {

// Room QLineEdit keeps between its contents and its text, on each side.
constexpr int kMarginAcross = 2;
constexpr int kMarginUpright = 1;

}  // namespace

QFont fittedFont(const QFont& given, const QString& text, int room) {
  QFont font = given;
  const qreal smallest = given.pointSizeF() / 2;
  while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() - 0.5 >= smallest)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  return font;
}

int titleBarWidth(const QString& title) {
  if (title.isEmpty()) return 0;
  QFont font = QApplication::font();
  font.setBold(true);
  const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // The title in a bold font a quarter wider than ours; the icon and three buttons.
  return QFontMetrics(font).horizontalAdvance(title) * 5 / 4 + 5 * bar;
}

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent), given_(font()) {
  connect(this, &QLineEdit::textChanged, this, &LineEdit::fit);
  // The caret the user moves; what moves it while the focus is elsewhere (the text
  // shown anew once the focus has left) is not the user's.
  const auto keepCaret = [this] {
    if (!hasFocus()) return;
    leftText_ = text();
    leftCaret_ = cursorPosition();
  };
  connect(this, &QLineEdit::textChanged, this, keepCaret);
  connect(this, &QLineEdit::cursorPositionChanged, this, keepCaret);
}

void LineEdit::setShrinksToFit(bool on) {
  shrinks_ = on;
  fit();
}

int LineEdit::heightForText() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const int frameAbove = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).top();
  const QFontMetrics metrics(given_);
  // The text stands on the entry's bottom edge less its descent (fit below).
  return frameAbove + metrics.descent() - metrics.tightBoundingRect(QStringLiteral("Жйёру")).top();
}

void LineEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange && !fitting_) {
    given_ = font();
    fit();
  }
  QLineEdit::changeEvent(event);
}

void LineEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  fit();
}

void LineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if ((reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason) && leftCaret_ >= 0 &&
      text() == leftText_ && !hasSelectedText())
    setCursorPosition(leftCaret_);
  fit();
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  fit();
}

void LineEdit::fit() {
  if (fitting_) return;
  fitting_ = true;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  // The whole text, where it is a number and nobody types in it.
  const QFont font =
      shrinks_ && !hasFocus() ? fittedFont(given_, text(), contents.width() - 2 * kMarginAcross) : given_;
  if (font != this->font()) setFont(font);
  // A font taller than the entry: the baseline leaves its descent at the entry's bottom
  // edge (over the frame where there is one), and the text gives up the room above.
  // QLineEdit puts a bottom-aligned line of the text's own height a margin above the
  // bottom of the room the text margins leave it.
  const QFontMetrics metrics(font);
  const bool low = contents.height() < metrics.height() + 2 * kMarginUpright;
  const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
  setAlignment(across | (low ? Qt::AlignBottom : Qt::AlignVCenter));
  const int frameBelow = height() - contents.bottom() - 1;
  const int lineHeight = std::max(metrics.boundingRect(text()).height(), metrics.height());
  setTextMargins(0, 0, 0, low ? -(frameBelow + kMarginUpright + lineHeight - metrics.height()) : 0);
  fitting_ = false;
}

}  // namespace ui::detail
