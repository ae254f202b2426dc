// A clerk typing numbers and dates on a Russian keyboard, through the X server under a
// real window manager: letters give no character in the certificate's number and date
// and the Tab after them leaves the entry; a date typed with commas is saved; a date
// that cannot be read keeps the keyboard, the status bar says what it takes and Escape
// gives the date back; the layout editor's font size typed with tenths is stored in
// whole points.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "layouts/layout_editor.h"
#include "layouts/layout_list.h"
#include "platform/core/date.h"
#include "tests/desktop/x11_view.h"
#include "tests/printing/layout_records.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/keys_at_once.h"
#include "tests/scenario/register_steps.h"
#include "tests/support/date_picker.h"

namespace scenario {
namespace {

using namespace desktop;
using reg::testing::Rows;
using reg::testing::storedRows;

// A clerk types on a Russian keyboard.
class ClerkTyping : public UnderAWindowManager<ProgramTest> {
 private:
  KeyboardLayout russian_{"ru"};
};

QLineEdit* entry(const ui::Window& w, const char* use) { return static_cast<QLineEdit*>(w.widget(w.control(use))); }

QString statusText() { return ui::Window::appFrame()->status(); }

// Keys at the X server: xdotool types any letter of the layout, as the keyboard gives it.
bool typeKeys(const char* text) { return xdotool({"type", "--delay", "20", QString::fromUtf8(text)}); }
bool pressKeys(const QStringList& keys) { return xdotool(QStringList{"key", "--delay", "20"} + keys); }
// The whole text of the entry with the keyboard selected, by keys every layout has.
bool selectAllTyped() { return pressKeys({"End", "shift+Home"}); }

std::string storedDate(int year, int month, int day) { return std::to_string(core::dateFromYmd(year, month, day)); }

TEST_F(ClerkTyping, LettersGiveNoCharacterTheTabAfterThemLeavesAndADateWithCommasIsSaved) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCertificateFor(*reg, "Нива");
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    ASSERT_TRUE(waitFor([&] { return focusedUse(*form) == "?FRM:NOMSV"; }, "the keyboard on the number"));

    ASSERT_TRUE(typeKeys("1щ2Ф"));
    EXPECT_TRUE(keysTaken([&] { return entry(*form, "?FRM:NOMSV")->text() == "12"; }))
        << "the number reads \"" << entry(*form, "?FRM:NOMSV")->text().toStdString() << "\"";
    EXPECT_EQ(statusText(), "«№ ветеринарной формы»: введите число");
    ASSERT_TRUE(pressKeys({"Tab"}));
    EXPECT_TRUE(keysTaken([&] { return focusedUse(*form) == "?FRM:DATAVV"; })) << "on " << focusedUse(*form);

    ASSERT_TRUE(typeKeys("жжИФА"));
    ASSERT_TRUE(pressKeys({"Tab"}));
    EXPECT_TRUE(keysTaken([&] { return focusedUse(*form) != "?FRM:DATAVV"; })) << "Tab did not leave the date";
    EXPECT_EQ(entry(*form, "?FRM:DATAVV")->text(), "");

    ASSERT_TRUE(clickAt(entry(*form, "?FRM:DATAVV")));
    ASSERT_TRUE(typeKeys("08,04,2025"));
    EXPECT_TRUE(keysTaken([&] { return entry(*form, "?FRM:DATAVV")->text() == "08,04,2025"; }))
        << "the date reads \"" << entry(*form, "?FRM:DATAVV")->text().toStdString() << "\"";
    ASSERT_TRUE(clickAt(form->widget(form->control("?OK"))));
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; }, "the form to be saved"));
  });
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV, DATAVV"), Rows({"12|" + storedDate(2025, 4, 8)}));
}

