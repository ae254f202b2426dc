#include "platform/ui/window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <stdexcept>

#include "platform/ui/picture_store.h"
#include "platform/ui/window_parts.h"

namespace ui {

namespace detail {

std::map<int, Window*>& windows() {
  static std::map<int, Window*> all;
  return all;
}

Window*& frameWindow() {
  static Window* frame = nullptr;
  return frame;
}

QString utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }
QString folded(std::string_view use) {
  return QString::fromUtf8(use.data(), qsizetype(use.size())).trimmed().toCaseFolded();
}

}  // namespace detail

using detail::folded;
using detail::frameWindow;
using detail::utf8;

Window::~Window() {
  Impl& d = *impl_;
  detail::windows().erase(number_);
  if (frameWindow() == this) frameWindow() = nullptr;
  d.destroying = true;
  // The widgets go first: closing them may still emit signals (a spin box left by the
  // focus finishes its editing), which reach their control objects while those live.
  // An MDI child's widgets went with the frame when the frame was destroyed first.
  delete d.outer();
  for (auto& c : d.controls) c.reset();
}

// ---- Controls ----

Window::Control& Window::at(int control) {
  const auto it = impl_->byNumber.find(control);
  if (it == impl_->byNumber.end()) throw std::out_of_range("no control " + std::to_string(control));
  return *it->second;
}
const Window::Control& Window::at(int control) const { return const_cast<Window*>(this)->at(control); }

int Window::control(std::string_view use) const { return impl_->byUse.value(folded(use), 0); }
bool Window::has(int control) const { return impl_->byNumber.count(control) > 0; }
std::vector<int> Window::controls() const {
  std::vector<int> numbers;
  for (const auto& c : impl_->controls) numbers.push_back(c->number);
  return numbers;
}
ControlKind Window::kindOf(int control) const { return at(control).design->kind; }
int Window::parentOf(int control) const {
  const Control* p = at(control).parent;
  return p ? p->number : 0;
}
bool Window::inToolbar(int control) const { return at(control).inToolbar; }
QWidget* Window::widget(int control) const { return at(control).widget(); }

// ---- The window ----

void Window::open() {
  Impl& d = *impl_;
  display();
  QWidget* outer = d.outer();
  // A maximized window keeps its place: moving it would take it out of that state.
  const bool maximized = outer->windowState() & Qt::WindowMaximized;
  if (!maximized && (design_.flags & wflag::Center)) {
    // Centred in the frame's client area or on the screen; a window larger than that
    // starts at its top left corner (the frame's client area then scrolls to the rest).
    const QRect area = d.sub ? d.sub->mdiArea()->viewport()->rect() : outer->screen()->availableGeometry();
    const QSize free = (area.size() - outer->size()).expandedTo({0, 0});
    outer->move(area.topLeft() + QPoint(free.width() / 2, free.height() / 2));
  } else if (!maximized) {
    setPosition({design_.at.x, design_.at.y});
  }
  outer->show();
  if (d.sub) d.sub->mdiArea()->setActiveSubWindow(d.sub);
  opened_ = true;
  post(EventKind::OpenWindow);
}

QString Window::caption() const { return impl_->top->windowTitle(); }
void Window::setCaption(const QString& caption) { impl_->top->setWindowTitle(caption); }

// A window without a status bar of its own shows its messages in the frame's.
QLabel* Window::statusZone(int zone) const {
  QLabel* label = impl_->zone(zone);
  if (!label && frameWindow() && frameWindow() != this) label = frameWindow()->impl_->zone(zone);
  return label;
}

void Window::setStatus(const QString& text, int zone) {
  if (QLabel* label = statusZone(zone)) label->setText(text);
}

QString Window::status(int zone) const {
  const QLabel* label = statusZone(zone);
  return label ? label->text() : QString();
}

void Window::activated(bool on) {
  post(on ? EventKind::GainFocus : EventKind::LoseFocus);
  if (on && *design_.msg) setStatus(utf8(design_.msg));
}

void Window::setWallpaper(const QString& name, bool tiled) {
  detail::ClientArea* client = impl_->paintedClient;
  if (!client) return;
  client->wallpaperName = name;
  client->wallpaper = name.isEmpty() ? QPixmap() : pictures().pixmap(name);
  client->tiled = tiled;
  client->update();
}

QString Window::wallpaper() const { return impl_->paintedClient ? impl_->paintedClient->wallpaperName : QString(); }

std::int32_t Window::color() const { return impl_->paintedClient ? toColorRef(impl_->paintedClient->color) : kNoColor; }

void Window::setColor(std::int32_t colorref) {
  if (!impl_->paintedClient) return;
  impl_->paintedClient->color = toQColor(colorref);
  impl_->paintedClient->update();
}

void Window::setTimer(int hundredths) {
  Impl& d = *impl_;
  if (!d.timer) {
    d.timer = new QTimer(d.top);
    QObject::connect(d.timer, &QTimer::timeout, d.timer, [this] { post(EventKind::Timer); });
  }
  if (hundredths > 0)
    d.timer->start(hundredths * 10);
  else
    d.timer->stop();
}

// ---- The process's windows ----

Window* Window::find(int number) {
  const auto it = detail::windows().find(number);
  return it == detail::windows().end() ? nullptr : it->second;
}

std::vector<Window*> Window::all() {
  std::vector<Window*> windows;
  for (const auto& [n, w] : detail::windows()) windows.push_back(w);
  return windows;
}

Window* Window::appFrame() { return frameWindow(); }

Window* Window::active() {
  QWidget* top = QApplication::activeWindow();
  if (!top) return nullptr;
  for (Window* w : all())
    if (!w->impl_->sub && w->impl_->top == top) {
      if (w->impl_->mdi)
        if (QMdiSubWindow* s = w->impl_->mdi->activeSubWindow())
          for (Window* child : all())
            if (child->impl_->sub == s) return child;
      return w;
    }
  return nullptr;
}

QWidget* Window::host() const { return impl_->outer(); }
QMdiArea* Window::mdiArea() const { return impl_->mdi; }

}  // namespace ui
