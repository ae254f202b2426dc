#include "platform/ui/window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/ui/control_widgets.h"
#include "platform/ui/keys.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/tips.h"
#include "platform/ui/toolbar_buttons.h"

namespace ui {

using detail::Input;

namespace {

std::map<int, Window*>& registry() {
  static std::map<int, Window*> windows;
  return windows;
}
int lastWindowNumber = 0;
Window* frameWindow = nullptr;

QString utf8(const char* s) { return QString::fromUtf8(s ? s : ""); }
QString folded(std::string_view use) {
  return QString::fromUtf8(use.data(), qsizetype(use.size())).trimmed().toCaseFolded();
}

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

}  // namespace

int typeOf(ControlKind kind, int drop) {
  switch (kind) {
    case ControlKind::Prompt: return 10;
    case ControlKind::String: return 2;
    case ControlKind::Entry: return 8;
    case ControlKind::Spin: return 16;
    case ControlKind::Check: return 12;
    case ControlKind::Option: return 11;
    case ControlKind::Radio: return 21;
    case ControlKind::List: return drop > 0 ? 33 : 14;
    case ControlKind::Combo: return drop > 0 ? 34 : 15;
    case ControlKind::Sheet: return 27;
    case ControlKind::Tab: return 28;
    case ControlKind::Group: return 13;
    case ControlKind::Region: return 4;
    case ControlKind::Image: return 3;
    case ControlKind::Button: return 9;
    case ControlKind::Progress: return 35;
    case ControlKind::TextBox: return 17;
    case ControlKind::MenuBar: return 22;
    case ControlKind::Menu: return 19;
    case ControlKind::Item: return 20;
    case ControlKind::Separator: return 20;
    case ControlKind::Toolbar: return 29;
  }
  return 0;
}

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
  Window& window_;
};

class Window::Impl {
 public:
  QPointer<QWidget> top;            // QMainWindow, or the window's own widget
  QPointer<QMdiSubWindow> sub;      // an MDI child's frame inside the application frame
  QMdiArea* mdi = nullptr;          // the application frame's MDI area
  QWidget* client = nullptr;        // where the controls are placed
  ClientArea* paintedClient = nullptr;
  QWidget* strip = nullptr;         // the toolbar strip
  std::vector<QLabel*> zones;       // status-bar zones
  QTimer* timer = nullptr;
  Font font;
  std::optional<DialogUnits> units;
  std::vector<std::unique_ptr<Control>> controls;  // layout order
  std::map<int, Control*> byNumber;
  QHash<QString, int> byUse;                      // case-folded use name
  QHash<const QObject*, int> byWidget;            // widgets and their parts
  std::set<int> alerts;                           // window alert keys
  std::unique_ptr<WindowEventFilter> filter;
  int focused = 0;        // the control whose focus-in was last reported
  int lastKey = 0;        // the code of the last key or click on the window (0: a key without one)
  int quiet = 0;          // > 0 while the program itself changes a control
  int defaultButton = 0;
  bool destroying = false;
  bool active = false;

  QWidget* outer() const { return sub ? static_cast<QWidget*>(sub.data()) : top.data(); }
  // The sizes of the top widget and of the outer one for a client area of `px` pixels:
  // the menu, toolbar and status bars added, and a child window's own frame.
  std::pair<QSize, QSize> sizesFor(QSize px) const {
    QSize extra;
    if (paintedClient) {
      top->layout()->invalidate();
      extra = QSize(0, top->layout()->sizeHint().height() - paintedClient->sizeHint().height());
    } else {
      if (top->layout()) top->layout()->activate();
      extra = top->size() - client->size();
    }
    const QSize topSize = px + extra.expandedTo({0, 0});
    if (!sub) return {topSize, topSize};
    sub->ensurePolished();
    const QMargins m = sub->contentsMargins();
    return {topSize, topSize + QSize(m.left() + m.right(), m.top() + m.bottom())};
  }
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

// ---- Construction ----

Window::Window(const WindowLayout& design)
    : design_(design), number_(++lastWindowNumber), thread_(threads::currentThread().number()),
      impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  tips::install();
  d.filter = std::make_unique<WindowEventFilter>(*this);
  d.font = resolveFont(design.font, Font{QStringLiteral("MS Sans Serif"), 8, fontstyle::Normal, kNoColor, 0});
  d.units.emplace(toQFont(d.font));

