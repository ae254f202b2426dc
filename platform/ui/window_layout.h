#pragma once
// Declarative window structures. The layouts fill these as constant tables, one per
// window; Window builds Qt widgets from them. Positions and sizes are dialog units of
// the window's font; texts are UTF-8; colours are COLORREF values 0x00BBGGRR, -1 for
// "the default colour".
//
// Controls are listed in layout order: that order numbers them (1, 2, ...), except the
// thirteen standard toolbar buttons, which keep their fixed numbers (toolbar_buttons.h)
// in every window. A control is looked up by its use name ("?FRM:NOMSV").

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

// A rectangle in dialog units; a width or height of 0 means "the control's natural size".
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Font style values: the weight in the low 11 bits plus the flags below.
namespace fontstyle {
inline constexpr int Normal = 400;
inline constexpr int Bold = 700;
inline constexpr int WeightMask = 0x7FF;
inline constexpr int Italic = 0x1000;
inline constexpr int Underline = 0x2000;
inline constexpr int Strikeout = 0x4000;
}  // namespace fontstyle

inline constexpr std::int32_t kNoColor = -1;

inline constexpr std::int32_t rgb(int red, int green, int blue) {
  return std::int32_t(red | (green << 8) | (blue << 16));
}

// A font; each empty part (nullptr face, size 0, style 0, colour -1, charset 0) is
// taken from the window's font.
struct FontLayout {
  const char* face = nullptr;
  int size = 0;  // points
  int style = 0;
  std::int32_t color = kNoColor;
  int charset = 0;
};

enum class ControlKind : std::uint8_t {
  Prompt,
  String,
  Entry,
  Spin,
  Check,
  Option,  // a group of radio buttons sharing one use variable
  Radio,
  List,   // with drop > 0: a drop list
  Combo,  // with drop > 0: a drop combo
  Sheet,
  Tab,
  Group,
  Region,
  Image,
  Button,
  Progress,
  TextBox,
  MenuBar,
  Menu,
  Item,
  Separator,
  Toolbar,
};

// Flags of a control.
namespace flag {
inline constexpr unsigned Hide = 1u << 0;
inline constexpr unsigned Disable = 1u << 1;
inline constexpr unsigned Transparent = 1u << 2;
inline constexpr unsigned ReadOnly = 1u << 3;
inline constexpr unsigned Skip = 1u << 4;       // not reached by the Tab key
inline constexpr unsigned Req = 1u << 5;        // an entry that must not be left blank
inline constexpr unsigned Immediate = 1u << 6;  // reports NewSelection while it changes (an entry: every key and click)
inline constexpr unsigned Flat = 1u << 7;
inline constexpr unsigned Default = 1u << 8;   // the window's default button (Enter)
inline constexpr unsigned Boxed = 1u << 9;     // a group drawn with its box
inline constexpr unsigned Right = 1u << 10;    // text aligned right
inline constexpr unsigned Center = 1u << 11;   // text centred
inline constexpr unsigned Checked = 1u << 12;  // a check menu item
inline constexpr unsigned Across = 1u << 13;   // a spin box whose arrows point left and right
}  // namespace flag

// What the platform does by itself when a control is accepted and no handler answered
// the event with 5.
enum class StdAction : std::uint8_t { None, Close, Cut, Copy, Paste };

// Bevel of a region: outer and inner edge (positive raised, negative sunken, 0 none).
struct Bevel {
  int outer = 0, inner = 0;
};

struct ControlLayout {
  ControlKind kind = ControlKind::String;
  const char* use = "";  // use name, "?FRM:NOMSV"; empty when code never names it
  Rect at{};
  const char* text = "";    // caption, prompt, button or item text, group or tab title
  const char* parent = "";  // use name of the sheet, tab, group, option, menu or toolbar
  FontLayout font{};
  std::int32_t color = kNoColor;  // background
  const char* picture = "";       // display picture of the use variable ("@n_8b")
  const char* tip = "";
  const char* msg = "";                          // status-bar text while the control has the focus
  const char* icon = "";                         // icon or image file name
  const char* from = "";                         // items of a list or combo, separated by '|'
  int drop = 0;                                  // lines of a drop list or combo; 0: not a drop-down
  double rangeLow = 0, rangeHigh = 0, step = 1;  // spin boxes and progress bars; a spin box
                                                 // with both 0 takes what its picture can show
  unsigned flags = 0;
  int angle = 0;  // rotated text: 90 or 270 degrees
  Bevel bevel{};
  StdAction std = StdAction::None;
  const char* value = "";  // a radio button's value; a check box's true value
};

// Whether one of the controls has the use name, written as in the table (for the
// names the code checks when it compiles, use_name.h).
constexpr bool hasUse(std::span<const ControlLayout> controls, std::string_view use) {
  for (const ControlLayout& c : controls)
    if (use == c.use) return true;
  return false;
}

enum class WindowKind : std::uint8_t { AppFrame, MdiChild, Plain };

// Window flags. A window has a title bar; a system menu (and with it the close box)
// and a maximize button only where its flags say; no window has a minimize button.
namespace wflag {
inline constexpr unsigned Center = 1u << 0;
inline constexpr unsigned Resizable = 1u << 1;
inline constexpr unsigned Maximize = 1u << 2;  // has a maximize button
inline constexpr unsigned SystemMenu = 1u << 3;
inline constexpr unsigned Maximized = 1u << 4;  // opens maximized
inline constexpr unsigned Tiled = 1u << 5;      // the wallpaper is tiled
}  // namespace wflag

struct WindowLayout {
  WindowKind kind = WindowKind::Plain;
  const char* caption = "";
  Rect at{};
  FontLayout font{};
  std::int32_t color = kNoColor;
  unsigned flags = 0;
  const char* icon = "";
  const char* wallpaper = "";
  const char* msg = "";                   // status-bar text of the window
  std::span<const int> statusZones = {};  // widths in dialog units, -1 stretches
  std::span<const ControlLayout> controls = {};
};

}  // namespace ui
