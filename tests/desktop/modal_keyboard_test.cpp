// The keyboard under a real window manager (openbox), driven through the X server with
// xdotool on a Russian keyboard: a message box or a date picker clicked behind keeps the
// keyboard, and no key typed meanwhile reaches the window it blocks, then or later; a
// report's preview closed gives the keyboard back to the window that started the report,
// with its focus where it was; "Нет" to "Changes will be lost!" leaves the caret where
// it was.

#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QToolBar>
#include <map>

#include "layouts/period_window.h"
#include "platform/core/date.h"
#include "platform/report/print_preview.h"
#include "tests/desktop/x11_view.h"
#include "tests/scenario/certificate_printing.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"
#include "tests/support/date_picker.h"

namespace scenario {
namespace {

using namespace desktop;

class ModalKeyboard : public UnderAWindowManager<PrintingTest> {
 private:
  KeyboardLayout russian_{"ru"};
};

// Two counterparties, the second with a certificate of two animals issued on 1 February
// 2025, written on the driver's thread.
void addData() {
  addCertificate(core::dateFromYmd(2025, 2, 1), 2);
  Relate_KAGENT->Open();
  testing_support::addCounterparty("Авангард");
  Relate_KAGENT->Close();
}

// The register as its keyboard and highlights show it.
struct RegisterState {
  std::string focus;
  long counterparty;
  long certificate;
  friend bool operator==(const RegisterState&, const RegisterState&) = default;
};
std::ostream& operator<<(std::ostream& out, const RegisterState& s) {
  return out << "focus " << s.focus << ", counterparty row " << s.counterparty << ", certificate row " << s.certificate;
}
RegisterState stateOf(const ui::Window& reg) {
  return {focusedUse(reg), ui::ListBox::find(reg, reg.control("?LIST:2"))->current(),
          ui::ListBox::find(reg, reg.control("?BROWSE:1"))->current()};
}

// The texts of a window's entries, by use name.
std::map<std::string, QString> entryTexts(const ui::Window& w) {
  std::map<std::string, QString> texts;
  for (const ui::ControlLayout& c : w.design().controls)
    if (c.kind == ui::ControlKind::Entry && *c.use)
      texts[c.use] = static_cast<QLineEdit*>(w.widget(w.control(c.use)))->text();
  return texts;
}

// The register opened from the menu, the counterparty with the certificate clicked.
ui::Window* registerOnTheCertificatesCounterparty() {
  ui::Window* reg = openRegister();
  if (!reg) return nullptr;
  auto* list = static_cast<QTableView*>(reg->widget(reg->control("?LIST:2")));
  if (!waitFor([&] { return list->model()->rowCount() == 2; }, "the two counterparties")) return nullptr;
  if (!clickAt(list->viewport(), list->visualRect(list->model()->index(1, 0)).center())) return nullptr;
  if (!waitFor(
          [&] {
            return stateOf(*reg) == RegisterState{"?LIST:2", 1, 0};
          },
          "the click on the second counterparty, its certificate shown"))
    return nullptr;
  return reg;
}

// A click on the frame's grey area, where none of its windows is.
bool clickGreyArea() {
  const QMdiArea* area = ui::Window::appFrame()->mdiArea();
  QWidget* grey = area->viewport();
  const QRect inside = grey->rect().adjusted(5, 5, -5, -5);
  for (const QPoint at : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
    bool free = true;
    for (const QMdiSubWindow* sub : area->subWindowList()) free = free && !sub->geometry().contains(at);
    if (free) return clickAt(grey, at);
  }
  return false;
}

// Whether the frame has had the keyboard since one was made: a click behind a box made
// it the active window.
class FrameActivation {
 public:
  FrameActivation()
      : watch_(QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [this](const QWindow* w) {
          seen_ = seen_ || w == ui::Window::appFrame()->host()->windowHandle();
        })) {}
  ~FrameActivation() { QObject::disconnect(watch_); }
  FrameActivation(const FrameActivation&) = delete;
  FrameActivation& operator=(const FrameActivation&) = delete;
  bool seen() const { return seen_; }

