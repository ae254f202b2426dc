#include "shell/issuing_authority.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/core/codepage.h"
#include "tests/support/test_folder.h"

namespace {

class IssuingAuthorityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ini_.Init("Kestrow.INI");
  }

  testing_support::TestFolder dir_;
  services::INIClass ini_;
};

TEST_F(IssuingAuthorityTest, FreshInstallGetsDefaultsWrittenForEditing) {
  const data::IssuingAuthority a = shell::readIssuingAuthority(ini_);
  EXPECT_FALSE(a.lines[0].empty()) << "the form requires the first line";
  // The defaults are now in the file, where the office edits them.
  EXPECT_EQ(ini_.TryFetch("Authority", "Z1"), a.lines[0]);
  EXPECT_EQ(ini_.TryFetch("Authority", "Z6"), std::string());
}

TEST_F(IssuingAuthorityTest, LinesComeFromTheSetting) {
  ini_.Update("Authority", "Z1", "Тверская область");
  ini_.Update("Authority", "Z5", "Главный ветврач");
  const data::IssuingAuthority a = shell::readIssuingAuthority(ini_);
  EXPECT_EQ(a.lines[0], "Тверская область");
  EXPECT_EQ(a.lines[4], "Главный ветврач");
  EXPECT_EQ(ini_.TryFetch("Authority", "Z1"), "Тверская область") << "a set line is kept";
}

TEST_F(IssuingAuthorityTest, LinesWrittenInWindows1251ByAnOlderInstallationAreRead) {
  const std::string lines = "[Authority]\r\nZ1=" + core::utf8ToCp1251("Республика Казахстан") +
                            "\r\nZ3=" + core::utf8ToCp1251("Ветеринарная станция «Север» №2") + "\r\n";
  QFile f(dir_.path() + "/Kestrow.INI");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(lines.data(), qint64(lines.size()));
  f.close();
  ini_.Init("Kestrow.INI");
  const data::IssuingAuthority a = shell::readIssuingAuthority(ini_);
  EXPECT_EQ(a.lines[0], "Республика Казахстан");
  EXPECT_EQ(a.lines[2], "Ветеринарная станция «Север» №2");
  EXPECT_EQ(ini_.TryFetch("Authority", "Z1"), "Республика Казахстан");
}

}  // namespace
