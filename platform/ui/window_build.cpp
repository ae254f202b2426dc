#include "platform/ui/window_build.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <stdexcept>

#include "platform/ui/picture_store.h"
#include "platform/ui/toolbar_buttons.h"
#include "platform/ui/window.h"
#include "platform/ui/window_controls.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_input.h"
#include "platform/ui/window_properties.h"
#include "platform/ui/window_widgets.h"

namespace ui::detail {

// The window system's flags of a window's frame: the title bar, and the system menu
// (with the close box) and the maximize button where the layout has them; a window of
// fixed size says so. A window other than the frame and its children is a dialog the
// frame owns: the window manager keeps it above the frame. The frame itself, the
// program's window on the task bar, can always be minimized.
Qt::WindowFlags frameFlags(const WindowLayout& design, bool child) {
  const bool frame = design.kind == WindowKind::AppFrame;
  Qt::WindowFlags f = child ? Qt::SubWindow : frame ? Qt::Window : Qt::Dialog;
  f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (frame) f |= Qt::WindowMinimizeButtonHint;
  if (design.flags & wflag::SystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (design.flags & wflag::Maximize) f |= Qt::WindowMaximizeButtonHint;
  if (!(design.flags & wflag::Resizable)) f |= Qt::MSWindowsFixedSizeDialogHint;
  return f;
}

Font windowFont(const WindowLayout& design) {
  return resolveFont(design.font, Font{QStringLiteral("MS Sans Serif"), 8, fontstyle::Normal, kNoColor, 0});
}

WindowBuilder::WindowBuilder(Window& window, WindowWidgets& widgets, ControlTable& controls, DialogGeometry& geometry,
                             ControlProperties& properties, InputTranslator& input)
    : window_(window),
      design_(window.design()),
      widgets_(widgets),
      controls_(controls),
      geometry_(geometry),
      properties_(properties),
      input_(input) {}

void WindowBuilder::build() {
  buildClient();
  // Controls, in layout order; parents come before their children.
  for (std::size_t i = 0; i < design_.controls.size(); ++i) buildControl(i);
  for (const auto& c : controls_.inOrder())
    if (c->skip && c->widget() && c->focusPolicy != Qt::NoFocus) c->widget()->setFocusPolicy(Qt::ClickFocus);
  buildStatusBar();
  joinFrame();

  properties_.applyVisibility();
  if (design_.at.width > 0 && design_.at.height > 0) geometry_.setSize({design_.at.width, design_.at.height});
  geometry_.fitTitle(utf8(design_.caption));
  if (design_.flags & wflag::Maximized) geometry_.setMaximized(true);
}

// The top widget and the client area: the frame's MDI area, or a painted area.
void WindowBuilder::buildClient() {
  WindowWidgets& d = widgets_;
  if (design_.kind == WindowKind::AppFrame) {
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
  d.top->setFont(toQFont(geometry_.font()));
  d.top->setWindowTitle(utf8(design_.caption));
  if (*design_.icon) d.top->setWindowIcon(pictures().icon(utf8(design_.icon)));
  window_.setColor(design_.color);
  if (*design_.wallpaper) window_.setWallpaper(utf8(design_.wallpaper), design_.flags & wflag::Tiled);
}

// A control's state as its layout gives it, before it has a widget.
std::unique_ptr<Control> WindowBuilder::newControl(std::size_t index) const {
  const ControlLayout& cs = design_.controls[index];
  auto c = std::make_unique<Control>();
  c->design = &cs;
  const int standard = toolbar::standardNumber(cs.use);
  c->number = standard ? standard : int(index) + 1;
  if (*cs.parent) {
    const int p = controls_.number(cs.parent);
    if (!p) throw std::invalid_argument(std::string("unknown parent ") + cs.parent + " of " + cs.use);
    c->parent = &controls_.at(p);
    c->inToolbar = c->parent->inToolbar || c->parent->kind() == ControlKind::Toolbar;
  }
  c->rect = cs.at;
  c->tip = utf8(cs.tip);
  c->font = resolveFont(cs.font, geometry_.font());
  c->color = cs.color;
  c->hidden = cs.flags & flag::Hide;
  c->disabled = cs.flags & flag::Disable;
  c->req = cs.flags & flag::Req;
  c->readOnly = cs.flags & flag::ReadOnly;
  c->skip = cs.flags & flag::Skip;
  c->drop = cs.drop;
  if (*cs.picture) c->picture = core::Picture::parse(cs.picture);
  return c;
}

void WindowBuilder::buildControl(std::size_t index) {
  std::unique_ptr<Control> made = newControl(index);
  const ControlLayout& cs = *made->design;
  const int n = made->number;
  const Placement where{made->inToolbar ? widgets_.strip : widgets_.client,
                        made->parent ? made->parent->w.get() : nullptr};
  made->w = makeControl(
      cs, where, [&input = input_, &controls = controls_, n](Input user) { input.userInput(controls.at(n), user); });
  Control& c = controls_.add(std::move(made));

  if (cs.kind == ControlKind::MenuBar)
    attachMenuBar(c);
  else if (cs.kind == ControlKind::Toolbar)
    buildToolbarStrip(c);
  if (QAction* action = actionOf(c.w.get())) {
    // An item's message shows while the mouse is on it, a menu's while it is open; both
    // go when the menu closes.
    const QString msg = utf8(cs.msg);
    if (QMenu* menu = action->menu()) {
      QObject::connect(menu, &QMenu::aboutToShow, menu, [&window = window_, msg] { window.setStatus(msg); });
      QObject::connect(menu, &QMenu::aboutToHide, menu, [&window = window_] { window.setStatus(QString()); });
    } else {
      QObject::connect(action, &QAction::hovered, action, [&window = window_, msg] { window.setStatus(msg); });
    }
  }
  if (QWidget* w = c.widget()) {
    c.focusPolicy = w->focusPolicy();
    controls_.watch(w, n, &input_);
  }
  if (cs.flags & flag::Default) input_.setDefaultButton(n);
  c.w->setTip(c.tip);
  c.w->setReadOnly(c.readOnly);
  properties_.applyLook(c);
  geometry_.place(c);
}

void WindowBuilder::attachMenuBar(Control& menuBar) {
  auto* bar = static_cast<QMenuBar*>(menuBarWidget(menuBar.w.get()));
  if (auto* main = qobject_cast<QMainWindow*>(widgets_.top))
    main->setMenuBar(bar);
  else
    widgets_.top->layout()->setMenuBar(bar);
}

void WindowBuilder::buildToolbarStrip(Control& toolbar) {
  WindowWidgets& d = widgets_;
  d.strip = toolbar.widget();
  d.strip->setFixedHeight(geometry_.units().toPixelsY(toolbar.design->at.height));
  d.strip->setMinimumWidth(geometry_.units().toPixelsX(toolbar.design->at.width));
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

void WindowBuilder::buildStatusBar() {
  WindowWidgets& d = widgets_;
  if (design_.statusZones.empty()) return;
  auto* bar = new QStatusBar(d.top);
  // No grip of its own: the window's border resizes the window, and the bar keeps one
  // height whether the window is maximized or not.
  bar->setSizeGripEnabled(false);
  for (int width : design_.statusZones) {
    auto* label = new QLabel(bar);
    // A zone is as high empty as with a message in it: the bar keeps one height, and
    // the client area above it the height it was given.
    label->setMinimumHeight(label->fontMetrics().height());
    if (width < 0)
      bar->addWidget(label, 1);
    else {
      label->setFixedWidth(geometry_.units().toPixelsX(width));
      bar->addPermanentWidget(label);
    }
    d.zones.push_back(label);
  }
  if (auto* main = qobject_cast<QMainWindow*>(d.top))
    main->setStatusBar(bar);
  else
    d.top->layout()->addWidget(bar);
}

// An MDI child lives inside the application frame when there is one, and any other
// window but the frame is owned by it; the outer widget takes the window's frame
// flags and, with the top and client, the filter.
void WindowBuilder::joinFrame() {
  WindowWidgets& d = widgets_;
  if (design_.kind == WindowKind::MdiChild && Window::appFrame()) {
    d.sub = Window::appFrame()->mdiArea()->addSubWindow(d.top);
    d.sub->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(d.sub, &QMdiSubWindow::windowStateChanged, d.sub,
                     [&input = input_](Qt::WindowStates before, Qt::WindowStates now) {
                       const bool was = before & Qt::WindowActive, is = now & Qt::WindowActive;
                       if (was != is) input.activated(is);
                     });
  }
  d.outer()->setWindowFlags(frameFlags(design_, d.sub != nullptr));
  if (!d.sub && design_.kind != WindowKind::AppFrame)
    if (const Window* frame = Window::appFrame()) {
      d.top->winId();
      d.top->windowHandle()->setTransientParent(frame->host()->window()->windowHandle());
    }
  d.outer()->installEventFilter(&input_);
  if (d.outer() != d.top) d.top->installEventFilter(&input_);
  d.client->installEventFilter(&input_);
}

}  // namespace ui::detail
