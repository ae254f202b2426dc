// Data files failing under the running program, as a clerk meets it: a certificate
// file found damaged by the check of its pages or by the register's list, or written
// over while the program has it open; the data folder gone while the program runs; a
// device that fails to read. Each gives its own message; nothing is written into a
// damaged file, and nothing ends the program unasked.

#include <filesystem>

#include "layouts/layout_list.h"
#include "platform/files/damaged_files.h"
#include "tests/register/form_fixture.h"
#include "tests/scenario/register_steps.h"
#include "tests/support/failing_device.h"
#include "tests/support/garbage.h"
#include "tests/support/many_certificates.h"
#include "tests/support/seed_records.h"

namespace scenario {
namespace {

std::string absolute(const char* file) { return std::filesystem::absolute(file).string(); }

// Waits until the check of the data file's pages, which runs once the program is idle,
// has finished.
bool pagesChecked(const char* file) {
  return waitFor([path = absolute(file)] { return !files::pageCheckPending(path); },
                 std::string("the check of ") + file + " to finish");
}

// Opens a new certificate's form from the certificate list and types its number and
// issue date; the form, or nullptr when none opened.
ui::Window* newCertificateTyped(ui::Window& reg, const QString& number) {
  click(reg, "?BROWSE:1");
  pressKey(Qt::Key_Insert);
  ui::Window* form = awaitWindow(layouts::updateForma1());
  if (!form) return nullptr;
  typeText(number);
  pressKey(Qt::Key_Tab);
  typeText("05.01.2013");
  return form;
}

void saveByKeys(ui::Window& form) {
  ASSERT_TRUE(tabTo(form, "?OK")) << "Tab does not reach the save button";
  pressKey(Qt::Key_Space);
}

// Saves a new certificate into the damaged certificate file: the save is refused with
// the message that the file is damaged, the form stays, and is then cancelled.
void expectNewCertificateRefusedAsDamaged(ui::Window& reg) {
  ui::Window* form = newCertificateTyped(reg, "1501");
  ASSERT_NE(form, nullptr) << "the entry form did not open";
  saveByKeys(*form);
  const QString refused = answerMessage(QMessageBox::Ok);
  EXPECT_TRUE(refused.startsWith("File forma1 is damaged (")) << refused.toStdString();
  EXPECT_NE(windowOf(layouts::updateForma1()), nullptr) << "a refused insert keeps its form";
  click(*form, "?CANCEL");
}

class FileFailures : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    services::setHaltHandler([this] { ++halts; });
  }
  void TearDown() override {
    services::setHaltHandler(nullptr);
    ProgramTest::TearDown();
  }
  int halts = 0;
};

TEST_F(FileFailures, ADamagedCertificateFileIsToldOnceCheckedAndEverySaveIsRefused) {
  runProgram([this] {
    ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
    testing_support::addManyCertificates();
    Relate_FORMA1->Close();
    testing_support::writeGarbageInTheMiddle("FORMA1.DAT", 65536);
    files::forgetFileChecks();  // as the program's next run finds the file
    const QByteArray before = testing_support::checksumOf("FORMA1.DAT");
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    // The check runs once the register has shown its lists, and finds the damage.
    const QString told = answerMessage(QMessageBox::Ok);
    EXPECT_TRUE(told.startsWith("File forma1 is damaged (")) << told.toStdString();
    EXPECT_TRUE(told.endsWith("Restore it from a copy.")) << told.toStdString();
    EXPECT_EQ(shownMessage(), nullptr) << "told once";

    // A new certificate saved now is refused with the same message, and its form stays.
    QApplication::setActiveWindow(ui::Window::appFrame()->host());  // the window system gives it back
    expectNewCertificateRefusedAsDamaged(*reg);
    EXPECT_EQ(halts, 0);
    EXPECT_TRUE(testing_support::checksumOf("FORMA1.DAT") == before) << "the damaged file was written";
  });
}

// A failing disk damages the certificate file between two runs and leaves its time as
// it was: the file looks unchanged since its pages were checked, so they are not checked
// again, and the register's list is the first to meet the damage. It is told as damage,
// once; renaming the other counterparty, which would rename its certificates, is
// refused, and the damaged file is not written.
TEST_F(FileFailures, DamageTheListMeetsIsToldAndARenameIntoTheFileIsRefused) {
  runProgram([this] {
    ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
    testing_support::addCounterparty("Альфа");
    testing_support::addCounterparty("Бета");
    testing_support::addManyCertificates("Альфа");
    for (const int number : {1501, 1502}) testing_support::addCertificate({.number = number, .recipient = "Бета"});
    Relate_FORMA1->Close();
    files::forgetFileChecks();  // the run that checks the files
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ASSERT_TRUE(pagesChecked("FORMA1.DAT"));
    ASSERT_EQ(shownMessage(), nullptr);
    reg->host()->close();
    settle();
    {
      const testing_support::TimesKept asItWas("FORMA1.DAT");
      testing_support::writeGarbageInTheMiddle("FORMA1.DAT", 65536);
    }
    files::forgetFileChecks();  // the next run
    const QByteArray before = testing_support::checksumOf("FORMA1.DAT");

    reg = openRegister();
    ASSERT_NE(reg, nullptr);
    const QString told = answerMessage(QMessageBox::Ok);
    EXPECT_TRUE(told.startsWith("File forma1 is damaged (")) << told.toStdString();
    EXPECT_FALSE(files::pageCheckPending(absolute("FORMA1.DAT"))) << "the file was checked again";
    settle();
    EXPECT_EQ(shownMessage(), nullptr) << "told once";

    ASSERT_TRUE(tabTo(*reg, "?LIST:2"));
    pressKey(Qt::Key_Down);  // Бета
    ASSERT_NE(counterpartySaved(*reg, "?CHANGE:2", "Гамма"), nullptr) << "the counterparty form did not open";
    const QString refused = answerMessage(QMessageBox::Ok);
    EXPECT_TRUE(refused.startsWith("File forma1 is damaged (")) << refused.toStdString();
    EXPECT_EQ(answerMessage(QMessageBox::No).toStdString(),
              "An error was experienced changing this record. Do you want to try to save again?");
    EXPECT_EQ(answerMessage(QMessageBox::Yes).toStdString(), "Are you sure you want to cancel?");
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
    EXPECT_EQ(halts, 0);
    EXPECT_TRUE(testing_support::checksumOf("FORMA1.DAT") == before) << "the damaged file was written";
  });
  EXPECT_EQ(reg::testing::storedRows(path("KAGENT.DAT").toUtf8(), "NAME"), reg::testing::Rows({"Альфа", "Бета"}));
}