  if (design.kind == WindowKind::AppFrame) {
    auto* main = new QMainWindow;
    d.mdi = new QMdiArea(main);
    // A window opened over a maximized one keeps its own size.
    d.mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    main->setCentralWidget(d.mdi);
    d.top = main;
    d.client = d.mdi;
  } else {
    d.top = new QWidget;
    auto* layout = new QVBoxLayout(d.top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d.paintedClient = new ClientArea(d.top);
    d.client = d.paintedClient;
    layout->addWidget(d.client, 1);
  }
  d.top->setFont(toQFont(d.font));
  d.top->setWindowTitle(utf8(design.caption));
  if (*design.icon) d.top->setWindowIcon(pictures().icon(utf8(design.icon)));
  setColor(design.color);
  if (*design.wallpaper) setWallpaper(utf8(design.wallpaper), design.flags & wflag::Tiled);

  // Controls, in layout order; parents come before their children.
  for (std::size_t i = 0; i < design.controls.size(); ++i) {
    const ControlLayout& cs = design.controls[i];
    auto c = std::make_unique<Control>();
    c->design = &cs;
    const int standard = toolbar::standardNumber(cs.use);
    c->number = standard ? standard : int(i) + 1;
    if (*cs.parent) {
      const int p = control(cs.parent);
      if (!p) throw std::invalid_argument(std::string("unknown parent ") + cs.parent + " of " + cs.use);
      c->parent = d.byNumber.at(p);
      c->inToolbar = c->parent->inToolbar || c->parent->design->kind == ControlKind::Toolbar;
    }
    c->rect = cs.at;
    c->tip = utf8(cs.tip);
    c->font = resolveFont(cs.font, d.font);
    c->color = cs.color;
    c->hidden = cs.flags & flag::Hide;
    c->disabled = cs.flags & flag::Disable;
    c->req = cs.flags & flag::Req;
    c->readOnly = cs.flags & flag::ReadOnly;
    c->skip = cs.flags & flag::Skip;
    c->drop = cs.drop;
    if (*cs.picture) c->picture = core::Picture::parse(cs.picture);
    detail::Placement where{c->inToolbar ? d.strip : d.client, c->parent ? c->parent->w.get() : nullptr};
    const int n = c->number;
    c->w = detail::makeControl(cs, where, [this, n](Input input) { userInput(at(n), int(input)); });
    if (*cs.use) d.byUse.insert(folded(cs.use), n);
    d.byNumber[n] = c.get();
    Control& ctl = *c;
    d.controls.push_back(std::move(c));

    if (cs.kind == ControlKind::MenuBar) {
      auto* bar = static_cast<QMenuBar*>(detail::menuBarWidget(ctl.w.get()));
      if (auto* main = qobject_cast<QMainWindow*>(d.top))
        main->setMenuBar(bar);
      else
        d.top->layout()->setMenuBar(bar);
    } else if (cs.kind == ControlKind::Toolbar) {
      d.strip = ctl.widget();
      d.strip->setFixedHeight(d.units->toPixelsY(cs.at.height));
      d.strip->setMinimumWidth(d.units->toPixelsX(cs.at.width));
      // The strip spans the frame, so controls placed past its design width still show.
      d.strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      if (auto* main = qobject_cast<QMainWindow*>(d.top)) {
        auto* bar = main->addToolBar(QString());
        bar->setMovable(false);
        bar->addWidget(d.strip);
      } else {
        static_cast<QVBoxLayout*>(d.top->layout())->insertWidget(0, d.strip);
      }
    }
    if (QAction* action = detail::actionOf(ctl.w.get())) {
      const QString msg = utf8(cs.msg);
      QObject::connect(action, &QAction::hovered, action, [this, msg] { setStatus(msg); });
    }
    if (QWidget* w = ctl.widget()) {
      ctl.focusPolicy = w->focusPolicy();
      d.watch(w, n, d.filter.get());
    }
    if (cs.flags & flag::Default) d.defaultButton = n;
    ctl.w->setTip(ctl.tip);
    ctl.w->setReadOnly(ctl.readOnly);
    applyLook(ctl);
    placeControl(ctl);
  }
  for (auto& c : d.controls) {
    if (c->skip && c->widget() && c->focusPolicy != Qt::NoFocus) c->widget()->setFocusPolicy(Qt::ClickFocus);
  }

  if (!design.statusZones.empty()) {
    auto* bar = new QStatusBar(d.top);
    for (int width : design.statusZones) {
      auto* label = new QLabel(bar);
      if (width < 0)
        bar->addWidget(label, 1);
      else {
        label->setFixedWidth(d.units->toPixelsX(width));
        bar->addPermanentWidget(label);
      }
      d.zones.push_back(label);
    }
    if (auto* main = qobject_cast<QMainWindow*>(d.top))
      main->setStatusBar(bar);
    else
      d.top->layout()->addWidget(bar);
  }

  // An MDI child lives inside the application frame when there is one.
  if (design.kind == WindowKind::MdiChild && frameWindow) {
    d.sub = frameWindow->impl_->mdi->addSubWindow(d.top);
    d.sub->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(d.sub, &QMdiSubWindow::windowStateChanged, d.sub,
                     [this](Qt::WindowStates before, Qt::WindowStates now) {
                       const bool was = before & Qt::WindowActive, is = now & Qt::WindowActive;
                       if (was != is) activated(is);
                     });
  }
  if (!(design.flags & wflag::Resizable)) d.outer()->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  if (!(design.flags & wflag::Maximize)) d.outer()->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  if (!(design.flags & wflag::SystemMenu)) d.outer()->setWindowFlag(Qt::WindowSystemMenuHint, false);
  d.outer()->installEventFilter(d.filter.get());
  if (d.outer() != d.top) d.top->installEventFilter(d.filter.get());
  d.client->installEventFilter(d.filter.get());

  applyVisibility();
  if (design.at.width > 0 && design.at.height > 0) setSize({design.at.width, design.at.height});
  if (design.flags & wflag::Maximized) setMaximized(true);
  if (design.kind == WindowKind::AppFrame) frameWindow = this;
  registry()[number_] = this;
}

Window::~Window() {
  Impl& d = *impl_;
  registry().erase(number_);
  if (frameWindow == this) frameWindow = nullptr;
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

void Window::bind(int control, Var var) {
  Control& c = at(control);
  c.var = var;
  display(control);
}
const Var& Window::variable(int control) const { return at(control).var; }

std::int32_t Window::get(int control, Prop property) const {
  const Control& c = at(control);
  switch (property) {
    case Prop::Color: return c.color;
    case Prop::FontStyle: return c.font.style;
    case Prop::FontColor: return c.font.color;
    case Prop::FontSize: return c.font.size;
    case Prop::Hide: return c.hidden;
    case Prop::Disable: return c.disabled;
    case Prop::Req: return c.req;
    case Prop::ReadOnly: return c.readOnly;
    case Prop::Skip: return c.skip;
    case Prop::Type: return typeOf(c.design->kind, c.drop);
    case Prop::Drop: return c.drop;
    case Prop::Selected: return c.w->choice();
    case Prop::RangeLow: return std::int32_t(c.design->rangeLow);
    case Prop::RangeHigh: return std::int32_t(c.design->rangeHigh);
    case Prop::XPos: return c.rect.x;
    case Prop::YPos: return c.rect.y;
    case Prop::Width: return c.rect.width;
    case Prop::Height: return c.rect.height;
    case Prop::Text:
    case Prop::Tip: break;
  }
  return 0;
}

void Window::set(int control, Prop property, std::int32_t value) {
  Control& c = at(control);
  ++impl_->quiet;
  switch (property) {
    case Prop::Color: c.color = value; applyLook(c); break;
    case Prop::FontStyle: c.font.style = value; applyLook(c); break;
    case Prop::FontColor: c.font.color = value; applyLook(c); break;
    case Prop::FontSize: c.font.size = value; applyLook(c); break;
    case Prop::Hide: c.hidden = value != 0; applyVisibility(); break;
    case Prop::Disable: c.disabled = value != 0; applyVisibility(); break;
    case Prop::Req: c.req = value != 0; break;
    case Prop::ReadOnly: c.readOnly = value != 0; c.w->setReadOnly(c.readOnly); break;
    case Prop::Skip:
      c.skip = value != 0;
      if (c.widget() && c.focusPolicy != Qt::NoFocus)
        c.widget()->setFocusPolicy(c.skip ? Qt::ClickFocus : c.focusPolicy);
      break;
    case Prop::Drop: c.drop = value; break;
    case Prop::Selected: c.w->setChoice(value); applyVisibility(); break;
    case Prop::RangeLow: c.w->setRange(value, get(control, Prop::RangeHigh)); break;
    case Prop::RangeHigh: c.w->setRange(get(control, Prop::RangeLow), value); break;
    case Prop::XPos: c.rect.x = value; placeControl(c); break;
    case Prop::YPos: c.rect.y = value; placeControl(c); break;
    case Prop::Width: c.rect.width = value; placeControl(c); break;
    case Prop::Height: c.rect.height = value; placeControl(c); break;
    case Prop::Type:
    case Prop::Text:
    case Prop::Tip: break;
  }
  --impl_->quiet;
}

QString Window::text(int control, Prop property) const {
  const Control& c = at(control);
  return property == Prop::Tip ? c.tip : c.w->text();
}

void Window::setText(int control, const QString& text, Prop property) {
  Control& c = at(control);
  ++impl_->quiet;
  if (property == Prop::Tip) {
    c.tip = text;
    c.w->setTip(text);
  } else {
    c.w->setText(text);
  }
  --impl_->quiet;
}

Font Window::font(int control) const { return at(control).font; }
void Window::setFont(int control, const Font& font) {
  Control& c = at(control);
  c.font = font;
  applyLook(c);
}

void Window::display(int control) {
  ++impl_->quiet;
  for (auto& c : impl_->controls)
    if (control == 0 || c->number == control) c->w->show(c->var, c->picture);
  --impl_->quiet;
}

int Window::update(int control) {
  for (auto& c : impl_->controls) {
    if (control != 0 && c->number != control) continue;
    if (!c->w->modified()) continue;
    if (!c->w->take(c->var, c->picture)) return c->number;
  }
  return 0;
}

void Window::select(int control) {
  Control& c = at(control);
  if (c.design->kind == ControlKind::Tab) {
    for (Control* p = c.parent; p; p = p->parent)
      if (p->design->kind == ControlKind::Sheet) {
        set(p->number, Prop::Selected, detail::tabIndexOf(c.w.get()) + 1);
        break;
      }
    return;
  }
  // A prompt hands the focus on to the next control that takes it.
  if (c.design->kind == ControlKind::Prompt)
    if (const int next = nextFocusable(control)) return select(next);
  if (QWidget* w = c.widget()) w->setFocus(Qt::OtherFocusReason);
}

// Ctrl+PgDn and Ctrl+PgUp choose the next or previous shown tab of the sheet that holds
// the focus (or of the window's first sheet) and put the focus on the tab's first
// control that takes it. The choice reaches the program as the user's own.
bool Window::stepSheet(int focus, int step) {
  const Control* sheet = nullptr;
  for (const Control* c = impl_->byNumber.count(focus) ? &at(focus) : nullptr; c && !sheet; c = c->parent)
    if (c->design->kind == ControlKind::Sheet) sheet = c;
  for (const auto& c : impl_->controls)
    if (!sheet && c->design->kind == ControlKind::Sheet && !c->hidden) sheet = c.get();
  if (!sheet) return false;
  std::vector<const Control*> tabs;
  for (const auto& c : impl_->controls)
    if (c->parent == sheet && c->design->kind == ControlKind::Tab && !c->hidden) tabs.push_back(c.get());
  if (tabs.size() < 2) return false;
  const int chosen = sheet->w->choice() - 1;
  std::size_t i = 0;
  while (i < tabs.size() && detail::tabIndexOf(tabs[i]->w.get()) != chosen) ++i;
  const std::size_t n = tabs.size();
  const Control* tab = tabs[(i + std::size_t(int(n) + step)) % n];
  sheet->w->setChoice(detail::tabIndexOf(tab->w.get()) + 1);
  for (const auto& c : impl_->controls) {
    bool onTab = false;
    for (const Control* p = c->parent; p && !onTab; p = p->parent) onTab = p == tab;
    if (onTab && takesFocus(c->number)) {
      select(c->number);
      break;
    }
  }
  return true;
}

bool Window::takesFocus(int control) const {
  const QWidget* w = at(control).widget();
  return w && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(impl_->top);
}

int Window::nextFocusable(int control) const {
  bool after = false;
  for (const auto& c : impl_->controls) {
    if (after && takesFocus(c->number)) return c->number;
    after = after || c->number == control;
  }
  return 0;
}

int Window::focus() const {
  const QWidget* w = impl_->top->focusWidget();
  return w ? impl_->byWidget.value(w, 0) : 0;
}

// ---- Look, placement and visibility ----

void Window::applyLook(Control& c) {
  const QFont font = toQFont(c.font);
  if (QAction* action = detail::actionOf(c.w.get())) action->setFont(font);
  QWidget* w = c.widget();
  if (!w) {
    c.w->setBackground(toQColor(c.color));
    return;
  }
  w->setFont(font);
  QPalette palette;
  const QColor background = toQColor(c.color);
  const bool fill = background.isValid() && !(c.design->flags & flag::Transparent);
  if (fill)
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, background);
  const QColor text = toQColor(c.font.color);
  if (text.isValid())
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
  w->setPalette(palette);
  w->setAutoFillBackground(fill);
}

void Window::placeControl(Control& c) {
  QWidget* w = c.widget();
  if (!w || c.design->kind == ControlKind::Toolbar) return;
  QRect r = impl_->units->toPixels(c.rect);
  if (c.rect.width <= 0 || c.rect.height <= 0) {
    const QSize hint = w->sizeHint();
    if (c.rect.width <= 0) r.setWidth(hint.width());
    if (c.rect.height <= 0) r.setHeight(hint.height());
  }
  w->setGeometry(r);
}

void Window::applyVisibility() {
  std::map<const Control*, std::pair<bool, bool>> state;  // visible, enabled
  for (auto& c : impl_->controls) {
    bool visible = !c->hidden, enabled = !c->disabled;
    if (const Control* p = c->parent) {
      visible = visible && state[p].first;
      enabled = enabled && state[p].second;
      if (p->design->kind == ControlKind::Tab) {
        const Control* sheet = p->parent;
        visible = visible && sheet && sheet->w->choice() == detail::tabIndexOf(p->w.get()) + 1;
      }
    }
    state[c.get()] = {visible, enabled};
    // A tab's own button shows while the tab is not hidden; its controls follow the choice.
    c->w->setVisible(c->design->kind == ControlKind::Tab ? !c->hidden : visible);
    c->w->setEnabled(enabled);
  }
}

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
  if (!label && frameWindow && frameWindow != this) label = frameWindow->impl_->zone(zone);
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
  ClientArea* client = impl_->paintedClient;
  if (!client) return;
  client->wallpaperName = name;
  client->wallpaper = name.isEmpty() ? QPixmap() : pictures().pixmap(name);
  client->tiled = tiled;
  client->update();
}

