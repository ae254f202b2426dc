// The keyboard in the running program, offscreen: a message box keeps it when the frame
// behind it is made the active window, and the keys typed into the frame meanwhile never
// reach the register the box blocks; the period window has it back where it was once its
// report's preview is left; "Нет" to "Changes will be lost!" leaves the caret where it
// was.

#include <QLineEdit>
#include <QTableView>
#include <QToolBar>

#include "layouts/period_window.h"
#include "platform/core/date.h"
#include "platform/ui/type_ahead.h"
#include "tests/scenario/certificate_printing.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using ModalKeyboard = PrintingTest;

TEST_F(ModalKeyboard, AMessageBoxTakesTheActivationBackFromTheFrameAndNoKeyReachesTheRegister) {
  runProgram([] {
    addCertificate();
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "Авангард");  // listed first, and highlighted
    auto* list = static_cast<QTableView*>(reg->widget(reg->control("?LIST:2")));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    settle();
    const auto highlighted = [reg] { return ui::ListBox::find(*reg, reg->control("?LIST:2"))->current(); };
    ASSERT_EQ(highlighted(), 1);
    ASSERT_EQ(focusedUse(*reg), "?LIST:2");

    pressKey(Qt::Key_Delete);
    QMessageBox* box = shownMessage();
    ASSERT_NE(box, nullptr) << "no message on deleting a counterparty with a certificate";
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == box; }, "the box to be the active window"));
    // The frame made the active window, ten Tabs and Enter typed into it at once: the box
    // takes the activation back, and Enter answers it.
    QWidget* frame = ui::Window::appFrame()->host();
    frame->activateWindow();
    for (int i = 0; i < 10; ++i) QTest::keyClick(frame->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(frame->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(keysTaken([] { return shownMessage() == nullptr; })) << "Enter did not answer the box";
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(focusedUse(*reg), "?LIST:2");
  });
}

TEST_F(ModalKeyboard, ThePeriodWindowHasTheKeyboardWhereItWasOnceItsPreviewIsLeft) {
  runProgram([] {
    addCertificate(core::dateFromYmd(2025, 2, 1));
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Отчет о выданных документах"));
    ui::Window* period = awaitWindow(layouts::kRepData);
    ASSERT_NE(period, nullptr);
    for (const auto& [use, typed] : {std::pair{"?D1", "01.01.2025"}, {"?D2", "31.12.2025"}, {"?COMMENT", "Выдано"}}) {
      click(*period, use);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      typeText(typed);
    }
    pressKey(Qt::Key_Return);  // "Печать"
    ASSERT_TRUE(waitFor([] { return report::PrintPreviewClass::shown() != nullptr; }, "the preview", 20000));
    QWidget* preview = report::PrintPreviewClass::shown();
    QTest::mouseClick(preview->findChild<QToolBar*>()->widgetForAction(preview->findChild<QAction*>("exit")),
                      Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == period->host(); },
                        "the period window to be the active window"));
    EXPECT_EQ(focusedUse(*period), "?COMMENT");
  });
}

TEST_F(ModalKeyboard, NoToChangesWillBeLostLeavesTheCaretWhereItWas) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCounterpartyTyped(*reg, "Нива");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tabTo(*form, "?CANCEL"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(answerMessage(QMessageBox::No), "Are you sure you want to cancel?");
    EXPECT_EQ(focusedUse(*form), "?KAG:NAME");
    typeText("Х");
    EXPECT_EQ(entryText(*form, "?KAG:NAME"), "НиваХ");
    click(*form, "?OK");
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
  });
}

}  // namespace
}  // namespace scenario
