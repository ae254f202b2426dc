#include "platform/ui/blocked_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/threads/program_thread.h"
#include "platform/ui/window.h"

namespace ui::blocked {

namespace {

// The scopes alive, the oldest first.
std::vector<const Scope*>& scopes() {
  static std::vector<const Scope*> alive;
  return alive;
}

// The program threads whose input `window` takes: the thread of the window itself and,
// in the frame, of its current child; the thread of a dialog shown in it.
std::vector<int> inputThreads(const QWindow* window) {
  std::vector<int> threads;
  for (const Window* w : Window::all()) {
    const QWidget* host = w->host();
    if (!w->isOpen() || host->window()->windowHandle() != window) continue;
    const auto* sub = qobject_cast<const QMdiSubWindow*>(host);
    if (!sub || sub->mdiArea()->currentSubWindow() == sub) threads.push_back(w->threadNumber());
  }
  for (const Scope* s : scopes())
    if (s->dialog() && s->dialog()->windowHandle() == window) threads.push_back(s->thread());
  return threads;
}

// A Qt modal dialog that blocks `window`: every window, or its parent's window.
QWidget* qtModalOver(const QWindow* window) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal->windowHandle() == window) return nullptr;
  if (modal->windowModality() == Qt::ApplicationModal) return modal;
  for (const QWidget* p = modal->parentWidget(); p; p = p->parentWidget())
    if (p->window()->windowHandle() == window) return modal;
  return nullptr;
}

// How long after a window became the active one it is looked at: the click that made
// it active reaches the program a moment later, and a click on a window no dialog
// blocks (another register in the frame) makes that one the frame's current child.
constexpr int kAfterTheClickMs = 100;
// A button held longer than this after the activation is no click on the window: the
// activation goes back then (a release the program never saw leaves a button held).
constexpr int kLongestClickMs = 1000;

// Gives the activation back to the dialog that blocks the window the user made active.
class Guard final : public QObject {
 public:
  Guard() {
    look_.setSingleShot(true);
    look_.setInterval(kAfterTheClickMs);
    connect(&look_, &QTimer::timeout, this, &Guard::giveBack);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
      if (!w) return;
      activated_.start();
      look_.start();
    });
  }

 private:
  void giveBack() {
    QWidget* dialog = blockerOf(QGuiApplication::focusWindow());
    if (!dialog) return;
    const bool clickGoesOn = QGuiApplication::mouseButtons() != Qt::NoButton && activated_.elapsed() < kLongestClickMs;
    if (clickGoesOn) {
      look_.start();
      return;
    }
    dialog->raise();
    dialog->activateWindow();
  }

  QTimer look_;
  QElapsedTimer activated_;
};

void installGuard() {
  static QPointer<Guard> guard;
  if (guard || !qApp) return;
  guard = new Guard;
  guard->setParent(qApp);
}

}  // namespace

Scope::Scope(QWidget& dialog) : thread_(threads::currentThread().number()), dialog_(&dialog) {
  installGuard();
  scopes().push_back(this);
}

Scope::~Scope() { std::erase(scopes(), this); }

QWidget* blockerOf(const QWindow* window) {
  if (!window) return nullptr;
  if (QWidget* modal = qtModalOver(window)) return modal;
  // The newest dialog on the screen of a thread whose input the window takes.
  for (int thread : inputThreads(window)) {
    const auto& alive = scopes();
    const auto newest = std::find_if(alive.rbegin(), alive.rend(), [thread](const Scope* s) {
      return s->thread() == thread && s->dialog() && s->dialog()->isVisible();
    });
    if (newest != alive.rend() && (*newest)->dialog()->windowHandle() != window) return (*newest)->dialog();
  }
  return nullptr;
}

}  // namespace ui::blocked