// Something else writes over the certificate file while the register has it open: the
// next save finds it first, and writes nothing.
TEST_F(FileFailures, GarbageWrittenWhileTheProgramRunsIsFoundBeforeTheNextSave) {
  runProgram([this] {
    ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
    testing_support::addManyCertificates();
    Relate_FORMA1->Close();
    files::forgetFileChecks();
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    ASSERT_TRUE(pagesChecked("FORMA1.DAT"));
    testing_support::writeGarbageInTheMiddle("FORMA1.DAT", 65536);
    const QByteArray before = testing_support::checksumOf("FORMA1.DAT");

    expectNewCertificateRefusedAsDamaged(*reg);
    EXPECT_EQ(halts, 0);
    EXPECT_TRUE(testing_support::checksumOf("FORMA1.DAT") == before) << "the damaged file was written";
  });
}

// A device that fails to read the certificate file while a certificate is saved: the
// save fails with the I/O error and the form stays; the file is not declared damaged,
// and the same save succeeds once the device reads again.
TEST_F(FileFailures, ADeviceThatFailsToReadFailsTheSaveWithItsErrorAndNotAsDamage) {
  runProgram([this] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    ASSERT_TRUE(pagesChecked("FORMA1.DAT"));
    ui::Window* form = newCertificateTyped(*reg, "15");
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    QString said;
    {
      const testing_support::FailingDevice failing("FORMA1.DAT");
      saveByKeys(*form);
      said = answerMessage(QMessageBox::Ok);
    }
    EXPECT_TRUE(said.contains("disk I/O error (266)")) << said.toStdString();
    EXPECT_FALSE(said.contains("damaged")) << said.toStdString();
    EXPECT_FALSE(files::isDamaged(absolute("FORMA1.DAT")));
    ASSERT_NE(windowOf(layouts::updateForma1()), nullptr) << "a failed insert keeps its form";
    saveByKeys(*form);
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::updateForma1()) == nullptr; })) << "the form was not saved";
    EXPECT_EQ(shownMessage(), nullptr);
  });
  EXPECT_EQ(reg::testing::storedRows(path("FORMA1.DAT").toUtf8(), "NOMSV"), reg::testing::Rows({"15"}));
}

// The data folder removed while the program runs (as when its network share drops):
// the layout list cannot make its file and says why, in the message that ends the
// program, instead of dying on an exception.
TEST_F(FileFailures, TheDataFolderGoneIsSaidWhenTheLayoutListOpens) {
  runProgram([this] {
    ASSERT_TRUE(QDir(QDir::currentPath()).removeRecursively());
    ASSERT_TRUE(chooseMenu("...Форма №1...", "Настройка формы"));
    EXPECT_EQ(answerMessage(QMessageBox::Ok),
              "Error: (Path Not Found (3)) creating LAST.DAT.  Press OK to end this application");
    EXPECT_EQ(answerMessage(QMessageBox::Ok), "File Creation Error");  // the box captioned "Halt"
    EXPECT_EQ(halts, 1);
    EXPECT_EQ(windowOf(layouts::kBrowseNastr), nullptr);
  });
}

// The data folder removed while a counterparty's form is open: its save says that the
// folder is gone, as the next open would.
TEST_F(FileFailures, TheDataFolderGoneIsSaidWhenAFormSaves) {
  runProgram([this] {
    ui::Window* reg = openRegister();
    ASSERT_NE(reg, nullptr);
    counterpartyForm(*reg, "?INSERT:2", "ООО Нива");
    ASSERT_TRUE(QDir(QDir::currentPath()).removeRecursively());
    ASSERT_NE(counterpartySaved(*reg, "?CHANGE:2", "ЗАО Колос"), nullptr) << "the counterparty form did not open";
    EXPECT_EQ(answerMessage(QMessageBox::Ok).toStdString(),
              "An error (Path Not Found (3)) was experienced when making changes to the kagent file.");
    EXPECT_EQ(answerMessage(QMessageBox::No).toStdString(),
              "An error was experienced changing this record. Do you want to try to save again?");
    EXPECT_EQ(answerMessage(QMessageBox::Yes).toStdString(), "Are you sure you want to cancel?");
    EXPECT_TRUE(waitFor([] { return windowOf(layouts::kUpdateAgent) == nullptr; })) << "the form stayed open";
    EXPECT_EQ(halts, 0);
  });
}

}  // namespace
}  // namespace scenario
