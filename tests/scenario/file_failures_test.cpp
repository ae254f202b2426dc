// Data files failing under the running program, as a clerk meets it: a certificate
// file found damaged by the check of its pages, and the data folder gone while the
// program runs. Each gives its numbered message; nothing ends the program unasked.

#include <QCryptographicHash>
#include <QFile>

#include "data/thread_data.h"
#include "layouts/browse_nastr.h"
#include "platform/files/damaged_files.h"
#include "tests/scenario/register_steps.h"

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

QByteArray checksum(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                     : QByteArray();
}

// Certificates of many pages written on the calling thread, then garbage over the
// middle of the file, as a failing disk leaves it.
void damagedCertificateFile() {
  ASSERT_EQ(Relate_FORMA1->Open(), services::Benign);
  {
    files::Transaction adding(data::threadData().connection);
    ASSERT_FALSE(adding.start());
    for (int n = 1; n <= 1500; ++n) {
      ASSERT_EQ(Access_FORMA1->PrimeRecord(), services::Benign);
      FRM.NOMSV = n;
      FRM.F2 = "Контрагент " + std::to_string(n % 40);
      FRM.F41 = "Особые отметки: животные клинически здоровы, номер " + std::to_string(n);
      ASSERT_EQ(Access_FORMA1->Insert(), services::Benign);
    }
    ASSERT_FALSE(adding.commit());
  }
  Relate_FORMA1->Close();
  QFile f("FORMA1.DAT");
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(f.size() / 2);
  QByteArray garbage(65536, '\0');
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919 + 13) % 251);
  f.write(garbage);
}

TEST_F(FileFailures, ADamagedCertificateFileIsToldOnceCheckedAndEverySaveIsRefused) {
  runProgram([this] {
    damagedCertificateFile();
    files::forgetFileChecks();  // as the program's next run finds the file
    const QByteArray before = checksum("FORMA1.DAT");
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
    EXPECT_EQ(checksum("FORMA1.DAT"), before) << "the damaged file was written";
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
