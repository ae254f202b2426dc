// A certificate and its animal added with the keyboard alone, as a user at the counter
// does: from the register's lists to the entry form, across to the back of the blank
// and back, saved with the form's button; then the animal form, saved with Enter.

#include <QTabWidget>

#include "layouts/animal_form.h"
#include "layouts/certificate_form.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using Certificates = ProgramTest;
using reg::testing::Rows;
using reg::testing::storedRows;

int chosenTab(const ui::Window& w) { return w.get(w.control("?CURRENTTAB"), ui::Prop::Selected); }

TEST_F(Certificates, ACertificateWithAnAnimalIsAddedByKeyboardAlone) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");

    ASSERT_TRUE(tabTo(*reg, "?BROWSE:1")) << "Tab does not reach the certificate list";
    pressKey(Qt::Key_Insert);
    ui::Window* form = awaitWindow(layouts::updateForma1());
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    expectShownAsDesigned(*form, "?FRM:NOMSV");
    typeText("15");
    pressKey(Qt::Key_Tab);
    typeText("05.01.2013");
    pressKey(Qt::Key_Tab);

    pressKey(Qt::Key_PageDown, Qt::ControlModifier);  // the back of the blank
    EXPECT_EQ(chosenTab(*form), 2);
    const std::string back = focusedUse(*form);
    EXPECT_TRUE(back.starts_with("?FRM:F")) << "the focus is not on the back's first line: " << back;
    typeText("Ветврач Петров");
    pressKey(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(chosenTab(*form), 1);
    ASSERT_TRUE(tabTo(*form, "?OK")) << "Tab does not reach the save button";
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; })) << "the form was not saved";
    settle();
    EXPECT_EQ(shownColumn(*reg, "?BROWSE:1", 0), std::vector<std::string>({"15"}));

    ASSERT_TRUE(tabTo(*reg, "?LIST")) << "Tab does not reach the animal list";
    pressKey(Qt::Key_Insert);
    ui::Window* animal = awaitWindow(layouts::kUpdateAnim1);
    ASSERT_NE(animal, nullptr) << "the animal form did not open";
    expectShownAsDesigned(*animal, "?ANI:NFORM");  // its first field, which Tab passes by
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedUse(*animal), "?ANI:NPP");
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focusedUse(*animal), "?ANI:KICHKA");
    typeText("Бурёнка");
    pressKey(Qt::Key_Return);  // the animal form's default button saves it
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAnim1) == nullptr; })) << "Enter did not save";
    settle();
    EXPECT_EQ(shownColumn(*reg, "?LIST", 1), std::vector<std::string>({"Бурёнка"}));
  });
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV, F2"), Rows({"15|ООО Нива"}));
  EXPECT_EQ(storedRows(path("ANIM.DAT").toUtf8(), "NFORM, KICHKA"), Rows({"15|Бурёнка"}));
}

}  // namespace
}  // namespace scenario
