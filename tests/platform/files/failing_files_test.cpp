// A data file that fails while the program uses it: a device that fails to read is
// said as the I/O error it is, never as damage.
#include <QFile>
#include <filesystem>

#include "files_fixture.h"
#include "platform/files/damaged_files.h"
#include "tests/support/failing_device.h"
#include "tests/support/garbage.h"

namespace filetest {
namespace {

std::string absolute(const char* file) { return std::filesystem::absolute(file).string(); }

class FailingFiles : public FilesTest {
 protected:
  // Items with two components each, made afresh, their pages checked and found sound,
  // as a run after the one that made them finds them.
  void makeCheckedItems() {
    QFile::remove("ITEMS.DAT");
    QFile::remove("COMPONENTS.DAT");
    files::forgetFileChecks();
    {
      Station s;
      ASSERT_EQ(s.components.UseFile(), services::Benign);  // files are attached outside transactions
      ASSERT_FALSE(s.connection.begin());
      for (int i = 1; i <= 3000; ++i) s.addItem(i, ("item " + std::to_string(i)).c_str(), {"x", "y"});
      ASSERT_FALSE(s.connection.commit());
    }
    files::forgetFileChecks();
    {
      Station s;
      ASSERT_EQ(s.components.UseFile(), services::Benign);
      ASSERT_EQ(s.items.AwaitCheck(), services::Benign);
      ASSERT_EQ(s.components.AwaitCheck(), services::Benign);
    }
    waitedFor.clear();
  }
  static services::Level insertItem(Station& s, int num) {
    core::clearRecord(&s.item, Item::layout());
    s.item.NUM = num;
    s.item.NAME = "new";
    return s.items.Insert();
  }
};

// A read the device refuses (EIO, as a failing disk or share gives) fails the write
// that needed it with the I/O error, whether the program reads the file or the check of
// its pages does; the file is not declared damaged and takes writes again once the
// device reads.
TEST_F(FailingFiles, ADeviceThatFailsToReadIsAnInputOutputErrorNeverDamage) {
  for (const bool whileChecked : {false, true}) {
    SCOPED_TRACE(whileChecked ? "while its pages are checked" : "while it is used");
    makeCheckedItems();
    if (whileChecked) files::forgetFileChecks();  // a new run: the write waits for the check
    shown.clear();
    shownLines.clear();
    Station s;
    ASSERT_EQ(s.items.UseFile(), services::Benign);
    const QByteArray before = testing_support::checksumOf("ITEMS.DAT");
    {
      const testing_support::FailingDevice failing("ITEMS.DAT");
      EXPECT_EQ(insertItem(s, 5000), services::Failed);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Record Insert Error"}));
    ASSERT_EQ(shownLines.size(), 1u);
    EXPECT_EQ(shownLines[0], (std::vector<std::string>{"An error was experienced during the creation of a record.",
                                                       "File: items", "Error: disk I/O error (266)."}));
    EXPECT_EQ(testing_support::checksumOf("ITEMS.DAT"), before);
    EXPECT_FALSE(files::isDamaged(absolute("ITEMS.DAT")));
    EXPECT_FALSE(s.items.ReadOnly());
    EXPECT_EQ(insertItem(s, 5001), services::Benign) << "the device reads again";
  }
}

}  // namespace
}  // namespace filetest
