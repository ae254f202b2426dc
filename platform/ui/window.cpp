#include "platform/ui/window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>

#include "platform/ui/picture_store.h"
#include "platform/ui/tips.h"
#include "platform/ui/type_ahead.h"
#include "platform/ui/window_build.h"
#include "platform/ui/window_controls.h"
#include "platform/ui/window_events.h"
#include "platform/ui/window_focus.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_input.h"
#include "platform/ui/window_properties.h"
#include "platform/ui/window_widgets.h"

namespace ui {

namespace {

// The process's windows by number, and the application frame when one is open.
std::map<int, Window*>& windows() {
  static std::map<int, Window*> all;
  return all;
}

Window*& frameWindow() {
  static Window* frame = nullptr;
  return frame;
}

int lastWindowNumber = 0;

// The window system can lose the request that shows the frame: a window manager that
// is starting up with the program drops it, and the frame, never mapped, is never seen.
// A frame not on the screen a while after it was shown is shown again, a few times.
constexpr int kShowWaitMs = 1500;
constexpr int kShowTries = 3;

void showAgainWhileUnseen(QWidget* frame, int triesLeft) {
  QTimer::singleShot(kShowWaitMs, frame, [frame, triesLeft] {
    const QWindow* handle = frame->windowHandle();
    if (!frame->isVisible() || !handle || handle->isExposed() || (frame->windowState() & Qt::WindowMinimized)) return;
    frame->hide();
    frame->show();
    if (triesLeft > 1) showAgainWhileUnseen(frame, triesLeft - 1);
  });
}

// The window whose message the frame's status bar shows (0: none).
int& messageOwner() {
  static int owner = 0;
  return owner;
}

}  // namespace

Window::Window(const WindowLayout& design)
    : design_(design),
      number_(++lastWindowNumber),
      thread_(threads::currentThread().number()),
      widgets_(std::make_unique<detail::WindowWidgets>()),
      geometry_(std::make_unique<detail::DialogGeometry>(*widgets_, detail::windowFont(design),
                                                         design.flags & wflag::Resizable)),
      controls_(std::make_unique<detail::ControlTable>()),
      properties_(std::make_unique<detail::ControlProperties>(*controls_, *geometry_)),
      focus_(std::make_unique<detail::ControlFocus>(*controls_, *properties_, *widgets_)),
      input_(std::make_unique<detail::InputTranslator>(*this, *controls_, *properties_, *focus_, *widgets_)),
      events_(std::make_unique<detail::EventQueue>()) {
  tips::install();
  type_ahead::install();
  try {
    detail::WindowBuilder(*this, *widgets_, *controls_, *geometry_, *properties_, *input_).build();
  } catch (...) {
    destroyWidgets();  // a layout refused half-way leaves nothing behind
    throw;
  }
  if (design.kind == WindowKind::AppFrame) frameWindow() = this;
  windows()[number_] = this;
}

Window::~Window() {
  windows().erase(number_);
  if (windows().empty()) type_ahead::forget();
  if (frameWindow() == this) frameWindow() = nullptr;
  // A window's message goes with it.
  if (messageOwner() == number_) setStatus(QString());
  destroyWidgets();
}

void Window::destroyWidgets() {
  input_->stop();
  // The widgets go first: closing them may still emit signals (a spin box left by the
  // focus finishes its editing), which reach their control objects while those live.
  // An MDI child's widgets went with the frame when the frame was destroyed first.
  delete widgets_->outer();
  controls_->clear();
}

// ---- Controls ----

int Window::control(std::string_view use) const { return controls_->number(use); }
bool Window::has(int control) const { return controls_->find(control) != nullptr; }
std::vector<int> Window::controls() const {
  std::vector<int> numbers;
  for (const auto& c : controls_->inOrder()) numbers.push_back(c->number);
  return numbers;
}
ControlKind Window::kindOf(int control) const { return controls_->at(control).kind(); }
int Window::parentOf(int control) const {
  const detail::Control* p = controls_->at(control).parent;
  return p ? p->number : 0;
}
bool Window::inToolbar(int control) const { return controls_->at(control).inToolbar; }
QWidget* Window::widget(int control) const { return controls_->at(control).widget(); }

void Window::bind(int control, Var var) { properties_->bind(controls_->at(control), var); }
const Var& Window::variable(int control) const { return controls_->at(control).var; }
std::int32_t Window::get(int control, Prop property) const {
  return properties_->get(controls_->at(control), property);
}
void Window::set(int control, Prop property, std::int32_t value) {
  properties_->set(controls_->at(control), property, value);
}
QString Window::text(int control, Prop property) const { return properties_->text(controls_->at(control), property); }
void Window::setText(int control, const QString& text, Prop property) {
  properties_->setText(controls_->at(control), text, property);
}
Font Window::font(int control) const { return controls_->at(control).font; }
void Window::setFont(int control, const Font& font) { properties_->setFont(controls_->at(control), font); }
void Window::display(int control) { properties_->display(control); }
int Window::update(int control) { return properties_->update(control); }

void Window::select(int control) { focus_->select(control); }
void Window::setEscapeButton(int control) { input_->setEscapeButton(control); }
int Window::focus() const { return focus_->focus(); }
bool Window::takesFocus(int control) const { return focus_->takesFocus(control); }

void Window::alert(int key, int control) { input_->alert(key, control); }
void Window::unalert(int key, int control) { input_->unalert(key, control); }
bool Window::alerted(int key, int control) const { return input_->alerted(key, control); }

// ---- The window ----

void Window::open() {
  if (!widgets_->sub && design_.kind != WindowKind::AppFrame)
    if (const Window* keyboard = active(); keyboard && keyboard != this) opener_ = KeyboardPlace(*keyboard);
  display();
  geometry_->placeOnOpen(design_.flags & wflag::Center, {design_.at.x, design_.at.y});
  widgets_->outer()->show();
  activate();
  if (design_.kind == WindowKind::AppFrame) showAgainWhileUnseen(widgets_->outer(), kShowTries);
  opened_ = true;
  post(EventKind::OpenWindow);
}

void Window::activate() {
  if (!host()->isVisible()) return;
  if (widgets_->sub) widgets_->sub->mdiArea()->setActiveSubWindow(widgets_->sub);
  QWidget* top = host()->window();
  top->activateWindow();
  type_ahead::awaitActive(top);
}

QString Window::caption() const { return widgets_->top->windowTitle(); }
void Window::setCaption(const QString& caption) {
  widgets_->top->setWindowTitle(caption);
  geometry_->fitTitle(caption);
}

// A window without a status bar of its own shows its messages in the frame's.
QLabel* Window::statusZone(int zone) const {
  QLabel* label = widgets_->zone(zone);
  if (!label && frameWindow() && frameWindow() != this) label = frameWindow()->widgets_->zone(zone);
  return label;
}

void Window::setStatus(const QString& text, int zone) {
  QLabel* label = statusZone(zone);
  if (!label) return;
  label->setText(text);
  if (zone == 1) messageOwner() = text.isEmpty() ? 0 : number_;
}

QString Window::status(int zone) const {
  const QLabel* label = statusZone(zone);
  return label ? label->text() : QString();
}

void Window::setWallpaper(const QString& name, bool tiled) {
  detail::ClientArea* client = widgets_->paintedClient;
  if (!client) return;
  client->wallpaperName = name;
  client->wallpaper = name.isEmpty() ? QPixmap() : pictures().pixmap(name);
  client->tiled = tiled;
  client->update();
}

QString Window::wallpaper() const {
  return widgets_->paintedClient ? widgets_->paintedClient->wallpaperName : QString();
}

std::int32_t Window::color() const {
  return widgets_->paintedClient ? toColorRef(widgets_->paintedClient->color) : kNoColor;
}

void Window::setColor(std::int32_t colorref) {
  if (!widgets_->paintedClient) return;
  widgets_->paintedClient->color = toQColor(colorref);
  widgets_->paintedClient->update();
}

void Window::setTimer(int hundredths) {
  QTimer*& timer = widgets_->timer;
  if (!timer) {
    timer = new QTimer(widgets_->top);
    QObject::connect(timer, &QTimer::timeout, timer, [this] { post(EventKind::Timer); });
  }
  if (hundredths > 0)
    timer->start(hundredths * 10);
  else
    timer->stop();
}

// ---- Geometry ----

bool Window::resizable() const { return geometry_->resizable(); }
bool Window::maximized() const { return geometry_->maximized(); }
bool Window::minimized() const { return geometry_->minimized(); }
void Window::setMaximized(bool on) { geometry_->setMaximized(on); }
void Window::setMinimized(bool on) { geometry_->setMinimized(on); }
QPoint Window::position() const { return geometry_->position(); }
void Window::setPosition(QPoint at) { geometry_->setPosition(at); }
QSize Window::size() const { return geometry_->size(); }
void Window::setSize(QSize size) { geometry_->setSize(size); }
void Window::setMinSize(QSize size) { geometry_->setMinSize(size); }
void Window::setMaxSize(QSize size) { geometry_->setMaxSize(size); }
const DialogUnits& Window::units() const { return geometry_->units(); }
QSize Window::toPixels(QSize size) const { return geometry_->toPixels(size); }
QSize Window::largestSize() const { return geometry_->largestSize(); }

// ---- The process's windows ----

Window* Window::find(int number) {
  const auto it = windows().find(number);
  return it == windows().end() ? nullptr : it->second;
}

std::vector<Window*> Window::all() {
  std::vector<Window*> all;
  for (const auto& [n, w] : windows()) all.push_back(w);
  return all;
}

Window* Window::appFrame() { return frameWindow(); }

Window* Window::active() {
  QWidget* top = QApplication::activeWindow();
  if (!top) return nullptr;
  for (Window* w : all())
    if (!w->widgets_->sub && w->widgets_->top == top) {
      if (w->widgets_->mdi)
        if (QMdiSubWindow* s = w->widgets_->mdi->activeSubWindow())
          for (Window* child : all())
            if (child->widgets_->sub == s) return child;
      return w;
    }
  return nullptr;
}

QWidget* Window::host() const { return widgets_->outer(); }
QMdiArea* Window::mdiArea() const { return widgets_->mdi; }

}  // namespace ui
