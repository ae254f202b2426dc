#include "platform/report/print_preview.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "platform/report/page_model.h"
#include "platform/report/page_view.h"
#include "platform/report/print_progress.h"
#include "platform/report/printer.h"
#include "platform/services/error_class.h"
#include "platform/threads/program_thread.h"
#include "platform/ui/modal_wait.h"
#include "platform/ui/window_state.h"

namespace report {

namespace {

QPointer<QWidget> latest;
const Document* latestDocument = nullptr;

// The window: closing it in any way leaves the preview, Escape too, as "Выход" does.
class PreviewWindow final : public QWidget {
 public:
  explicit PreviewWindow(bool& closed) : closed_(closed) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    closed_ = true;
    e->accept();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
      close();
    else
      QWidget::keyPressEvent(e);
  }

 private:
  bool& closed_;
};

// The stored place and size, kept within the screen, then the stored maximized state;
// `maximize` maximizes it whatever is stored.
void restoreState(services::INIClass* ini, QWidget& w, bool maximize) {
  if (ini) {
    services::INIClass::Transaction lock(*ini);
    const std::string s = PrintPreviewClass::kSection;
    const QScreen* screen = w.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const int width = ini->FetchInt(s, "Width", 0), height = ini->FetchInt(s, "Height", 0);
    if (width > 0 && height > 0) w.resize(QSize(width, height).boundedTo(room.size()));
    const int x = ini->FetchInt(s, "XPos", INT_MIN), y = ini->FetchInt(s, "YPos", INT_MIN);
    if (x != INT_MIN && y != INT_MIN) ui::placeFrame(w, ui::keptWithin({x, y}, w.size(), room));
    maximize = maximize || ini->TryFetch(s, "Maximize") == std::optional<std::string>("Yes");
  }
  if (maximize) w.showMaximized();
}

// The maximized state and, of a window not maximized, its place and size; a maximized
// one keeps the place it had last when it was not.
void storeState(services::INIClass* ini, const QWidget& w) {
  if (!ini) return;
  services::INIClass::Transaction lock(*ini);
  const std::string s = PrintPreviewClass::kSection;
  const bool maximized = w.isMaximized();
  ini->Update(s, "Maximize", maximized ? "Yes" : "No");
  if (maximized) return;
  ini->Update(s, "XPos", std::to_string(w.x()));
  ini->Update(s, "YPos", std::to_string(w.y()));
  ini->Update(s, "Width", std::to_string(w.width()));
  ini->Update(s, "Height", std::to_string(w.height()));
}

}  // namespace

QWidget* PrintPreviewClass::shown() { return latest; }
const Document* PrintPreviewClass::shownDocument() { return latest ? latestDocument : nullptr; }

bool PrintPreviewClass::Display(const Document& document, const QPrinter& printer) {
  bool closed = false, printRequested = false;
  auto window = std::make_unique<PreviewWindow>(closed);
  window->setObjectName(QStringLiteral("PreviewWindow"));
  window->setWindowTitle(QString::fromUtf8("Просмотр: ") + document.title);
  window->resize(900, 700);

  auto* view = new PageView(document, printableRight(printer, document), window.get());

  auto* bar = new QToolBar(window.get());
  const auto command = [&](const char* name, const char* text, auto slot) {
    QAction* a = bar->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, window.get(), slot);
    return a;
  };
  command("print", "Печать", [&] {
    printRequested = true;
    window->close();
  });
  bar->addSeparator();
  if (AllowUserZoom) {
    command("zoomIn", "Крупнее", [view] { view->zoomIn(); });
    command("zoomOut", "Мельче", [view] { view->zoomOut(); });
    command("zoom100", "100%", [view] { view->setZoomFactor(1.0); });
    command("fitWidth", "По ширине", [view] { view->fitToWidth(); });
    command("fitPage", "Страница целиком", [view] { view->fitInView(); });
    bar->addSeparator();
  }
  command("previous", "Предыдущая", [view] { view->setCurrentPage(view->currentPage() - 1); });
  command("next", "Следующая", [view] { view->setCurrentPage(view->currentPage() + 1); });
  bar->addSeparator();
  command("exit", "Выход", [&] { window->close(); });

  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(view);

  if (Zoom > 0)
    view->setZoomFactor(Zoom / 100.0);
  else
    view->fitInView();
  latest = window.get();
  latestDocument = &document;
  {
    ui::ThreadModal modal(*window);
    restoreState(ini_, *window, Maximize);
    view->setCurrentPage(1);
    view->setFocus();
    threads::waitUntil([&closed] { return closed; });
    storeState(ini_, *window);
    latestDocument = nullptr;
  }
  if (!printRequested) return false;
  const PrintOutcome outcome = printWithProgress(printer, document);
  if (outcome == PrintOutcome::Failed)
    services::showMessage({.caption = "Печать",
                           .lines = {"Страницы не удалось отправить на принтер.",
                                     "Проверьте принтер в настройках принтера и напечатайте снова."},
                           .icon = services::Icon::Exclamation});
  return outcome == PrintOutcome::Printed;
}

}  // namespace report
