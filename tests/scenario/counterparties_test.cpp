// Counterparties as a user keeps them: added, renamed (the certificates follow) and
// deleted through the register and the counterparty form, with the mouse and keys.

#include "tests/register/form_fixture.h"
#include "tests/scenario/register_steps.h"

namespace scenario {
namespace {

using Counterparties = ProgramTest;
using reg::testing::storedRows;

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

TEST_F(Counterparties, ARenameReachesTheCertificatesAndADeleteWaitsForThemToGo) {
  runProgram([] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    addCertificate(*reg, "15", "05.01.2013");
    ASSERT_EQ(shownColumn(*reg, "?BROWSE:1", 3), std::vector<std::string>({"ООО Нива"}));

    counterpartyForm(*reg, "?CHANGE:2", "ЗАО Колос");
    EXPECT_EQ(shownColumn(*reg, "?LIST:2", 0), std::vector<std::string>({"ЗАО Колос"}));
    EXPECT_EQ(shownColumn(*reg, "?BROWSE:1", 3), std::vector<std::string>({"ЗАО Колос"}))
        << "the certificate kept the old name";

    QTest::mouseClick(reg->widget(reg->control("?DELETE:2")), Qt::LeftButton);
    EXPECT_EQ(answerMessage(QMessageBox::Ok), "Эта запись не может быть удалена. Сначала удалите документы.");
    EXPECT_EQ(shownColumn(*reg, "?LIST:2", 0), std::vector<std::string>({"ЗАО Колос"}));

    click(*reg, "?DELETE:3");
    EXPECT_EQ(shownColumn(*reg, "?BROWSE:1", 0), std::vector<std::string>());
    click(*reg, "?DELETE:2");
    EXPECT_EQ(shownColumn(*reg, "?LIST:2", 0), std::vector<std::string>());
    EXPECT_EQ(shownMessage(), nullptr);
  });
  EXPECT_EQ(storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), reg::testing::Rows());
  EXPECT_EQ(storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV"), reg::testing::Rows());
}

}  // namespace
}  // namespace scenario
