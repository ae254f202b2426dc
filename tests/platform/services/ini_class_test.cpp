#include "platform/services/ini_class.h"

#include "platform/core/codepage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "tests/support/test_folder.h"

namespace services {
namespace {

using Names = std::vector<std::string>;

// Whether OS thread `tid` of this process sleeps in the kernel (state S or D), as a
// thread waiting for a lock does. Reads /proc (Linux).
bool asleep(pid_t tid) {
  std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto name = line.rfind(')');  // the state follows the parenthesised name
  return name != std::string::npos && name + 2 < line.size() && (line[name + 2] == 'S' || line[name + 2] == 'D');
}

// Polls `condition` for up to five seconds; returns whether it held.
bool pollFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Every test works in a fresh temporary directory (also the current one), with the
// profile directory "profile" inside it, not yet created.
class IniManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ini.Init("Kestrow.INI", 0, 0);
  }
  QString iniPath() const { return temp.path() + "/profile/Kestrow.INI"; }
  void writeFile(const std::string& text) {
    QDir().mkpath(temp.path() + "/profile");
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  std::string readFile() const {
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
  }

  testing_support::TestFolder temp{"profile"};
  INIClass ini;
};

TEST(ProfileDirectory, IsNamedAfterTheApplication) {
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QStringLiteral("Проба"));
  const std::string directory = profileDirectory();
  QCoreApplication::setApplicationName(name);
  EXPECT_EQ(
      directory,
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("Проба").toStdString());
}

TEST_F(IniManager, MissingFileReadsEmptyAndIsNotCreatedByReads) {
  EXPECT_EQ(ini.path(), iniPath().toStdString());
  EXPECT_EQ(ini.TryFetch("Main", "Maximize"), std::nullopt);
  EXPECT_EQ(ini.FetchString("Main", "Maximize", "No"), "No");
  EXPECT_EQ(ini.FetchInt("Main", "XPos", -1), -1);
  EXPECT_TRUE(ini.SectionNames().empty());
  EXPECT_TRUE(ini.RemoveEntry("Main", "XPos"));
  EXPECT_TRUE(ini.RemoveSection("Main"));
  EXPECT_EQ(readFile(), "<missing>");
}

TEST_F(IniManager, UpdateCreatesTheDirectoryFileSectionAndEntry) {
  EXPECT_TRUE(ini.Update("Main", "Maximize", "Yes"));
  EXPECT_TRUE(ini.Update("Main", "XPos", "12"));
  EXPECT_TRUE(ini.Update("Zast", "XPos", "3"));
  EXPECT_EQ(readFile(), "[Main]\nMaximize=Yes\nXPos=12\n[Zast]\nXPos=3\n");
  INIClass other;
  other.Init("Kestrow.INI");
  EXPECT_EQ(other.TryFetch("Main", "XPos"), "12");
}