QString Window::wallpaper() const {
  return impl_->paintedClient ? impl_->paintedClient->wallpaperName : QString();
}

std::int32_t Window::color() const {
  return impl_->paintedClient ? toColorRef(impl_->paintedClient->color) : kNoColor;
}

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

void Window::alert(int key, int control) {
  if (control) at(control).alerts.insert(key);
  else impl_->alerts.insert(key);
}
void Window::unalert(int key, int control) {
  if (control) at(control).alerts.erase(key);
  else impl_->alerts.erase(key);
}
bool Window::alerted(int key, int control) const {
  return control ? at(control).alerts.count(key) > 0 : impl_->alerts.count(key) > 0;
}

// ---- Geometry ----

bool Window::resizable() const { return design_.flags & wflag::Resizable; }
bool Window::maximized() const { return impl_->outer()->windowState() & Qt::WindowMaximized; }
bool Window::minimized() const { return impl_->outer()->windowState() & Qt::WindowMinimized; }

void Window::setMaximized(bool on) {
  if (on && !resizable()) return;  // a window of fixed size is never maximized
  QWidget* outer = impl_->outer();
  outer->setWindowState(on ? (outer->windowState() | Qt::WindowMaximized) & ~Qt::WindowMinimized
                           : outer->windowState() & ~Qt::WindowMaximized);
}