TEST_F(ClerkTyping, ADateThatCannotBeReadKeepsTheKeyboardSaysWhatItTakesAndEscapeGivesItBack) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCertificateFor(*reg, "Нива");
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    QLineEdit* date = entry(*form, "?FRM:DATAVV");
    ASSERT_TRUE(typeKeys("5"));
    ASSERT_TRUE(pressKeys({"Tab"}));
    ASSERT_TRUE(keysTaken([&] { return focusedUse(*form) == "?FRM:DATAVV"; })) << "on " << focusedUse(*form);
    ASSERT_TRUE(typeKeys("01.03.2025"));
    ASSERT_TRUE(pressKeys({"Tab"}));
    ASSERT_TRUE(keysTaken([&] { return date->text() == "01.03.2025" && focusedUse(*form) != "?FRM:DATAVV"; }))
        << "Tab did not leave the date";

    ASSERT_TRUE(clickAt(date));
    ASSERT_TRUE(selectAllTyped());
    ASSERT_TRUE(keysTaken([&] { return date->selectedText() == "01.03.2025"; })) << "the date is not selected";
    ASSERT_TRUE(typeKeys("31.02.2025"));
    ASSERT_TRUE(pressKeys({"Tab"}));
    EXPECT_TRUE(keysTaken([&] { return statusText() == "«Дата выдачи»: введите дд.мм.гггг"; }))
        << "the status bar reads \"" << statusText().toStdString() << "\"";
    EXPECT_EQ(focusedUse(*form), "?FRM:DATAVV");
    EXPECT_EQ(date->selectedText(), "31.02.2025");
    screenshot("refused-entry");

    ASSERT_TRUE(pressKeys({"Escape"}));
    EXPECT_TRUE(keysTaken([&] { return date->text() == "01.03.2025"; }))
        << "the date reads \"" << date->text().toStdString() << "\"";
    EXPECT_TRUE(windowOf(layouts::updateForma1())) << "Escape closed the form";
    ASSERT_TRUE(pressKeys({"Tab"}));
    EXPECT_TRUE(keysTaken([&] { return focusedUse(*form) != "?FRM:DATAVV"; })) << "Tab did not leave the date";
    ASSERT_TRUE(clickAt(form->widget(form->control("?OK"))));
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; }, "the form to be saved"));
  });
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV, DATAVV"), Rows({"5|" + storedDate(2025, 3, 1)}));
}

QDialog* fontDialog() { return testing_support::openPicker("Выбрать шрифт для печати"); }

QPushButton* dialogButton(QDialog* dialog, const QString& text) {
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// In the open layout list: the editor, its font dialog with a face clicked and `size`
// typed, the dialog confirmed and the layout saved.
void storeFontSize(ui::Window& list, const char* size) {
  ASSERT_TRUE(clickAt(list.widget(list.control("?CHANGE:3"))));
  ui::Window* editor = nullptr;
  ASSERT_TRUE(waitFor([&] { return (editor = windowOf(layouts::updateNastr())) != nullptr; }, "the layout editor"));
  settle();
  ASSERT_TRUE(clickAt(editor->widget(editor->control("?BUTTON3"))));
  QDialog* dialog = nullptr;
  ASSERT_TRUE(waitFor([&] { return (dialog = fontDialog()) && activeWindow() == xWindowOf(dialog); },
                      "the font dialog to come up as the active window"));
  auto* faces = dialog->findChild<QListWidget*>("faces");
  const QList<QListWidgetItem*> face = faces->findItems("Liberation Serif", Qt::MatchExactly);
  ASSERT_FALSE(face.isEmpty());
  faces->scrollToItem(face.first());
  ASSERT_TRUE(clickAt(faces->viewport(), faces->visualItemRect(face.first()).center()));
  QLineEdit* sizeEntry = dialog->findChildren<QLineEdit*>().at(2);
  ASSERT_TRUE(clickAt(sizeEntry));
  ASSERT_TRUE(selectAllTyped());
  ASSERT_TRUE(typeKeys(size));
  EXPECT_TRUE(keysTaken([&] { return sizeEntry->text() == size; }))
      << "the size reads \"" << sizeEntry->text().toStdString() << "\"";
  QPushButton* ok = dialogButton(dialog, "OK");
  ASSERT_TRUE(ok && ok->isEnabled()) << "OK waits";
  ASSERT_TRUE(clickAt(ok));
  ASSERT_TRUE(waitFor([] { return fontDialog() == nullptr; }, "the font dialog to close"));
  settle();
  EXPECT_TRUE(editor->text(editor->control("?GROUP2")).endsWith(" Размер: 10]"))
      << editor->text(editor->control("?GROUP2")).toStdString();
  ASSERT_TRUE(clickAt(editor->widget(editor->control("?OK"))));
  ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateNastr()) == nullptr; }, "the layout to be saved"));
  settle();
}

TEST_F(ClerkTyping, AFontSizeTypedWithTenthsIsStoredInWholePoints) {
  runProgram([] {
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Настройка формы"));
    ui::Window* list = nullptr;
    ASSERT_TRUE(waitFor([&] { return (list = windowOf(layouts::kBrowseNastr)) != nullptr; }, "the layout list"));
    settle();
    for (const char* size : {"10,5", "10.5"}) {
      SCOPED_TRACE(size);
      storeFontSize(*list, size);
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_EQ(std::int32_t(printing::testing::storedLayouts().at(0).FONTSIZE), 10);
    }
    list->host()->close();
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kBrowseNastr) == nullptr; }, "the layout list to close"));
  });
}

}  // namespace
}  // namespace scenario
