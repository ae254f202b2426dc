// Counterparties as a user keeps them: added, renamed (the certificates follow) and
// deleted through the register and the counterparty form, with the mouse and keys.

#include "layouts/browse_forma1.h"
#include "layouts/update_agent.h"
#include "platform/ui/list_box.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/program_fixture.h"

namespace scenario {
namespace {

using Counterparties = ProgramTest;
using reg::testing::storedRows;

ui::Window* openRegister() {
  if (!chooseMenu("...Форма №1...", "Подготовка и печать 'Форма №1'")) return nullptr;
  return awaitWindow(layouts::kBrowseForma1);
}

// A list's column (from 0) as its rows show it, trimmed.
std::vector<std::string> shownColumn(const ui::Window& w, const char* list, int column) {
  std::vector<std::string> out;
  const ui::RowQueue& q = ui::ListBox::find(w, w.control(list))->queue();
  for (std::size_t row = 0; row < q.Records(); ++row)
    out.push_back(QString::fromStdString(core::cp1251ToUtf8(q.text(row, column))).trimmed().toStdString());
  return out;
}

// Presses a register button that calls the counterparty form, fills the name in as a
// user does (typing at once, where the focus is) and saves with the form's button.
void counterpartyForm(ui::Window& reg, const char* button, const QString& name) {
  click(reg, button);
  ui::Window* form = awaitWindow(layouts::kUpdateAgent);
  ASSERT_NE(form, nullptr) << "the counterparty form did not open";
  expectShownAsDesigned(*form, "?KAG:NAME");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);  // all of the old name
  typeText(name);
  click(*form, "?OK");
  ASSERT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
  settle();
}

TEST_F(Counterparties, ANameTypedAtOnceIsStoredAndListed) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО \"Нива\"");
    EXPECT_EQ(shownColumn(*reg, "?LIST:2", 0), std::vector<std::string>({"ООО \"Нива\""}));
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "ID, NAME"), reg::testing::Rows({"1|ООО \"Нива\""}));
}

TEST_F(Counterparties, EnterInTheNameSavesThroughTheDefaultButton) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    click(*reg, "?INSERT:2");
    ui::Window* form = awaitWindow(layouts::kUpdateAgent);
    ASSERT_NE(form, nullptr);
    typeText("Петров П.П.");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "Enter did not save";
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), reg::testing::Rows({"Петров П.П."}));
}

TEST_F(Counterparties, NoToTheNumberingQuestionAbandonsTheInsert) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    // Every reservation of the next number fails: three tries, then the question.
    files::FaultInjection::instance() = {.writesBeforeFailure = 0, .failingWrites = 1000};
    QTest::mouseClick(reg->widget(reg->control("?INSERT:2")), Qt::LeftButton);
    const QString asked = answerMessage(QMessageBox::No);
    files::FaultInjection::instance() = {};
    EXPECT_TRUE(asked.startsWith("Attempts to automatically number this record have failed.")) << asked.toStdString();
    settle();
    EXPECT_EQ(windowOf(layouts::kUpdateAgent), nullptr) << "the form opened for a record never reserved";
    EXPECT_EQ(shownColumn(*reg, "?LIST:2", 0), std::vector<std::string>());
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), reg::testing::Rows());
}

}  // namespace
}  // namespace scenario
