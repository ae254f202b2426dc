// Numbers and dates as a clerk types them in the running program: letters give no
// character in any entry of a number or a date, a date typed with commas is stored, and
// a value that cannot be read keeps the keyboard and says what the entry takes, also
// when the form is saved or the period report is asked for, until Escape gives the
// value back.

#include <QLineEdit>

#include "data/globals.h"
#include "layouts/animal_form.h"
#include "layouts/period_window.h"
#include "platform/core/date.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using TypedValues = ProgramTest;
using reg::testing::Rows;
using reg::testing::storedRows;

QLineEdit* entry(const ui::Window& w, const char* use) { return static_cast<QLineEdit*>(w.widget(w.control(use))); }

QString statusText() { return ui::Window::appFrame()->status(); }

// Keys typed over the whole of an entry's value, and what it shows after them.
struct Typed {
  const char* entry;
  QString keys;
  const char* shown;  // nullptr: the value it showed, every key refused
};

// Types into each entry as a user does, with a click on it first; then Tab leaves it.
void typeInto(const ui::Window& w, std::initializer_list<Typed> typed) {
  for (const Typed& t : typed) {
    SCOPED_TRACE(std::string(t.entry) + " typed " + t.keys.toStdString());
    click(w, t.entry);
    const QString before = entry(w, t.entry)->text();
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(t.keys);
    EXPECT_EQ(entry(w, t.entry)->text(), t.shown ? QString::fromUtf8(t.shown) : before);
    pressKey(Qt::Key_Tab);
    EXPECT_NE(focusedUse(w), t.entry) << "Tab did not leave the entry";
  }
}

TEST_F(TypedValues, LettersGiveNoCharacterInTheEntriesOfNumbersAndDates) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCertificateFor(*reg, "ООО Нива");
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    typeInto(*form, {
                        {"?FRM:NOMSV", "1щ2z", "12"},
                        {"?FRM:DATAVV", "жж08,04,2025", "08,04,2025"},
                        {"?FRM:DAY", "Ив", nullptr},
                        {"?FRM:F171", "жжИФА15.12.2024", "15.12.2024"},
                    });
    click(*form, "?CANCEL");
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; })) << "the form stayed open";
    settle();

    addCertificate(*reg, "15", "05.01.2013");
    ASSERT_TRUE(tabTo(*reg, "?LIST"));
    pressKey(Qt::Key_Insert);
    ui::Window* animal = awaitWindow(layouts::kUpdateAnim1);
    ASSERT_NE(animal, nullptr) << "the animal form did not open";
    typeInto(*animal, {{"?ANI:NPP", "Зорьк", nullptr}, {"?ANI:NPP", "1Зорьк2", "12"}});
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAnim1) == nullptr; })) << "Enter did not save";
    settle();

    ASSERT_TRUE(chooseMenu("...Форма №1...", "Отчет о выданных документах"));
    ui::Window* period = awaitWindow(layouts::kRepData);
    ASSERT_NE(period, nullptr) << "the period window did not open";
    typeInto(*period, {{"?D1", "с1,3,2025", "1,3,2025"}, {"?D2", "по31/3/2025", "31/3/2025"}});
    click(*period, "?CANCELBUTTON");
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kRepData) == nullptr; })) << "the period window stayed open";
  });
  EXPECT_EQ(storedRows(path("ANIM.DAT").toUtf8(), "NFORM, NPP"), Rows({"15|12"}));
  EXPECT_EQ(data::D1.get(), core::dateFromYmd(2025, 3, 1));
  EXPECT_EQ(data::D2.get(), core::dateFromYmd(2025, 3, 31));
}

TEST_F(TypedValues, AnIssueDateThatCannotBeReadKeepsTheKeyboardAndTheFormOpenUntilEscape) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ui::Window* form = newCertificateFor(*reg, "ООО Нива");
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    typeText("7");
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedUse(*form), "?FRM:DATAVV");
    typeText("31.02.2025");
    const QString named = "«Дата выдачи»: введите дд.мм.гггг";

    pressKey(Qt::Key_Tab);
    EXPECT_EQ(focusedUse(*form), "?FRM:DATAVV");
    EXPECT_EQ(entry(*form, "?FRM:DATAVV")->selectedText(), "31.02.2025");
    EXPECT_EQ(statusText(), named);

    // Saved with the save icon: the form stays, the keyboard on the date, which it names.
    click(*form, "?OK");
    EXPECT_TRUE(windowOf(layouts::updateForma1())) << "the form closed";
    EXPECT_EQ(focusedUse(*form), "?FRM:DATAVV");
    EXPECT_EQ(entry(*form, "?FRM:DATAVV")->selectedText(), "31.02.2025");
    EXPECT_EQ(statusText(), named);

    pressKey(Qt::Key_Escape);
    EXPECT_EQ(entry(*form, "?FRM:DATAVV")->text(), "");
    EXPECT_NE(statusText(), named);
    typeText("08,04,2025");
    click(*form, "?OK");
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; })) << "the form was not saved";
  });
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV, DATAVV"),
            Rows({"7|" + std::to_string(core::dateFromYmd(2025, 4, 8))}));
}

TEST_F(TypedValues, APeriodThatCannotBeReadStartsNoReport) {
  runProgram([] {
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Отчет о выданных документах"));
    ui::Window* period = awaitWindow(layouts::kRepData);
    ASSERT_NE(period, nullptr) << "the period window did not open";
    click(*period, "?D1");
    typeText("31.02.2025");
    click(*period, "?OKBUTTON");
    EXPECT_FALSE(testing_support::tryWaitFor([] { return shownDialog() != nullptr; }, 1000))
        << "a report was started with a date that cannot be read";
    EXPECT_EQ(focusedUse(*period), "?D1");
    EXPECT_EQ(entry(*period, "?D1")->selectedText(), "31.02.2025");
    EXPECT_EQ(statusText(), "«С»: введите дд.мм.гггг");
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(entry(*period, "?D1")->text(), "");
    click(*period, "?CANCELBUTTON");
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kRepData) == nullptr; })) << "the period window stayed open";
  });
}

}  // namespace
}  // namespace scenario