void Window::setMinimized(bool on) {
  QWidget* outer = impl_->outer();
  outer->setWindowState(on ? outer->windowState() | Qt::WindowMinimized
                           : outer->windowState() & ~Qt::WindowMinimized);
}

QPoint Window::position() const {
  const QPoint p = impl_->outer()->pos();
  return {units().toUnitsX(p.x()), units().toUnitsY(p.y())};
}

void Window::setPosition(QPoint at) {
  QPoint px(units().toPixelsX(at.x()), units().toPixelsY(at.y()));
  // A child of the frame lies wholly inside the frame's client area where it fits.
  if (QMdiSubWindow* sub = impl_->sub) {
    const QSize free = (sub->mdiArea()->viewport()->size() - sub->size()).expandedTo({0, 0});
    px = {std::clamp(px.x(), 0, free.width()), std::clamp(px.y(), 0, free.height())};
  }
  impl_->outer()->move(px);
}

QSize Window::size() const {
  const QSize s = impl_->client->size();
  return {units().toUnitsX(s.width()), units().toUnitsY(s.height())};
}

QSize Window::toPixels(QSize size) const {
  return {units().toPixelsX(size.width()), units().toPixelsY(size.height())};
}

void Window::setSize(QSize size) {
  Impl& d = *impl_;
  const QSize px = toPixels(size);
  if (d.paintedClient) d.paintedClient->designed = px;
  const auto [top, outer] = d.sizesFor(px);
  d.top->resize(top);
  if (d.sub) d.sub->resize(outer);
  // A window of fixed size keeps it: its frame offers no resizing.
  if (d.sub && !resizable()) d.sub->setFixedSize(d.sub->size());
  d.client->resize(px);
}

