#include "shell/issuing_authority.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(ini_.TryFetch("Authority", "Z1"), core::cp1251ToUtf8(a.lines[0]));
  EXPECT_EQ(ini_.TryFetch("Authority", "Z6"), std::string());
}

TEST_F(IssuingAuthorityTest, LinesComeFromTheSettingAsWindows1251) {
  ini_.Update("Authority", "Z1", "Тверская область");
  ini_.Update("Authority", "Z5", "Главный ветврач");
  const data::IssuingAuthority a = shell::readIssuingAuthority(ini_);
  EXPECT_EQ(a.lines[0], core::utf8ToCp1251("Тверская область"));
  EXPECT_EQ(a.lines[4], core::utf8ToCp1251("Главный ветврач"));
  EXPECT_EQ(ini_.TryFetch("Authority", "Z1"), "Тверская область") << "a set line is kept";
}

}  // namespace
