#include "platform/ui/window_controls.h"

#include <QWidget>
#include <stdexcept>
#include <string>

namespace ui::detail {

namespace {

QString folded(std::string_view use) {
  return QString::fromUtf8(use.data(), qsizetype(use.size())).trimmed().toCaseFolded();
}

}  // namespace

Control& ControlTable::add(std::unique_ptr<Control> control) {
  Control& c = *control;
  if (*c.design->use) byUse_.insert(folded(c.design->use), c.number);
  byNumber_[c.number] = &c;
  inOrder_.push_back(std::move(control));
  return c;
}

void ControlTable::watch(QWidget* widget, int control, QObject* filter) {
  byWidget_.insert(widget, control);
  widget->installEventFilter(filter);
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    byWidget_.insert(child, control);
    child->installEventFilter(filter);
  }
}

Control& ControlTable::at(int control) const {
  if (Control* c = find(control)) return *c;
  throw std::out_of_range("no control " + std::to_string(control));
}

Control* ControlTable::find(int control) const {
  const auto it = byNumber_.find(control);
  return it == byNumber_.end() ? nullptr : it->second;
}

int ControlTable::number(std::string_view use) const { return byUse_.value(folded(use), 0); }

int ControlTable::ofWidget(const QObject* widget) const { return byWidget_.value(widget, 0); }

}  // namespace ui::detail
