#pragma once
// The controls of a window: each one's layout, place among the others, property values,
// use variable, alert keys and widget; and the table that keeps them in layout order and
// finds them by number, use name or widget. Internal to Window.

#include <QHash>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ui/control_widgets.h"
#include "platform/ui/fonts.h"

class QObject;
class QWidget;

namespace ui::detail {

struct Control {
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
  std::unique_ptr<ControlWidget> w;

  QWidget* widget() const { return w->widget(); }
  ControlKind kind() const { return design->kind; }
};

class ControlTable {
 public:
  // Takes a new control, the last in layout order, and indexes its number and use name.
  Control& add(std::unique_ptr<Control> control);
  // The control's widget and its parts report their events as the control's, through `filter`.
  void watch(QWidget* widget, int control, QObject* filter);
  // Destroys the controls' widget objects (the window's widgets are gone by then).
  void clear() { inOrder_.clear(); }

  const std::vector<std::unique_ptr<Control>>& inOrder() const { return inOrder_; }
  Control& at(int control) const;  // throws std::out_of_range for an unknown number
  Control* find(int control) const;
  int number(std::string_view use) const;     // 0 when no control has the use name
  int ofWidget(const QObject* widget) const;  // 0 when the widget is no control's

 private:
  std::vector<std::unique_ptr<Control>> inOrder_;
  std::map<int, Control*> byNumber_;
  QHash<QString, int> byUse_;            // case-folded use name
  QHash<const QObject*, int> byWidget_;  // widgets and their parts
};

}  // namespace ui::detail
