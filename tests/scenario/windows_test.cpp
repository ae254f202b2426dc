// Every window the frame opens, opened and closed as a user does; and the program left
// with windows open: a changed form asks first, and what stays open keeps the program.

#include "layouts/about_window.h"
#include "layouts/animal_form.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using Windows = ProgramTest;

struct Form {
  const char* button;  // in the register
  const ui::WindowLayout& (*layout)();
  const char* focused;
};
const ui::WindowLayout& agentLayout() { return layouts::kUpdateAgent; }
const ui::WindowLayout& animalLayout() { return layouts::kUpdateAnim1; }

TEST_F(Windows, EveryWindowOpensAsDesignedAndCloses) {
  runProgram([] {
    ASSERT_TRUE(chooseMenu("...Помощь...", "О программе"));
    ui::Window* about = awaitWindow(layouts::kZast);
    ASSERT_NE(about, nullptr) << "the about window did not open";
    EXPECT_TRUE(about->host()->isVisible());
    QTest::mouseClick(about->host(), Qt::LeftButton);
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kZast) == nullptr; })) << "the about window stayed";

    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    expectShownAsDesigned(*reg, "?LIST:2");
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    addCertificate(*reg, "15", "05.01.2013");

    const Form forms[] = {
        {"?CHANGE:2", agentLayout, "?KAG:NAME"},
        {"?INSERT:3", layouts::updateForma1, "?FRM:NOMSV"},
        {"?CHANGE:3", layouts::updateForma1, "?FRM:NOMSV"},
        {"?INSERT", animalLayout, "?ANI:NFORM"},
    };
    for (const Form& f : forms) {
      SCOPED_TRACE(f.button);
      click(*reg, f.button);
      ui::Window* form = awaitWindow(f.layout());
      ASSERT_NE(form, nullptr) << "no form opened";
      expectShownAsDesigned(*form, f.focused);
      EXPECT_FALSE(reg->host()->isEnabled() && reg->widget(reg->control("?LIST:2"))->isEnabled())
          << "the register takes input while its form is open";
      click(*form, "?CANCEL");
      EXPECT_TRUE(waitFor([&] { return windowOf(f.layout()) == nullptr; })) << "the form did not close";
      settle();
    }
    reg->host()->close();  // the close box
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kBrowseForma1) == nullptr; })) << "the register stayed";
  });
}

TEST_F(Windows, CtrlF4ClosesTheActiveChildWindow) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    click(*reg, "?INSERT:2");
    ASSERT_NE(awaitWindow(layouts::kUpdateAgent), nullptr);
    pressKey(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed";
    settle();
    pressKey(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kBrowseForma1) == nullptr; })) << "the register stayed";
  });
}

TEST_F(Windows, LeavingWithAChangedFormAsksAndNoKeepsTheProgramOpen) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    click(*reg, "?INSERT:2");
    ASSERT_NE(awaitWindow(layouts::kUpdateAgent), nullptr);
    typeText("ООО Нива");

    ASSERT_TRUE(chooseMenu("...&Файл...", "Выход"));
    EXPECT_EQ(answerMessage(QMessageBox::No), "Are you sure you want to cancel?");
    EXPECT_NE(ui::Window::appFrame(), nullptr) << "the program ended with a form the user kept";
    EXPECT_NE(windowOf(layouts::kUpdateAgent), nullptr);
    EXPECT_NE(windowOf(layouts::kBrowseForma1), nullptr);

    ASSERT_TRUE(chooseMenu("...&Файл...", "Выход"));
    EXPECT_EQ(answerMessage(QMessageBox::Yes), "Are you sure you want to cancel?");
    EXPECT_TRUE(waitFor([] { return ui::Window::appFrame() == nullptr; })) << "the program did not end";
  });
}

// The status bar shows a window's message while the window is there and a menu item's
// while the menu is open, and neither after.
TEST_F(Windows, TheStatusBarKeepsNoMessageOfAClosedWindowOrMenu) {
  runProgram([] {
    ui::Window& frame = *ui::Window::appFrame();
    ASSERT_TRUE(chooseMenu("...Помощь...", "О программе"));
    ui::Window* about = awaitWindow(layouts::kZast);
    ASSERT_NE(about, nullptr) << "the about window did not open";
    EXPECT_EQ(frame.status(), "Продолжение работы с программой - левая кнопка мыши");
    QTest::mouseClick(about->host(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kZast) == nullptr; })) << "the about window stayed";
    settle();
    EXPECT_EQ(frame.status(), "") << "the message of the closed about window stayed";

    auto* bar = frame.host()->findChild<QMenuBar*>();
    QAction* edit = bar->actions()[1];
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
    QMenu* menu = edit->menu();
    ASSERT_TRUE(waitFor([menu] { return menu->isVisible(); }));
    QAction* paste = menu->actions().last();
    QTest::mouseMove(menu, menu->actionGeometry(paste).center());
    ASSERT_TRUE(waitFor([&] { return frame.status() == "Вклеить в документ"; })) << "no message for the item";
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([menu] { return !menu->isVisible(); }));
    settle();
    EXPECT_EQ(frame.status(), "") << "the item's message stayed after the menu closed";
  });
}

}  // namespace
}  // namespace scenario
