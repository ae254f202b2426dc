#pragma once
// A window built from its declarative structure: Qt widgets placed in dialog units,
// controls numbered in layout order and found by use name, use variables, numbered
// properties, alert keys, and the program events that Qt input raises. Every event
// is posted to the queue of the program thread that built the window; the window's
// event loop (WindowManager::Ask) takes them with nextEvent.
//
// A window called on a thread that already shows one is modal for that thread's
// other windows: while its loop runs they take no input, and events posted to them
// wait in their own queue until their loop runs again.
//
// The window is the face of a few parts, each with its state in a file of its own:
// its Qt widgets (window_widgets), its controls (window_controls), property access
// (window_properties), the keyboard focus (window_focus), place and size in dialog
// units (window_geometry), Qt input turned into events (window_input) and its share of
// the thread's event queue (window_events). window_build makes the widgets and controls
// from the layout; window_loop holds what the platform does in the window's event loop.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/event.h"
#include "platform/ui/fonts.h"
#include "platform/ui/keyboard_place.h"
#include "platform/ui/variable.h"
#include "platform/ui/window_layout.h"

class QLabel;
class QMdiArea;
class QWidget;

namespace ui::detail {
class ControlFocus;
class ControlProperties;
class ControlTable;
class DialogGeometry;
class EventQueue;
class InputTranslator;
struct WindowWidgets;
}  // namespace ui::detail

namespace ui {

// Numbered properties of controls.
enum class Prop : std::uint8_t {
  Text,       // caption; an entry's contents; an image's picture name (textual)
  Tip,        // textual
  Color,      // background COLORREF, -1 the default
  FontStyle,  // weight + italic/underline/strike-out flags
  FontColor,
  FontSize,
  Hide,
  Disable,
  Req,
  ReadOnly,
  Skip,
  Type,  // the kind's number (typeOf)
  Drop,
  Selected,  // 1-based choice of a sheet, list or option; a progress bar's value
  RangeLow,  // progress bars
  RangeHigh,
  XPos,  // dialog units
  YPos,
  Width,
  Height,
};

// The Type property of a kind: 8 entry, 16 spin, 21 radio, 12 check, 15 combo,
// 14 list, 34 drop combo, 33 drop list, 17 text box, and so on.
int typeOf(ControlKind kind, int drop);

class Window {
 public:
  // Builds the widgets on the calling program thread, which then owns the window.
  // Throws std::invalid_argument for a structure that names an unknown parent.
  explicit Window(const WindowLayout& design);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int number() const { return number_; }  // unique in the process, never 0
  int threadNumber() const { return thread_; }
  WindowKind kind() const { return design_.kind; }
  const WindowLayout& design() const { return design_; }

  // ---- Controls ----
  int control(std::string_view use) const;  // the number of a use name; 0 when none
  bool has(int control) const;
  std::vector<int> controls() const;  // in layout order
  ControlKind kindOf(int control) const;
  int parentOf(int control) const;     // 0: the window itself
  bool inToolbar(int control) const;   // placed in the toolbar strip
  QWidget* widget(int control) const;  // nullptr for menus, items and tabs

  void bind(int control, Var var);
  const Var& variable(int control) const;

  std::int32_t get(int control, Prop property) const;
  void set(int control, Prop property, std::int32_t value);
  QString text(int control, Prop property = Prop::Text) const;
  void setText(int control, const QString& text, Prop property = Prop::Text);
  Font font(int control) const;
  void setFont(int control, const Font& font);

  // Shows use variables in their controls (0: every control).
  void display(int control = 0);
  // Takes edited values back into the use variables (0: every control). Returns 0, or
  // the first control whose text is no value of its picture (its variable unchanged).
  int update(int control = 0);
  void select(int control);  // gives the control the focus
  int focus() const;         // the control with the focus; 0 none
  // Whether the control takes the focus from the keyboard (shown, enabled, not skipped).
  bool takesFocus(int control) const;
  // Escape presses this button, as a click does (0: Escape presses nothing). An open drop
  // list takes Escape to close itself, and a disabled or hidden button is not pressed.
  void setEscapeButton(int control);

