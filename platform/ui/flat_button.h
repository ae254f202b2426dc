#pragma once
// A flat button, as toolbars and the icon buttons of the windows have: no edge of its
// own until the mouse is on it, and a dark dotted frame round it while it has the
// keyboard, so that a keyboard user sees where the focus is (the style's own mark over
// a small icon is too faint to find).

#include <QToolButton>

namespace ui::detail {

class FlatButton final : public QToolButton {
 public:
  explicit FlatButton(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui::detail
