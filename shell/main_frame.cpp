#include "shell/main_frame.h"

#include <QMdiArea>
#include <span>

#include "data/globals.h"
#include "layouts/main_frame.h"
#include "platform/services/procedure_registry.h"
#include "platform/threads/thread_context.h"
#include "platform/ui/tips.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/use_name.h"
#include "procedures/procedure_start.h"
#include "procedures/procedure_window.h"
#include "shell/printer_setup.h"

namespace shell {

using procedures::ProcedureWindow;
using procedures::startProcedure;

namespace {

using Use = ui::UseIn<layouts::main_frame::kControls>;

// A control of the frame and the procedure it starts on a new thread.
struct Start {
  Use control;
  const char* procedure;
};
// Menu items start theirs before the parent's TakeAccepted, toolbar buttons after it.
constexpr Start kMenuStarts[] = {
    {"?FORMA1", "BrowseForma_1"},
    {"?ФОРМА1ОТЧЕТОВЫДАННЫХДОКУМЕНТАХ", "Rep_data"},
    {"?NSTRFRM", "BrowseNastr"},
    {"?ПОМОЩЬОПРОГРАММЕ", "Zast"},
};
constexpr Start kButtonStarts[] = {
    {"?BUTTON15", "BrowseNastr"},
    {"?BUTTON17", "Zast"},
};

// A control of the frame and the help topic it shows.
struct HelpCommand {
  Use control;
  const char* topic;
};
constexpr HelpCommand kHelpCommands[] = {
    {"?ПОМОЩЬПРАВИЛАЗАПОЛНЕНИя", "Краткое описание.htm"},
    {"?BUTTON16", "Контакты.htm"},
};

constexpr std::int32_t kTipColor = ui::rgb(5, 111, 156);
constexpr int kTipDisplay = 6000;  // hundredths of a second: a tip stays up for a minute

class FrameWindow final : public ProcedureWindow {
 public:
  FrameWindow(ui::Window& window, ui::WindowResizeClass& resizer)
      : ProcedureWindow(window, "Main", &resizer, ui::AppStrategy::Resize) {}

  services::Level Init() override {
    if (const services::Level result = ProcedureWindow::Init(); result != services::Benign) return result;
    // Windows whose procedure is not part of this build cannot be started.
    for (const auto& starts : {std::span<const Start>(kMenuStarts), std::span<const Start>(kButtonStarts)})
      for (const Start& s : starts)
        if (!services::hasProcedure(s.procedure)) window().set(window().control(s.control), ui::Prop::Disable, 1);
    window().mdiArea()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    window().mdiArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return services::Benign;
  }

  services::Level TakeWindowEvent() override {
    const services::Level result = ProcedureWindow::TakeWindowEvent();
    if (eventKind() == ui::EventKind::OpenWindow) {
      ui::tips::setTextColor(kTipColor);
      ui::tips::setDisplayTime(kTipDisplay);
    }
    return result;
  }

  services::Level TakeFieldEvent() override {
    if (eventKind() == ui::EventKind::Accepted)
      for (const HelpCommand& h : kHelpCommands)
        if (field() == window().control(h.control)) Frame.OHH->HelpCommand(QString::fromUtf8(h.topic));
    const services::Level result = ProcedureWindow::TakeFieldEvent();
    if (field() == window().control(Use("?SORT"))) {
      const bool on = data::SORT == 1;
      window().setText(field(),
                       QString::fromUtf8(on ? "включить подсказки [включены]" : "включить подсказки [отключены]"));
      ui::tips::setEnabled(on);
    }
    return result;
  }

  services::Level TakeAccepted() override {
    const int control = field();
    // A record or navigation button acts on the active window, on that window's thread.
    if (ui::forwardToolbarButton(window(), control)) return services::Handled;
    start(kMenuStarts, control);
    if (control == window().control(Use("?PRINTSETUP"))) printerSetup();
    const services::Level result = ProcedureWindow::TakeAccepted();
    start(kButtonStarts, control);
    return result;
  }

 private:
  void start(std::span<const Start> starts, int control) const {
    for (const Start& s : starts)
      if (control == window().control(s.control)) startProcedure(s.procedure);
  }
};

}  // namespace

void Main() {
  ui::Window window(layouts::kMainFrame);
  window.bind(window.control(Use("?SORT")), ui::Var::of(data::SORT));
  window.bind(window.control(Use("?BLANK")), ui::Var::of(data::BLANK));
  window.bind(window.control(Use("?WP")), ui::Var::of(data::WP));
  ui::WindowResizeClass resizer;
  FrameWindow frame(window, resizer);
  threads::ThreadContext::current().GlobalResponse = frame.Run();
}

}  // namespace shell