 private:
  bool seen_ = false;
  QMetaObject::Connection watch_;
};

// Where the user clicks behind a box: a window the box blocks, seen as the frame.
struct Behind {
  const char* what;
  std::function<bool(const ui::Window& reg)> click;
};
const Behind kBehind[] = {
    {"the frame's grey area", [](const ui::Window&) { return clickGreyArea(); }},
    {"the frame's title bar", [](const ui::Window&) { return clickTitleBar(ui::Window::appFrame()->host()); }},
    {"the register",
     [](const ui::Window& reg) {
       const QWidget* list = reg.widget(reg.control("?LIST:2"));  // its corner, away from the box
       return clickAt(list, QPoint(10, list->height() - 10));
     }},
};

TEST_F(ModalKeyboard, AMessageBoxClickedBehindKeepsTheKeyboardAndNoKeyReachesTheRegister) {
  runProgram([] {
    addData();
    ui::Window* reg = registerOnTheCertificatesCounterparty();
    ASSERT_NE(reg, nullptr);
    const RegisterState before = stateOf(*reg);
    for (const Behind& behind : kBehind) {
      SCOPED_TRACE(behind.what);
      ASSERT_TRUE(xdotool({"key", "Delete"}));
      QMessageBox* box = nullptr;

      ASSERT_TRUE(waitFor([&] { return (box = shownMessage()) && activeWindow() == xWindowOf(box); },
                          "\"Ошибка удаления…\" to come up as the active window"));
      EXPECT_EQ(box->windowTitle(), "Ошибка удаления. Контрагент получал документы.");
      // Clicked behind, then ten Tabs at once: the box takes the keyboard back, then Enter
      // answers it.
      const FrameActivation activation;
      ASSERT_TRUE(behind.click(*reg));
      ASSERT_TRUE(
          xdotool({"key", "--delay", "0", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}));
      ASSERT_TRUE(waitFor([&] { return activation.seen() && activeWindow() == xWindowOf(box); },
                          "the click to make the frame active and the box to take the activation back"));
      ASSERT_TRUE(xdotool({"key", "Return"}));
      ASSERT_TRUE(keysTaken([] { return shownMessage() == nullptr; })) << "Enter did not answer the box";
      EXPECT_TRUE(waitFor([] { return activeWindow() == frameWindow(); }, "the frame to be the active window"));
      EXPECT_EQ(stateOf(*reg), before);
    }
  });
}

TEST_F(ModalKeyboard, ADatePickerClickedBehindKeepsTheKeyboardAndNoKeyReachesTheForm) {
  runProgram([] {
    addData();
    ui::Window* reg = registerOnTheCertificatesCounterparty();
    ASSERT_NE(reg, nullptr);
    click(*reg, "?INSERT:3");
    ui::Window* form = awaitWindow(layouts::updateForma1());
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    const auto texts = entryTexts(*form);
    for (const Behind& behind : kBehind) {
      SCOPED_TRACE(behind.what);
      ASSERT_TRUE(clickAt(form->widget(form->control("?CALENDAR:2"))));
      QDialog* picker = nullptr;
      ASSERT_TRUE(waitFor(
          [&] {
            return (picker = testing_support::openPicker("Дата исследования")) && activeWindow() == xWindowOf(picker);
          },
          "the picker to come up as the active window"));
      const FrameActivation activation;
      ASSERT_TRUE(behind.click(*reg));
      ASSERT_TRUE(xdotool({"key", "--delay", "0", "Tab", "Tab", "7", "Tab"}));
      ASSERT_TRUE(waitFor([&] { return activation.seen() && activeWindow() == xWindowOf(picker); },
                          "the click to make the frame active and the picker to take the activation back"));
      ASSERT_TRUE(xdotool({"key", "Escape"}));
      ASSERT_TRUE(keysTaken([] { return testing_support::openPicker("Дата исследования") == nullptr; }))
          << "Escape did not close the picker";
      EXPECT_TRUE(waitFor([] { return activeWindow() == frameWindow(); }, "the frame to be the active window"));
      EXPECT_EQ(focusedUse(*form), "?FRM:F171");
      EXPECT_EQ(entryTexts(*form), texts);
    }
  });
}

// Clicks "Выход" in the shown preview and waits until it has gone.
void leaveThePreview() {
  ASSERT_TRUE(waitFor(
      [] {
        return report::PrintPreviewClass::shown() && activeWindow() == xWindowOf(report::PrintPreviewClass::shown());
      },
      "the preview to come up as the active window", 20000));
  QWidget* preview = report::PrintPreviewClass::shown();
  auto* bar = preview->findChild<QToolBar*>();
  ASSERT_TRUE(clickAt(bar->widgetForAction(preview->findChild<QAction*>(QStringLiteral("exit")))));
  ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shown() == nullptr; }, "the preview to close"));
}