void Window::setMinSize(QSize size) {
  Impl& d = *impl_;
  const auto [top, outer] = size.isEmpty() ? std::pair<QSize, QSize>() : d.sizesFor(toPixels(size));
  d.top->setMinimumSize(top);
  if (d.sub) d.sub->setMinimumSize(outer);
}

void Window::setMaxSize(QSize size) {
  Impl& d = *impl_;
  const QSize none(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const auto [top, outer] = size.isEmpty() ? std::pair(none, none) : d.sizesFor(toPixels(size));
  d.top->setMaximumSize(top);
  if (d.sub) d.sub->setMaximumSize(outer);
}

const DialogUnits& Window::units() const { return *impl_->units; }

QRect Window::room() const {
  const QScreen* screen = impl_->outer()->screen();
  QRect px = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  if (impl_->sub) px.moveTopLeft({0, 0});
  return {units().toUnitsX(px.x()), units().toUnitsY(px.y()), units().toUnitsX(px.width()),
          units().toUnitsY(px.height())};
}

// ---- Events ----

void Window::post(EventKind kind, int control, int key) const {
  if (threads::ProgramThread* t = threads::findThread(thread_))
    t->post(std::make_unique<Event>(kind, control, key, number_));
}

std::unique_ptr<Event> Window::nextEvent() {
  // Back in the loop after the close-down: the window refused to close.
  if (closeDown_ == CloseDown::Taken) closeDown_ = CloseDown::None;
  if (!waiting_.empty()) {
    auto e = std::move(waiting_.front());
    waiting_.pop_front();
    return handled(std::move(e));
  }
  for (;;) {
    std::unique_ptr<threads::ThreadEvent> taken = threads::currentThread().waitEvent();
    auto* e = dynamic_cast<Event*>(taken.get());
    if (!e) continue;
    std::unique_ptr<Event> event(static_cast<Event*>(taken.release()));
    if (event->window == 0 || event->window == number_) return handled(std::move(event));
    Window* other = find(event->window);
    if (other && other->thread_ == thread_) other->waiting_.push_back(std::move(event));
  }
}

std::unique_ptr<Event> Window::handled(std::unique_ptr<Event> event) {
  if (event->kind == EventKind::CloseDown && closeDown_ == CloseDown::Posted) closeDown_ = CloseDown::Taken;
  // A copy: a handler may register or unregister handlers.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& h : handlers)
    if (h.kind == event->kind) h.run(*event);
  return event;
}

int Window::registerHandler(EventKind kind, EventHandler handler) {
  handlers_.push_back({++lastHandler_, kind, std::move(handler)});
  return lastHandler_;
}

void Window::unregisterHandler(int id) {
  std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

bool Window::takeDefault(const Event& event) {
  switch (event.kind) {
    case EventKind::CloseWindow:
    case EventKind::CloseDown:
      return design_.kind != WindowKind::AppFrame || closeChildren();
    case EventKind::Rejected:
      QApplication::beep();
      if (has(event.control)) select(event.control);
      return false;
    case EventKind::Accepted: {
      if (!has(event.control)) return false;
      const StdAction action = at(event.control).design->std;
      if (action == StdAction::Close) {
        post(EventKind::CloseWindow);
      } else if (action != StdAction::None) {
        static const char* const editActions[] = {nullptr, nullptr, "cut", "copy", "paste"};
        if (QWidget* w = QApplication::focusWidget())
          QMetaObject::invokeMethod(w, editActions[int(action)]);
      }
      return false;
    }
    default: return false;
  }
}

// Every other window gets the close-down event; the frame waits until each has closed
// (storing its state while the program's services still run) or one of its thread has
// refused (a form whose changes the user keeps). The frame closes only when none is left.
bool Window::closeChildren() {
  std::vector<int> asked;
  for (Window* w : all())
    if (w != this) {
      w->closeDown_ = CloseDown::Posted;
      w->post(EventKind::CloseDown);
      asked.push_back(w->number_);
    }
  const auto remaining = [&asked] {
    std::vector<Window*> left;
    for (int n : asked)
      if (Window* w = find(n)) left.push_back(w);
    return left;
  };
  // A thread runs the loop of its newest window only (the others wait behind it), so
  // each thread is done when its newest window has closed or has gone back to its loop.
  threads::waitUntil([&] {
    std::map<int, Window*> newest;
    for (Window* w : remaining())
      if (Window*& n = newest[w->thread_]; !n || w->number_ > n->number_) n = w;
    for (const auto& [thread, w] : newest)
      if (w->closeDown_ != CloseDown::None) return false;
    return true;
  });
  // Windows kept open, and those waiting behind them, forget the request.
  for (Window* w : remaining()) {
    w->closeDown_ = CloseDown::None;
    std::erase_if(w->waiting_, [](const std::unique_ptr<Event>& e) { return e->kind == EventKind::CloseDown; });
  }
  return remaining().empty();
}

bool Window::validate() {
  if (const int invalid = update()) {
    post(EventKind::Rejected, invalid);
    return false;
  }
  applyVisibility();
  for (auto& c : impl_->controls) {
    if (!c->req || c->hidden || c->disabled) continue;
    const bool blank = c->var.bound() ? c->var.blank() : c->w->text().trimmed().isEmpty();
    if (blank) {
      select(c->number);
      return false;
    }
  }
  post(EventKind::Completed);
  return true;
}

Window::ModalScope::ModalScope(Window& window) {
  for (Window* w : all())
    if (w != &window && w->thread_ == window.thread_ && w->impl_->top->isEnabled()) {
      w->impl_->top->setEnabled(false);
      blocked_.push_back(w->number_);
    }
}

Window::ModalScope::~ModalScope() {
  for (int n : blocked_)
    if (Window* w = find(n)) w->impl_->top->setEnabled(true);
}

void Window::userInput(Control& c, int input) {
  Impl& d = *impl_;
  if (c.design->kind == ControlKind::Sheet) applyVisibility();
  if (d.quiet > 0) return;
  switch (Input(input)) {
    case Input::Changed: post(EventKind::NewSelection, c.number, d.lastKey); break;
    case Input::Done:
      post(c.w->take(c.var, c.picture) ? EventKind::Accepted : EventKind::Rejected, c.number);
      break;
    case Input::Pressed: post(EventKind::Accepted, c.number); break;
  }
}

void Window::enterControl(Control& c) {
  Impl& d = *impl_;
  if (d.focused == c.number) return;
  d.focused = c.number;
  const char* msg = *c.design->msg ? c.design->msg : design_.msg;
  if (*msg) setStatus(utf8(msg));
  post(EventKind::Selected, c.number);
}

bool WindowEventFilter::eventFilter(QObject* watched, QEvent* event) {
  Window& w = window_;
  Window::Impl& d = *w.impl_;
  if (d.destroying) return false;
  const int control = d.byWidget.value(watched, 0);
  switch (event->type()) {
    case QEvent::FocusIn: {
      // Coming back from a popup or from another window is no new selection.
      if (control && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        w.enterControl(w.at(control));
      return false;
    }
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (!control || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
      if (d.focused == control) d.focused = 0;
      Window::Control& c = w.at(control);
      if (c.w->modified() && d.quiet == 0) w.userInput(c, int(Input::Done));
      return false;
    }
    case QEvent::KeyPress: {
      const int code = key::fromKeyEvent(*static_cast<QKeyEvent*>(event));
      d.lastKey = code;
      if (!code) return false;
      const int focus = control ? control : w.focus();
      if (focus && w.alerted(code, focus)) {
        w.post(EventKind::AlertKey, focus, code);
        return true;
      }
      if (w.alerted(code)) {
        w.post(EventKind::AlertKey, 0, code);
        return true;
      }
      if ((code == key::CtrlPageDown || code == key::CtrlPageUp) &&
          w.stepSheet(focus, code == key::CtrlPageDown ? 1 : -1))
        return true;
      if (code == key::Enter && d.defaultButton && focus != d.defaultButton &&
          (!focus || w.kindOf(focus) != ControlKind::TextBox)) {
        if (focus && w.at(focus).w->modified()) w.userInput(w.at(focus), int(Input::Done));
        w.post(EventKind::Accepted, d.defaultButton);
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const int code = key::fromMouseEvent(*static_cast<QMouseEvent*>(event));
      d.lastKey = code;
      if (!code) return false;
      if (control && w.alerted(code, control)) {
        w.post(EventKind::AlertKey, control, code);
        return true;
      }
      if (w.alerted(code)) {
        w.post(EventKind::AlertKey, 0, code);
        return true;
      }
      return false;
    }
    case QEvent::Close:
      if (watched != d.outer()) return false;
      event->ignore();
      w.post(EventKind::CloseWindow);
      return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
      if (watched != d.outer() || d.sub) return false;
      const bool on = event->type() == QEvent::WindowActivate;
      if (d.active == on) return false;
      d.active = on;
      w.activated(on);
      // The frame's active MDI child gains and loses the focus with the frame.
      if (d.mdi)
        if (QMdiSubWindow* s = d.mdi->activeSubWindow())
          for (Window* child : Window::all())
            if (child->impl_->sub == s) child->post(on ? EventKind::GainFocus : EventKind::LoseFocus);
      return false;
    }
    case QEvent::WindowStateChange:
      // A window of fixed size is never maximized, whatever asked for it.
      if (watched == d.outer() && !w.resizable() && (d.outer()->windowState() & Qt::WindowMaximized))
        QMetaObject::invokeMethod(d.outer(), &QWidget::showNormal, Qt::QueuedConnection);
      return false;
    case QEvent::Resize:
      if (watched == d.outer() && w.opened_) w.post(EventKind::Sized);
      return false;
    case QEvent::Move:
      if (watched == d.outer() && w.opened_) w.post(EventKind::Moved);
      return false;
    default: return false;
  }
}

// ---- The process's windows ----

Window* Window::find(int number) {
  const auto it = registry().find(number);
  return it == registry().end() ? nullptr : it->second;
}

std::vector<Window*> Window::all() {
  std::vector<Window*> windows;
  for (const auto& [n, w] : registry()) windows.push_back(w);
  return windows;
}

Window* Window::appFrame() { return frameWindow; }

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
