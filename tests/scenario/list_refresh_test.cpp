// The register's lists after a command whose change reaches other lists through the
// relations: a certificate deleted with its animals, a certificate renumbered with its
// animals, a counterparty renamed in its certificates. Every list shows what the files
// hold once the form is done, also where the range a list follows stays the same.

#include <QTabBar>

#include "layouts/animal_form.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using ListRefresh = ProgramTest;
using reg::testing::Rows;
using reg::testing::storedRows;
using Column = std::vector<std::string>;

// Adds an animal to the highlighted certificate by keys: Insert on the animal list, the
// name, Enter on the form's default button.
void addAnimal(ui::Window& reg, const QString& name) {
  ASSERT_TRUE(tabTo(reg, "?LIST")) << "Tab does not reach the animal list";
  pressKey(Qt::Key_Insert);
  ui::Window* animal = awaitWindow(layouts::kUpdateAnim1);
  ASSERT_NE(animal, nullptr) << "the animal form did not open";
  ASSERT_TRUE(tabTo(*animal, "?ANI:KICHKA"));
  typeText(name);
  pressKey(Qt::Key_Return);
  ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAnim1) == nullptr; })) << "Enter did not save";
  settle();
}

// Highlights the `row`th certificate (from 0) with the keys of the certificate list.
void highlightCertificate(int row) {
  pressKey(Qt::Key_Home);
  for (int i = 0; i < row; ++i) pressKey(Qt::Key_Down);
}

void chooseTab(const ui::Window& reg, int tab) {
  auto* bar = reg.widget(reg.control("?CURRENTTAB"))->findChild<QTabBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
  settle();
}

// Two certificates numbered 15 share their animals (the animal list follows the
// number): deleting the first takes every animal numbered 15 with it, and the list,
// still on number 15, must show none.
TEST_F(ListRefresh, ACertificateDeletedWithItsAnimalsLeavesNoneListed) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    addCertificate(*reg, "15", "05.01.2013");
    addCertificate(*reg, "15", "06.01.2013");
    ASSERT_TRUE(tabTo(*reg, "?BROWSE:1"));
    highlightCertificate(0);
    addAnimal(*reg, "Бурёнка");
    addAnimal(*reg, "Зорька");
    ASSERT_EQ(shownColumn(*reg, "?LIST", 1), Column({"Бурёнка", "Зорька"}));

    ASSERT_TRUE(tabTo(*reg, "?BROWSE:1"));
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(shownColumn(*reg, "?BROWSE:1", 1), Column({"6.01.2013"}));
    EXPECT_EQ(shownColumn(*reg, "?LIST", 1), Column()) << "the deleted animals are still listed";
    EXPECT_TRUE(reg->get(reg->control("?CHANGE"), ui::Prop::Disable)) << "a change of no animal is offered";
  });
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV"), Rows({"15"}));
  EXPECT_EQ(storedRows(path("ANIM.DAT").toUtf8(), "NFORM"), Rows());
}

TEST_F(ListRefresh, ARenumberedCertificateTakesItsAnimalsAlong) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    addCertificate(*reg, "15", "05.01.2013");
    addAnimal(*reg, "Бурёнка");

    ASSERT_TRUE(tabTo(*reg, "?BROWSE:1"));
    pressKey(Qt::Key_Return, Qt::ControlModifier);
    ui::Window* form = awaitWindow(layouts::updateForma1());
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeText("16");
    ASSERT_TRUE(tabTo(*form, "?OK"));
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; })) << "the form was not saved";
    settle();
    EXPECT_EQ(shownColumn(*reg, "?BROWSE:1", 0), Column({"16"}));
    EXPECT_EQ(shownColumn(*reg, "?LIST", 2), Column({"16"})) << "the animal list kept the old number";
  });
  EXPECT_EQ(storedRows(path("ANIM.DAT").toUtf8(), "NFORM, KICHKA"), Rows({"16|Бурёнка"}));
}

// The tab of all certificates follows no counterparty, so nothing in its range tells it
// that a counterparty was renamed.
TEST_F(ListRefresh, ARenamedCounterpartyShowsInTheListOfAllCertificates) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    addCertificate(*reg, "15", "05.01.2013");
    chooseTab(*reg, 2);
    ASSERT_EQ(shownColumn(*reg, "?BROWSE:1", 3), Column({"ООО Нива"}));
    counterpartyForm(*reg, "?CHANGE:2", "ЗАО Колос");
    EXPECT_EQ(shownColumn(*reg, "?BROWSE:1", 3), Column({"ЗАО Колос"})) << "the certificate shows the old name";
  });
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "F2"), Rows({"ЗАО Колос"}));
}

}  // namespace
}  // namespace scenario
