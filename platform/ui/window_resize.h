#pragma once
// Repositions a window's controls when the window is resized. Each control keeps its
// design rectangle; on every resize its place and size are computed anew from that
// rectangle and the window's size against its design size, by a position strategy
// and a size strategy per axis.

#include <QSize>
#include <map>

#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"

namespace ui {

// The strategies of the whole window: Resize scales positions and sizes with the
// window, Spread spreads the controls (positions scale, sizes stay), Surface keeps
// each control at the window edges it is nearest to, at its size.
enum class AppStrategy { Resize = 0, Spread = 1, Surface = 2 };

// Where a control's near edge goes along one axis.
enum class Anchor {
  Proportional,  // in proportion to the window's size
  Near,          // a fixed distance from the window's left or top edge
  Far,           // its far edge a fixed distance from the window's right or bottom edge
  Nearest,       // Near or Far, whichever edge it is nearer to in the design
};
// How a control's size follows along one axis.
enum class Stretch {
  Proportional,  // in proportion to the window's size
  Fixed,         // as designed
  Follow,        // grows and shrinks with the window, keeping its distance to the far edge
};

struct ResizeStrategy {
  Anchor x = Anchor::Proportional, y = Anchor::Proportional;
  Stretch width = Stretch::Proportional, height = Stretch::Proportional;
};

class WindowResizeClass : public WindowComponent {
 public:
  // Takes the window's design size and its controls' design rectangles; with the
  // flags, the design size becomes the window's minimum or maximum size.
  void Init(Window& window, AppStrategy appStrategy = AppStrategy::Resize, bool setWindowMinSize = false,
            bool setWindowMaxSize = false);
  // Controls inside a group, option, sheet or tab without a strategy of their own
  // keep their place and size relative to that container.
  void SetParentDefaults();
  void SetStrategy(int control, ResizeStrategy strategy);
  // Places every control for the window's current size.
  void Resize();
  // Places the controls again (after the window took a restored size, and whenever
  // the window manager resets its components).
  void Reset(bool /*force*/ = false) override { Resize(); }

  services::Level TakeEvent(const Event& event) override;
  void Kill() override { window_ = nullptr; }

 private:
  struct Design {
    Rect rect;
    int container = 0;  // follows this control (parent defaults)
  };
  Rect place(int control, QSize now, std::map<int, Rect>& placed) const;

  Window* window_ = nullptr;
  QSize design_;
  ResizeStrategy default_;
  std::map<int, Design> designs_;
  std::map<int, ResizeStrategy> strategies_;
};

}  // namespace ui
