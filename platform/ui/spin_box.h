#pragma once
// The spin boxes of the windows: their text kept whole like an entry's (fitted_text.h),
// and any value they are given shown as it is, even one outside their range or with
// more decimals than they show, so that a spin box never shows other than its variable
// holds. The user steps and types within the range only: a step from a value outside
// it goes to the range's nearer end. Internal to Window.

#include <QDoubleSpinBox>
#include <memory>

class QMouseEvent;

namespace ui::detail {

class LineEdit;

class SpinBox : public QDoubleSpinBox {
 public:
  explicit SpinBox(QWidget* parent);
  // The values the user may step and type to.
  void setAllowed(double low, double high);
  // Shows `value` as it is, with `decimals` places.
  void showValue(double value, int decimals);
  // The least height at which its text shows whole: its entry's, and the frame round it.
  int heightForText() const;

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& text, int& pos) const override;

 private:
  bool outside(double value) const { return value < low_ || value > high_; }

  LineEdit* edit_;
  double low_ = 0, high_ = 99.99;  // QDoubleSpinBox's own range
};

// A spin box whose arrows point left and right: its two buttons share their place side
// by side, the left one stepping down and the right one up. The style still lays them
// out one above the other, so a press is passed on at the matching button's place.
class AcrossSpinBox final : public SpinBox {
 public:
  using SpinBox::SpinBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct Buttons {
    QRect all, left, right, up, down;
  };
  Buttons buttons() const;
  // The event at the place of the button the user pressed, as the style lays it out.
  std::unique_ptr<QMouseEvent> moved(QMouseEvent* event) const;
};

}  // namespace ui::detail
