// Where the keyboard goes in the running program: back to the date after a date picker,
// back to the form after a message box, into the form a list opens however fast the
// user types, and Enter on a button presses that button.

#include <QLineEdit>

#include "layouts/animal_form.h"
#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "tests/printing/layout_records.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"
#include "tests/support/date_picker.h"

namespace scenario {
namespace {

using Keyboard = ProgramTest;
using reg::testing::Rows;
using reg::testing::storedRows;

// The form is the frame's active child, in front of its register.
void expectInFrontOf(const ui::Window& form, const ui::Window& reg) {
  auto* sub = qobject_cast<QMdiSubWindow*>(form.host());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->mdiArea()->activeSubWindow(), sub) << "the form is not the active window";
  const auto stacking = sub->mdiArea()->subWindowList(QMdiArea::StackingOrder);
  EXPECT_GT(stacking.indexOf(sub), stacking.indexOf(qobject_cast<QMdiSubWindow*>(reg.host())))
      << "the register is in front of its form";
}

TEST_F(Keyboard, APickerClosedByEnterOrEscapeLeavesTheKeyboardOnItsDateInFrontOfTheRegister) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCertificateFor(*reg, "ООО Нива");
    ASSERT_NE(form, nullptr) << "the entry form did not open";

    struct Closing {
      const char* button;
      const char* date;
      Qt::Key key;
      QString shown;  // the date entry's text after the key, a Backspace and a "7"
    };
    // The picker opens at today; the cursor stands after the date it writes.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const Closing closings[] = {
        {"?CALENDAR:2", "?FRM:F171", Qt::Key_Return, today.chopped(1) + "7"},
        {"?CALENDAR:3", "?FRM:F181", Qt::Key_Escape, "7"},
    };
    for (const Closing& c : closings) {
      SCOPED_TRACE(c.button);
      QTest::mouseClick(form->widget(form->control(c.button)), Qt::LeftButton);
      ASSERT_TRUE(waitFor([] { return testing_support::openPicker("Дата исследования") != nullptr; }))
          << "no date picker";
      // The user closes the picker and types on at once.
      pressAtOnce(c.key);
      pressAtOnce(Qt::Key_Backspace);
      typeAtOnce("7");
      EXPECT_TRUE(keysTaken([&] { return entryText(*form, c.date) == c.shown; }))
          << "the date shows \"" << entryText(*form, c.date).toStdString() << "\"";
      EXPECT_EQ(focusedUse(*form), c.date);
      EXPECT_EQ(QApplication::focusWidget(), form->widget(form->control(c.date)));
      expectInFrontOf(*form, *reg);
    }
  });
}

TEST_F(Keyboard, AMessageBoxIsOwnedByTheFrameAndGivesTheKeyboardBackWhereItWas) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCounterpartyTyped(*reg, "ООО Нива");
    ASSERT_NE(form, nullptr);
    click(*form, "?CANCEL");
    QMessageBox* box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = shownMessage()) != nullptr; })) << "no question on cancel";
    EXPECT_EQ(box->windowHandle()->transientParent(), ui::Window::appFrame()->host()->windowHandle())
        << "the box is not owned by the frame";
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // No, by Escape; then the name is typed on at its end and saved with Enter, all at once.
    pressAtOnce(Qt::Key_Escape);
    pressAtOnce(Qt::Key_End);
    typeAtOnce(" Плюс");
    pressAtOnce(Qt::Key_Return);
    EXPECT_TRUE(keysTaken([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
    EXPECT_EQ(shownColumn(*reg, "?LIST:2", 0), std::vector<std::string>({"ООО Нива Плюс"}));
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), Rows({"ООО Нива Плюс"}));
}

// Enter on a focused button presses that button, not the form's default one.
TEST_F(Keyboard, EnterPressesTheFocusedButton) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCounterpartyTyped(*reg, "ООО Нива");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tabTo(*form, "?OK"));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "Enter did not save";
    settle();

    click(*reg, "?CHANGE:2");
    form = awaitWindow(layouts::kUpdateAgent);
    ASSERT_NE(form, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeText("ЗАО Колос");
    ASSERT_TRUE(tabTo(*form, "?CANCEL"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(answerMessage(QMessageBox::Yes), "Are you sure you want to cancel?");
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "Enter did not cancel";
    settle();

    addCertificate(*reg, "15", "05.01.2013");
    ASSERT_TRUE(tabTo(*reg, "?LIST"));
    pressKey(Qt::Key_Insert);
    ui::Window* animal = awaitWindow(layouts::kUpdateAnim1);
    ASSERT_NE(animal, nullptr);
    ASSERT_TRUE(tabTo(*animal, "?ANI:KICHKA"));
    typeText("Бурёнка");
    ASSERT_TRUE(tabTo(*animal, "?OK"));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAnim1) == nullptr; })) << "Enter did not save";
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), Rows({"ООО Нива"}));
  EXPECT_EQ(storedRows(path("ANIM.DAT").toUtf8(), "NFORM, KICHKA"), Rows({"15|Бурёнка"}));
}

// Enter from a control that is no button presses the window's default button: the
// register's "Изменить документ", the layout list's "[Изменить]" and the layout
// editor's "[Сохранить]".
TEST_F(Keyboard, EnterPressesTheDefaultButtonOfTheRegisterAndOfTheLayoutWindows) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    addCertificate(*reg, "15", "05.01.2013");
    ASSERT_TRUE(tabTo(*reg, "?BROWSE:1"));
    pressKey(Qt::Key_Return);
    ui::Window* form = awaitWindow(layouts::updateForma1());
    ASSERT_NE(form, nullptr) << "Enter on the list did not change the certificate";
    EXPECT_TRUE(form->caption().endsWith("  (15)")) << form->caption().toStdString();
    click(*form, "?CANCEL");
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; }));
    settle();

    const std::string layoutName = printing::testing::storedLayouts().at(0).NAME.str();
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Настройка формы"));
    ui::Window* list = nullptr;
    ASSERT_TRUE(waitFor([&] { return (list = windowOf(layouts::kBrowseNastr)) != nullptr; })) << "no layout list";
    settle();
    ASSERT_EQ(focusedUse(*list), "?BROWSE:1");
    pressKey(Qt::Key_Return);
    ui::Window* editor = awaitWindow(layouts::updateNastr());
    ASSERT_NE(editor, nullptr) << "Enter on the list did not open the editor";
    click(*editor, "?LAS:NAME");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    typeText(" принтер");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::updateNastr()) == nullptr; })) << "Enter did not save";
    settle();
    EXPECT_EQ(printing::testing::storedLayouts().at(0).NAME.str(), layoutName + " принтер");
    list->host()->close();
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kBrowseNastr) == nullptr; }));
  });
}

}  // namespace
}  // namespace scenario
