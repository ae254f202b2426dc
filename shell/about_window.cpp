#include "shell/about_window.h"

#include <QWidget>

#include "data/globals.h"
#include "layouts/about_window.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/keys.h"
#include "platform/ui/use_name.h"
#include "procedures/procedure_window.h"

namespace shell {

using procedures::ProcedureWindow;

namespace {

using Use = ui::UseIn<layouts::about_window::kControls>;

constexpr int kClosingKeys[] = {ui::key::MouseLeft, ui::key::MouseLeft2, ui::key::MouseRight};

class AboutWindow final : public ProcedureWindow {
 public:
  explicit AboutWindow(ui::Window& window) : ProcedureWindow(window, "Zast") {}

  // Once the window has its stored place, before the alert keys are set.
  void stateRestored() override {
    for (int key : kClosingKeys) window().alert(key);
  }

  services::Level TakeWindowEvent() override {
    const services::Level result = ProcedureWindow::TakeWindowEvent();
    if (closes(event())) window().post(ui::EventKind::CloseWindow);
    return result;
  }

 private:
  static bool closes(const ui::Event& e) {
    if (e.kind == ui::EventKind::LoseFocus) return true;
    if (e.kind != ui::EventKind::AlertKey) return false;
    for (int key : kClosingKeys)
      if (e.key == key) return true;
    return false;
  }
};

}  // namespace

void Zast() {
  ui::Window window(layouts::kZast);
  // A card without a title bar, as it was designed.
  window.host()->setWindowFlag(Qt::FramelessWindowHint);
  window.bind(window.control(Use("?STRING11:2")), ui::Var::of(data::Z1));
  AboutWindow about(window);
  threads::ThreadContext::current().GlobalResponse = about.Run();
}

}  // namespace shell
