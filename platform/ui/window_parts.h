#pragma once
// The parts of a window shared by the files that implement it: its controls, its
// widgets and the filter that turns their Qt input into program events. Only the
// window's own files include this header.

#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>
#include <set>

#include "platform/ui/control_widgets.h"
#include "platform/ui/window.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace ui {

namespace detail {

// The process's windows by number, and the application frame when one is open.
std::map<int, Window*>& windows();
Window*& frameWindow();

QString utf8(const char* s);
QString folded(std::string_view use);  // a use name as it is looked up

// The client area: the window's background colour and its wallpaper under the controls.
class ClientArea final : public QWidget {
 public:
  using QWidget::QWidget;
  QColor color;
  QPixmap wallpaper;
  QString wallpaperName;
  bool tiled = true;
  QSize designed;  // the size the window asks for, in pixels; the layouts around it add theirs

  QSize sizeHint() const override { return designed; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (color.isValid()) p.fillRect(rect(), color);
    if (wallpaper.isNull()) return;
    if (tiled)
      p.drawTiledPixmap(rect(), wallpaper);
    else
      p.drawPixmap(rect(), wallpaper);
  }
};

}  // namespace detail

struct Window::Control {
  int number = 0;
  const ControlLayout* design = nullptr;
  Control* parent = nullptr;
  bool inToolbar = false;
  Rect rect;
  QString tip;
  Font font;
  std::int32_t color = kNoColor;
  bool hidden = false, disabled = false, req = false, readOnly = false, skip = false;
  int drop = 0;
  Var var;
  std::optional<core::Picture> picture;
  std::set<int> alerts;
  Qt::FocusPolicy focusPolicy = Qt::NoFocus;  // as built, for Skip
  std::unique_ptr<detail::ControlWidget> w;

  QWidget* widget() const { return w->widget(); }
};

// Turns Qt input on the window's widgets into program events.
class WindowEventFilter final : public QObject {
 public:
  explicit WindowEventFilter(Window& window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool focusIn(int control, const QFocusEvent& event);
  bool focusOut(int control, const QFocusEvent& event);
  bool keyPress(int control, const QKeyEvent& event);
  bool mousePress(int control, const QMouseEvent& event);
  bool outerEvent(QEvent* event);        // close, activation, state, size and place of the window
  bool alertKey(int control, int code);  // posts AlertKey for an alert of the control or window

  Window& window_;
};

class Window::Impl {
 public:
  QPointer<QWidget> top;        // QMainWindow, or the window's own widget
  QPointer<QMdiSubWindow> sub;  // an MDI child's frame inside the application frame
  QMdiArea* mdi = nullptr;      // the application frame's MDI area
  QWidget* client = nullptr;    // where the controls are placed
  detail::ClientArea* paintedClient = nullptr;
  QWidget* strip = nullptr;    // the toolbar strip
  std::vector<QLabel*> zones;  // status-bar zones
  QTimer* timer = nullptr;
  Font font;
  std::optional<DialogUnits> units;
  std::vector<std::unique_ptr<Control>> controls;  // layout order
  std::map<int, Control*> byNumber;
  QHash<QString, int> byUse;            // case-folded use name
  QHash<const QObject*, int> byWidget;  // widgets and their parts
  std::set<int> alerts;                 // window alert keys
  std::unique_ptr<WindowEventFilter> filter;
  int focused = 0;  // the control whose focus-in was last reported
  int lastKey = 0;  // the code of the last key or click on the window (0: a key without one)
  int quiet = 0;    // > 0 while the program itself changes a control
  int defaultButton = 0;
  bool destroying = false;
  bool active = false;

  QWidget* outer() const { return sub ? static_cast<QWidget*>(sub.data()) : top.data(); }
  // The sizes of the top widget and of the outer one for a client area of `px` pixels:
  // the menu, toolbar and status bars added, and a child window's own frame.
  std::pair<QSize, QSize> sizesFor(QSize px) const;
  void watch(QWidget* w, int control, QObject* filterObject) {
    byWidget.insert(w, control);
    w->installEventFilter(filterObject);
    for (QWidget* child : w->findChildren<QWidget*>()) {
      byWidget.insert(child, control);
      child->installEventFilter(filterObject);
    }
  }
  QLabel* zone(int n) const {
    if (n >= 1 && n <= int(zones.size())) return zones[std::size_t(n - 1)];
    return nullptr;
  }
};

}  // namespace ui
