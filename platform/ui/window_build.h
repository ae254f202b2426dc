#pragma once
// Builds a window's widgets and controls from its layout: the top widget and client
// area, each control with its state and widget, the menu bar, toolbar strip and status
// bar, the MDI child's place in the frame, and the designed size. Internal to Window.

#include <Qt>
#include <cstddef>
#include <memory>

#include "platform/ui/fonts.h"
#include "platform/ui/window_layout.h"

namespace ui {
class Window;
}

namespace ui::detail {

struct Control;
class ControlProperties;
class ControlTable;
class DialogGeometry;
class InputTranslator;
struct WindowWidgets;

// The window system's flags of the frame the layout gives a window (an MDI child's
// when `child`).
Qt::WindowFlags frameFlags(const WindowLayout& design, bool child);

// The window's font: the layout's, its empty parts taken from the standard dialog font.
Font windowFont(const WindowLayout& design);

class WindowBuilder {
 public:
  WindowBuilder(Window& window, WindowWidgets& widgets, ControlTable& controls, DialogGeometry& geometry,
                ControlProperties& properties, InputTranslator& input);
  // Throws std::invalid_argument for a control whose parent is not listed before it.
  void build();

 private:
  void buildClient();
  void buildControl(std::size_t index);
  std::unique_ptr<Control> newControl(std::size_t index) const;
  void attachMenuBar(Control& menuBar);
  void buildToolbarStrip(Control& toolbar);
  void buildStatusBar();
  void joinFrame();

  Window& window_;
  const WindowLayout& design_;
  WindowWidgets& widgets_;
  ControlTable& controls_;
  DialogGeometry& geometry_;
  ControlProperties& properties_;
  InputTranslator& input_;
};

}  // namespace ui::detail