  // ---- The window ----
  void open();  // shows it, makes it the active window and posts OpenWindow
  // Where the keyboard was when a window of its own (not a child of the frame) opened:
  // the window that opened it, which takes the keyboard back when it goes.
  const KeyboardPlace& opener() const { return opener_; }
  // Makes it the active window (a child of the frame: the frame's active child); keys
  // typed meanwhile wait for it.
  void activate();
  bool isOpen() const { return opened_; }
  QString caption() const;
  void setCaption(const QString& caption);
  void setStatus(const QString& text, int zone = 1);
  QString status(int zone = 1) const;
  void setWallpaper(const QString& name, bool tiled);
  QString wallpaper() const;
  std::int32_t color() const;
  void setColor(std::int32_t colorref);
  void setTimer(int hundredths);  // 0 stops it

  // Alert keys of the window (control 0) or of one control.
  void alert(int key, int control = 0);
  void unalert(int key, int control = 0);
  bool alerted(int key, int control = 0) const;

  // Geometry in dialog units; the size is the client area's.
  bool resizable() const;
  bool maximized() const;
  bool minimized() const;
  void setMaximized(bool on);
  void setMinimized(bool on);
  // The place keeps the whole window in its room where it fits: the work area of its
  // screen, or the frame's client area for a child of the frame.
  QPoint position() const;
  void setPosition(QPoint at);
  // The size never goes below the smallest nor above the largest the window was given.
  QSize size() const;
  void setSize(QSize size);
  void setMinSize(QSize size);  // an empty size: no limit
  void setMaxSize(QSize size);
  const DialogUnits& units() const;
  QSize toPixels(QSize size) const;  // a size in dialog units, in pixels
  // The largest size at which the whole window fits its room.
  QSize largestSize() const;

  // ---- Events ----
  // Posts an event of this window to its thread.
  void post(EventKind kind, int control = 0, int key = 0) const;
  // The next event for this window's loop; waits for one. Events of the thread's
  // other windows are kept for their own loops; those of closed windows are dropped.
  std::unique_ptr<Event> nextEvent();
  // Handlers registered for this window's events of one kind (a help object's key
  // handler): when the loop takes such an event, each runs in the order of
  // registration before the loop handles the event. Returns the handler's id (never 0).
  using EventHandler = std::function<void(const Event&)>;
  int registerHandler(EventKind kind, EventHandler handler);
  void unregisterHandler(int id);
  // The platform's own action for an event that no handler answered Handled. Returns
  // true when it closes the loop (a close of the window). A value refused (Rejected)
  // keeps the keyboard in its control, its text selected, and the status bar says what
  // the control takes.
  bool takeDefault(const Event& event);
  // Takes every edited value back; false when a text is no value of its control's
  // picture: Rejected is posted for that control and nothing further is taken.
  bool takeEdited();
  // The validation pass: takes every edited value back and checks the required
  // entries; selects the first one left blank (false), else posts Completed (true).
  bool validate();
  // Input to the thread's other windows stops while this window's loop runs. When the
  // loop ends with the keyboard in this window, or in the window it gives it back to,
  // that window is the active one again with its focus where it was: the window it was
  // called from, or for the first window of a thread, the window that opened it.
  class ModalScope {
   public:
    explicit ModalScope(Window& window);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    int window_;
    std::vector<int> blocked_;  // in the order they were built
    KeyboardPlace back_;        // where the keyboard goes back to
  };

  // ---- The process's windows ----
  static Window* find(int number);
  static std::vector<Window*> all();
  static Window* appFrame();  // the application frame, when one is open
  static Window* active();    // the active window (an MDI child inside the frame)
  QWidget* host() const;      // the top-level widget, or the MDI child's widget
  QMdiArea* mdiArea() const;  // the application frame's MDI area

 private:
  QLabel* statusZone(int zone) const;
  bool closeChildren();
  // Deletes the widgets, then the controls they signal to.
  void destroyWidgets();

  WindowLayout design_;
  int number_;
  int thread_;
  bool opened_ = false;
  KeyboardPlace opener_;
  std::unique_ptr<detail::WindowWidgets> widgets_;
  std::unique_ptr<detail::DialogGeometry> geometry_;
  std::unique_ptr<detail::ControlTable> controls_;
  std::unique_ptr<detail::ControlProperties> properties_;
  std::unique_ptr<detail::ControlFocus> focus_;
  std::unique_ptr<detail::InputTranslator> input_;
  std::unique_ptr<detail::EventQueue> events_;
};

}  // namespace ui
