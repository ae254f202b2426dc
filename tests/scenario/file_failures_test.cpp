// Data files failing under the running program, as a clerk meets it: a certificate
// file found damaged by the check of its pages, and the data folder gone while the
// program runs. Each gives its numbered message; nothing ends the program unasked.

#include "layouts/layout_list.h"
#include "platform/files/damaged_files.h"
#include "tests/scenario/register_steps.h"
#include "tests/support/garbage.h"
#include "tests/support/many_certificates.h"

namespace scenario {
namespace {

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
    click(*reg, "?BROWSE:1");
    pressKey(Qt::Key_Insert);
    ui::Window* form = awaitWindow(layouts::updateForma1());
    ASSERT_NE(form, nullptr) << "the entry form did not open";
    typeText("1501");
    pressKey(Qt::Key_Tab);
    typeText("05.01.2013");
    ASSERT_TRUE(tabTo(*form, "?OK"));
    pressKey(Qt::Key_Space);
    const QString refused = answerMessage(QMessageBox::Ok);
    EXPECT_TRUE(refused.startsWith("File forma1 is damaged (")) << refused.toStdString();
    EXPECT_NE(windowOf(layouts::updateForma1()), nullptr) << "a refused insert keeps its form";
    click(*form, "?CANCEL");
    EXPECT_EQ(halts, 0);
    EXPECT_EQ(testing_support::checksumOf("FORMA1.DAT"), before) << "the damaged file was written";
  });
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

}  // namespace
}  // namespace scenario