TEST_F(ModalKeyboard, ThePeriodWindowHasTheKeyboardWhereItWasAfterItsPreviewCloses) {
  runProgram([] {
    addData();
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Отчет о выданных документах"));
    ui::Window* period = awaitWindow(layouts::kRepData);
    ASSERT_NE(period, nullptr);
    const xcb_window_t periodWindow = xWindowOf(period->host());
    ASSERT_TRUE(waitFor([&] { return activeWindow() == periodWindow; }, "the period window to be the active window"));
    // Each field clicked and typed over.
    for (const auto& [use, typed] : {std::pair{"?D1", "01.01.2025"}, {"?D2", "31.12.2025"}, {"?COMMENT", "Выдано"}}) {
      ASSERT_TRUE(clickAt(period->widget(period->control(use))));
      ASSERT_TRUE(waitFor([&] { return focusedUse(*period) == use; }, std::string("the click on ") + use));
      ASSERT_TRUE(xdotool({"key", "ctrl+a"}));
      ASSERT_TRUE(xdotool({"type", "--delay", "0", typed}));
      ASSERT_TRUE(keysTaken([&] { return period->text(period->control(use)) == typed; }))
          << use << " reads \"" << period->text(period->control(use)).toStdString() << "\", the focus is on "
          << focusedUse(*period);
    }
    // Enter presses "Печать"; the preview is left with "Выход".
    ASSERT_TRUE(xdotool({"key", "Return"}));
    leaveThePreview();
    EXPECT_TRUE(waitFor([&] { return activeWindow() == periodWindow; }, "the period window to be the active window"));
    EXPECT_TRUE(keysTaken([&] { return focusedUse(*period) == "?COMMENT"; }))
        << "the focus is on " << focusedUse(*period);
    ASSERT_TRUE(xdotool({"key", "Tab"}));
    EXPECT_TRUE(keysTaken([&] { return focusedUse(*period) == "?OKBUTTON"; }))
        << "Tab took the focus to " << focusedUse(*period);
  });
}

TEST_F(ModalKeyboard, TheRegisterHasTheKeyboardWhereItWasAfterItsReportsPreviewsClose) {
  runProgram([] {
    addData();
    ui::Window* reg = registerOnTheCertificatesCounterparty();
    ASSERT_NE(reg, nullptr);
    clickTheCertificate(*reg);
    const xcb_window_t frame = frameWindow();
    // The query report, the commodity and the breeding animals' inventories, each pressed
    // by Space on its button.
    for (const char* button : {"?BUTTON15", "?PRINT", "?PRINT:2"}) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(tabTo(*reg, button));
      const RegisterState before = stateOf(*reg);
      ASSERT_TRUE(xdotool({"key", "space"}));
      leaveThePreview();
      EXPECT_TRUE(waitFor([&] { return activeWindow() == frame; }, "the frame to be the active window"));
      EXPECT_TRUE(keysTaken([&] { return stateOf(*reg) == before; })) << stateOf(*reg);
      auto* sub = qobject_cast<QMdiSubWindow*>(reg->host());
      EXPECT_EQ(sub->mdiArea()->activeSubWindow(), sub) << "the register is not the frame's active window";
      ASSERT_TRUE(xdotool({"key", "Tab"}));
      EXPECT_TRUE(keysTaken([&] { return focusedUse(*reg) != before.focus; })) << "Tab moved nothing";
    }
  });
}

TEST_F(ModalKeyboard, NoToChangesWillBeLostLeavesTheCaretWhereItWas) {
  runProgram([] {
    addData();
    ui::Window* reg = registerOnTheCertificatesCounterparty();
    ASSERT_NE(reg, nullptr);
    click(*reg, "?INSERT:2");
    ui::Window* form = awaitWindow(layouts::kUpdateAgent);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(xdotool({"type", "--delay", "0", "Нива"}));
    ASSERT_TRUE(keysTaken([&] { return entryText(*form, "?KAG:NAME") == "Нива"; }));
    struct Cancel {
      const char* how;
      std::function<bool()> ask;  // the question asked
      std::function<bool(QMessageBox*)> no;
    };
    const Cancel cancels[] = {
        {"with the mouse", [&] { return clickAt(form->widget(form->control("?CANCEL"))); },
         [](QMessageBox* box) { return clickAt(box->button(QMessageBox::No)); }},
        {"with the keys",
         [&] {
           return tabTo(*form, "?CANCEL") && xdotool({"key", "Return"});
         },
         [](QMessageBox*) {
           return xdotool({"key", "Escape"});
         }},
    };
    QString name = "Нива";
    for (const Cancel& c : cancels) {
      SCOPED_TRACE(c.how);
      ASSERT_TRUE(c.ask());
      QMessageBox* box = nullptr;
      ASSERT_TRUE(waitFor([&] { return (box = shownMessage()) && activeWindow() == xWindowOf(box); },
                          "the question to come up as the active window"));
      ASSERT_TRUE(c.no(box));
      ASSERT_TRUE(xdotool({"type", "--delay", "0", "Х"}));
      name += "Х";
      EXPECT_TRUE(keysTaken([&] { return shownMessage() == nullptr && entryText(*form, "?KAG:NAME") == name; }))
          << "the name reads \"" << entryText(*form, "?KAG:NAME").toStdString() << "\"";
    }
    // Enter saves the form, so the program ends.
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_TRUE(keysTaken([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
  });
}

}  // namespace
}  // namespace scenario
