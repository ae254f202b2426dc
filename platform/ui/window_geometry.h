#pragma once
// A window's place and size in dialog units of its font: the client area's size, the
// position of the outer frame, the limits of resizing, the maximized and minimized
// states, and the pixel rectangles of the controls. Internal to Window.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <utility>

#include "platform/ui/fonts.h"

namespace ui::detail {

struct Control;
struct WindowWidgets;

class DialogGeometry {
 public:
  DialogGeometry(WindowWidgets& widgets, const Font& font, bool resizable);

  const Font& font() const { return font_; }
  const DialogUnits& units() const { return units_; }
  QSize toPixels(QSize size) const;
  bool resizable() const { return resizable_; }

  // Shows the window where its layout puts it: centred in the frame's client area or on
  // the screen, else at `at`; a maximized window keeps its place.
  void placeOnOpen(bool centred, QPoint at);
  QPoint position() const;
  void setPosition(QPoint at);  // kept wholly in the room where the window fits
  QSize size() const;  // the client area's
  void setSize(QSize size);  // within the limits below
  void setMinSize(QSize size);  // an empty size: no limit
  void setMaxSize(QSize size);
  QSize largestSize() const;  // the client area's at which the whole window fits its room
  // A window of its own is made wide enough for the window manager to show `title` whole.
  void fitTitle(const QString& title);

  bool maximized() const;
  bool minimized() const;
  void setMaximized(bool on);
  void setMinimized(bool on);

  // Places the control's widget at its rectangle; a width or height of 0 takes the
  // widget's natural one.
  void place(const Control& control) const;

 private:
  // The sizes of the top widget and of the outer one for a client area of `px` pixels:
  // the menu, toolbar and status bars added, and a child window's own frame.
  std::pair<QSize, QSize> sizesFor(QSize px) const;
  // The room the outer widget must lie in, in pixels: the frame's client area for a
  // child (less a scroll bar where a window of `outer` pixels overflows it), the work
  // area of the screen for a window of its own.
  QRect roomFor(QSize outer) const;
  // What the window manager's frame adds around a window of its own: a title bar and
  // borders as window managers commonly draw them, or the manager's own where larger.
  QMargins managerFrame() const;
  void setPixelPosition(QPoint px);

  WindowWidgets& widgets_;
  Font font_;
  DialogUnits units_;
  bool resizable_;
};

}  // namespace ui::detail
