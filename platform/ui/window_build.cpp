#include <QBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <stdexcept>

#include "platform/ui/picture_store.h"
#include "platform/ui/tips.h"
#include "platform/ui/toolbar_buttons.h"
#include "platform/ui/window_parts.h"

namespace ui {

using detail::frameWindow;
using detail::Input;
using detail::utf8;

namespace {
int lastWindowNumber = 0;
}  // namespace

Window::Window(const WindowLayout& design)
    : design_(design),
      number_(++lastWindowNumber),
      thread_(threads::currentThread().number()),
      impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  tips::install();
  d.filter = std::make_unique<WindowEventFilter>(*this);
  d.font = resolveFont(design.font, Font{QStringLiteral("MS Sans Serif"), 8, fontstyle::Normal, kNoColor, 0});
  d.units.emplace(toQFont(d.font));

  buildClient();
  // Controls, in layout order; parents come before their children.
  for (std::size_t i = 0; i < design.controls.size(); ++i) buildControl(i);
  for (auto& c : d.controls) {
    if (c->skip && c->widget() && c->focusPolicy != Qt::NoFocus) c->widget()->setFocusPolicy(Qt::ClickFocus);
  }
  buildStatusBar();
  joinFrame();

  applyVisibility();
  if (design.at.width > 0 && design.at.height > 0) setSize({design.at.width, design.at.height});
  if (design.flags & wflag::Maximized) setMaximized(true);
  if (design.kind == WindowKind::AppFrame) frameWindow() = this;
  detail::windows()[number_] = this;
}

// The top widget and the client area: the frame's MDI area, or a painted area.
void Window::buildClient() {
  Impl& d = *impl_;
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
    d.paintedClient = new detail::ClientArea(d.top);
    d.client = d.paintedClient;
    layout->addWidget(d.client, 1);
  }
  d.top->setFont(toQFont(d.font));
  d.top->setWindowTitle(utf8(design_.caption));
  if (*design_.icon) d.top->setWindowIcon(pictures().icon(utf8(design_.icon)));
  setColor(design_.color);
  if (*design_.wallpaper) setWallpaper(utf8(design_.wallpaper), design_.flags & wflag::Tiled);
}

void Window::buildControl(std::size_t index) {
  Impl& d = *impl_;
  const ControlLayout& cs = design_.controls[index];
  auto c = std::make_unique<Control>();
  c->design = &cs;
  const int standard = toolbar::standardNumber(cs.use);
  c->number = standard ? standard : int(index) + 1;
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
  if (*cs.use) d.byUse.insert(detail::folded(cs.use), n);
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
    buildToolbarStrip(ctl);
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

void Window::buildToolbarStrip(Control& toolbar) {
  Impl& d = *impl_;
  d.strip = toolbar.widget();
  d.strip->setFixedHeight(d.units->toPixelsY(toolbar.design->at.height));
  d.strip->setMinimumWidth(d.units->toPixelsX(toolbar.design->at.width));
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

void Window::buildStatusBar() {
  Impl& d = *impl_;
  if (design_.statusZones.empty()) return;
  auto* bar = new QStatusBar(d.top);
  for (int width : design_.statusZones) {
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

// An MDI child lives inside the application frame when there is one; the outer
// widget takes the window's frame flags and, with the top and client, the filter.
void Window::joinFrame() {
  Impl& d = *impl_;
  if (design_.kind == WindowKind::MdiChild && frameWindow()) {
    d.sub = frameWindow()->impl_->mdi->addSubWindow(d.top);
    d.sub->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(d.sub, &QMdiSubWindow::windowStateChanged, d.sub,
                     [this](Qt::WindowStates before, Qt::WindowStates now) {
                       const bool was = before & Qt::WindowActive, is = now & Qt::WindowActive;
                       if (was != is) activated(is);
                     });
  }
  if (!(design_.flags & wflag::Resizable)) d.outer()->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  if (!(design_.flags & wflag::Maximize)) d.outer()->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  if (!(design_.flags & wflag::SystemMenu)) d.outer()->setWindowFlag(Qt::WindowSystemMenuHint, false);
  d.outer()->installEventFilter(d.filter.get());
  if (d.outer() != d.top) d.top->installEventFilter(d.filter.get());
  d.client->installEventFilter(d.filter.get());
}

}  // namespace ui