TEST_F(IniManager, NameWithADirectoryIsUsedAsGiven) {
  INIClass local;
  local.Init("./here.ini");
  EXPECT_TRUE(local.Update("A", "b", "c"));
  EXPECT_TRUE(QFile::exists(temp.path() + "/here.ini"));
  EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(IniManager, NamesIgnoreCaseIncludingCyrillic) {
  writeFile("[main]\nmaximize=No\n");
  EXPECT_EQ(ini.TryFetch("MAIN", "Maximize"), "No");
  EXPECT_TRUE(ini.Update(" Main ", "MAXIMIZE", "Yes"));
  EXPECT_EQ(readFile(), "[main]\nmaximize=Yes\n");

  EXPECT_TRUE(ini.Update("BrowseForma_1$Запрос$$Query", "Поле", "Значение"));
  EXPECT_EQ(ini.TryFetch("browseforma_1$ЗАПРОС$$query", "ПОЛЕ"), "Значение");
  EXPECT_EQ(ini.SectionNames(), (Names{"main", "BrowseForma_1$Запрос$$Query"}));
}

TEST_F(IniManager, SectionNameWithBracketsComesBack) {
  const std::string section = "BrowseForma_1$[x] y]$$Query";
  ASSERT_TRUE(ini.Update(section, "F1", "v"));
  INIClass fresh;
  fresh.Init("Kestrow.INI");
  EXPECT_EQ(fresh.SectionNames(), Names{section});
  EXPECT_EQ(fresh.TryFetch(section, "F1"), "v");
}

TEST_F(IniManager, EveryValueComesBackAsWritten) {
  const std::string values[] = {"",
                                " leading",
                                "trailing\t",
                                "\"quoted\"",
                                "\"",
                                "\"half",
                                "half\"",
                                "a=b;c",
                                "[x]",
                                ";not a comment",
                                "Вид живот.[био.объект][1]",
                                "  "};
  for (const auto& v : values) {
    ASSERT_TRUE(ini.Update("Values", "v", v)) << v;
    INIClass fresh;
    fresh.Init("Kestrow.INI");
    EXPECT_EQ(fresh.TryFetch("Values", "v"), v) << v;
  }
}

TEST_F(IniManager, NamesAndValuesThatCannotBeStoredAreRefused) {
  struct Case {
    std::string section, entry, value;
  };
  const Case cases[] = {
      {"", "e", "v"},
      {"  ", "e", "v"},
      {"a\nb", "e", "v"},
      {"s", "", "v"},
      {"s", "a=b", "v"},
      {"s", "[e", "v"},
      {"s", ";e", "v"},
      {"s", "a\rb", "v"},
      {"s", "e", "a\nb"},
      {"s", "e", "\xff"},
      {"s", "e", std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_FALSE(ini.Update(c.section, c.entry, c.value)) << c.section << "/" << c.entry;
  EXPECT_EQ(readFile(), "<missing>");
}

TEST_F(IniManager, RewriteKeepsEverythingElseInPlace) {
  writeFile(
      "; written by hand\n"
      "[Main]\r\n"
      "Maximize=No\r\n"
      "; position\n"
      "XPos = 5\n"
      "\n"
      "[Main Copy]\n"
      "garbage line\n"
      "bad=\xff\xfe\n"
      "\n"
      "[UpdateAnim1]\n"
      "Maximize=Yes\n");
  EXPECT_TRUE(ini.Update("main", "xpos", "7"));
  EXPECT_TRUE(ini.Update("Main", "YPos", "8"));
  EXPECT_TRUE(ini.Update("Rep_data", "Maximize", "No"));
  EXPECT_EQ(readFile(),
            "; written by hand\n"
            "[Main]\n"
            "Maximize=No\n"
            "; position\n"
            "XPos=7\n"
            "YPos=8\n"
            "\n"
            "[Main Copy]\n"
            "garbage line\n"
            "bad=яю\n"  // read as Windows-1251, written as UTF-8
            "\n"
            "[UpdateAnim1]\n"
            "Maximize=Yes\n"
            "[Rep_data]\n"
            "Maximize=No\n");
}

TEST_F(IniManager, MalformedLinesAreSkipped) {
  writeFile(
      "\xEF\xBB\xBF"
      "XPos=1\n"
      "[Broken\n"
      "XPos=2\n"
      "[]\n"
      "XPos=3\n"
      "[Good]\n"
      "no equals sign\n"
      "=5\n"
      ";XPos=4\n"
      "  XPos  =  7  \r\n"
      "XPos=8\n"
      "[Good]\n"
      "Other=9\n");
  EXPECT_EQ(ini.TryFetch("Good", "XPos"), "7");  // the first of duplicates
  EXPECT_EQ(ini.TryFetch("Good", "Other"), std::nullopt);
  EXPECT_EQ(ini.TryFetch("Broken", "XPos"), std::nullopt);
  EXPECT_EQ(ini.SectionNames(), Names{"Good"});
  EXPECT_EQ(ini.EntryNames("Good"), Names{"XPos"});
}

TEST_F(IniManager, AWindows1251FileIsReadAndWrittenBackAsUtf8WithNothingLost) {
  // "[Орган]", "Z1=Тверская область", a comment with every byte of the upper half.
  std::string upperHalf;
  for (int b = 0x80; b <= 0xFF; ++b) upperHalf += char(b);
  writeFile(
      "[\xCE\xF0\xE3\xE0\xED]\r\n"
      "Z1=\xD2\xE2\xE5\xF0\xF1\xEA\xE0\xFF \xEE\xE1\xEB\xE0\xF1\xF2\xFC\r\n"
      "; " +
      upperHalf +
      "\r\n"
      "[Main]\r\nXPos=5\r\n");
  EXPECT_EQ(ini.TryFetch("орган", "z1"), "Тверская область");
  EXPECT_TRUE(ini.Update("Main", "YPos", "6"));
  const std::string written = readFile();
  EXPECT_EQ(written, "[Орган]\nZ1=Тверская область\n; " + core::cp1251ToUtf8(upperHalf) + "\n[Main]\nXPos=5\nYPos=6\n");
  INIClass fresh;
  fresh.Init("Kestrow.INI");
  EXPECT_EQ(fresh.TryFetch("Орган", "Z1"), "Тверская область");
}

TEST_F(IniManager, RemovingEntriesAndSections) {
  writeFile(
      "[Main]\nMaximize=Yes\nXPos=1\nxpos=2\nYPos=3\n"
      "[Query]\n; items\nF1=a\n"
      "[Zast]\nXPos=4\n");
  EXPECT_TRUE(ini.RemoveEntry("MAIN", "XPos"));
  EXPECT_TRUE(ini.RemoveSection("query"));
  EXPECT_EQ(readFile(), "[Main]\nMaximize=Yes\nYPos=3\n[Zast]\nXPos=4\n");
  const std::string before = readFile();
  EXPECT_TRUE(ini.RemoveEntry("Main", "Width"));
  EXPECT_TRUE(ini.RemoveSection("Nothing"));
  EXPECT_EQ(readFile(), before);
}

TEST_F(IniManager, FetchIntTakesOnlyWholeNumbers) {
  const std::pair<std::string, int> cases[] = {
      {"12", 12}, {" -3 ", -3}, {"+4", 4},           {"12abc", -1},
      {"", -1},   {"abc", -1},  {"99999999999", -1}, {"-2147483648", INT32_MIN}};
  for (const auto& [text, expected] : cases) {
    ASSERT_TRUE(ini.Update("Main", "XPos", text));
    EXPECT_EQ(ini.FetchInt("Main", "XPos", -1), expected) << text;
  }
  EXPECT_EQ(ini.FetchInt("Main", "Width", 250), 250);
}

TEST_F(IniManager, ScopeWritesOnceWhenItEnds) {
  writeFile("[Other]\nk=v\n");
  const std::string before = readFile();
  {
    INIClass::Transaction scope(ini);
    for (const char* entry : {"Maximize", "Minimize", "XPos", "YPos", "Width", "Height"}) {
      EXPECT_TRUE(ini.Update("BrowseForma_1", entry, "1"));
    }
    {
      INIClass::Transaction inner(ini);
      EXPECT_TRUE(ini.RemoveEntry("BrowseForma_1", "Minimize"));
    }
    EXPECT_EQ(ini.TryFetch("BrowseForma_1", "XPos"), "1");  // the scope sees its own changes
    EXPECT_EQ(readFile(), before);                          // the file does not, yet
  }
  EXPECT_EQ(readFile(), before + "[BrowseForma_1]\nMaximize=1\nXPos=1\nYPos=1\nWidth=1\nHeight=1\n");
}

TEST_F(IniManager, CommitWritesInsideTheScope) {
  INIClass::Transaction scope(ini);
  EXPECT_TRUE(ini.Update("Main", "Maximize", "No"));
  EXPECT_EQ(readFile(), "<missing>");
  EXPECT_TRUE(scope.commit());
  EXPECT_EQ(readFile(), "[Main]\nMaximize=No\n");
}

TEST_F(IniManager, ScopeKeepsOtherOsThreadsOut) {
  std::atomic<bool> written = false;
  std::atomic<pid_t> otherId = 0;
  std::thread other;
  {
    INIClass::Transaction scope(ini);
    EXPECT_TRUE(ini.Update("Main", "XPos", "1"));
    other = std::thread([&] {
      INIClass second;
      second.Init("Kestrow.INI");
      otherId = gettid();  // next it asks for the lock
      second.Update("Zast", "XPos", "2");
      written = true;
    });
    // Until the other thread has either written or gone to sleep waiting for the lock.
    EXPECT_TRUE(pollFor([&] { return written || (otherId != 0 && asleep(otherId)); }))
        << "the other thread neither wrote nor went to sleep waiting for the lock within 5 s";
    EXPECT_FALSE(written);
  }
  other.join();
  EXPECT_EQ(readFile(), "[Main]\nXPos=1\n[Zast]\nXPos=2\n");
}

TEST_F(IniManager, FileThatCannotBeReadIsNeverOverwritten) {
  ASSERT_TRUE(QDir().mkpath(iniPath()));  // a directory where the file should be
  EXPECT_EQ(ini.TryFetch("Main", "XPos"), std::nullopt);
  EXPECT_FALSE(ini.Update("Main", "XPos", "1"));
  EXPECT_FALSE(ini.RemoveSection("Main"));
  EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

TEST_F(IniManager, FailedWriteIsReported) {
  QFile blocker(temp.path() + "/profile");  // a file where the directory should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(ini.Update("Main", "XPos", "1"));
}

TEST_F(IniManager, WriteLeavesNoTemporaryFiles) {
  writeFile("[Main]\nXPos=1\n");
  EXPECT_TRUE(ini.Update("Main", "XPos", "2"));
  EXPECT_EQ(QDir(temp.path() + "/profile").entryList(QDir::Files | QDir::Hidden), QStringList{"Kestrow.INI"});
}

TEST_F(IniManager, KillWritesTheSectionCountAndCloses) {
  writeFile("[Main]\nXPos=1\n[__dont_touch_me__]\nSectors=9\n[Zast]\nXPos=2\n");
  ini.Kill();
  EXPECT_EQ(readFile(), "[Main]\nXPos=1\n[__dont_touch_me__]\nSectors=2\n[Zast]\nXPos=2\n");
  EXPECT_EQ(ini.path(), "");
  EXPECT_FALSE(ini.Update("Main", "XPos", "3"));
  EXPECT_EQ(ini.TryFetch("Main", "XPos"), std::nullopt);
  ini.Kill();  // a second Kill does nothing
  EXPECT_EQ(readFile(), "[Main]\nXPos=1\n[__dont_touch_me__]\nSectors=2\n[Zast]\nXPos=2\n");
}

TEST_F(IniManager, KillOnAFreshFileCountsNoSections) {
  ini.Kill();
  EXPECT_EQ(readFile(), "[__Dont_Touch_Me__]\nSectors=0\n");
}

TEST_F(IniManager, ManagerWithoutInitStoresNothing) {
  INIClass closed;
  EXPECT_FALSE(closed.Update("Main", "XPos", "1"));
  EXPECT_EQ(closed.TryFetch("Main", "XPos"), std::nullopt);
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

}  // namespace
}  // namespace services
