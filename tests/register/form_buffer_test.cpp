// The form buffer's stores and fill, and the date line derived from the issue date.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/globals.h"
#include "platform/core/codepage.h"
#include "platform/core/date.h"
#include "register/date_line.h"
#include "register/form_buffer.h"

namespace reg::forma1_testing {
namespace {

using data::Forma1Record;

// A certificate whose every text field is filled to its whole width with a text of its
// own (its name, then letters), every number and date set.
Forma1Record fullCertificate() {
  Forma1Record r;
  const core::RecordLayout& layout = Forma1Record::layout();
  for (std::size_t n = 1; n <= layout.count; ++n) {
    const core::FieldDesc& f = layout.field(n);
    if (f.type != core::FieldType::kText) continue;
    std::string text = f.name;
    for (char c = 'a'; text.size() < f.size; c = c == 'z' ? 'a' : char(c + 1)) text += c;
    core::textAt(&r, f).assign(text);
  }
  r.NOMSV = 17;
  r.DATAVV = core::dateFromYmd(2013, 1, 5);
  r.DAY = 5;
  r.GOD = 13;
  r.MES = "января";
  return r;
}

class FormBuffer : public ::testing::Test {
 protected:
  void SetUp() override {
    data::IssuingAuthority authority;
    authority.lines[0] = "Тверская область";
    data::initProcessValues(authority);
  }
};

TEST_F(FormBuffer, EveryLineSurvivesAStoreAndAFillIntoANewCertificate) {
  const Forma1Record stored = fullCertificate();
  ASSERT_EQ(stored.F42.view().size(), 84u);
  form_buffer::storeAll(stored);
  EXPECT_EQ(data::DATAV, stored.DATAVV.get());

  Forma1Record next;
  next.NOMSV = 18;
  next.DATAVV = core::dateFromYmd(2014, 2, 1);
  next.COMMENT = "Образец";
  next.OPIS = "свиней";
  next.F2 = "ООО \"Нива\"";
  const Forma1Record before = next;
  form_buffer::fill(next);

  const core::RecordLayout& layout = Forma1Record::layout();
  for (std::size_t n = 1; n <= layout.count; ++n) {
    const core::FieldDesc& f = layout.field(n);
    const std::string_view name = f.name;
    const bool kept = name == "NOMSV" || name == "DATAVV" || name == "COMMENT" || name == "OPIS" || name == "F2";
    const Forma1Record& expected = kept ? before : stored;
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&next) + f.offset,
                          reinterpret_cast<const char*>(&expected) + f.offset, f.size),
              0)
        << name;
  }
}

TEST_F(FormBuffer, ClosingStoreLeavesTheDateLineAndIssueDate) {
  Forma1Record first = fullCertificate();
  form_buffer::storeAll(first);
  Forma1Record closing = fullCertificate();
  closing.DAY = 9;
  closing.GOD = 99;
  closing.MES = "мая";
  closing.DATAVV = core::dateFromYmd(2020, 5, 9);
  closing.F6 = "12 голов";
  closing.Z3 = "ГБУ";
  form_buffer::storeOnClosing(closing);

  EXPECT_EQ(data::DAY.toInt(), 5);
  EXPECT_EQ(data::GOD.toInt(), 13);
  EXPECT_EQ(data::MES, "января");
  EXPECT_EQ(data::DATAV, first.DATAVV.get());
  EXPECT_EQ(data::F6, "12 голов");
  EXPECT_EQ(data::Z3, "ГБУ");
}

TEST_F(FormBuffer, AFillBeforeAnyStoreBlanksTheLinesButTheHeader) {
  Forma1Record r = fullCertificate();
  form_buffer::fill(r);
  EXPECT_EQ(r.Z1, "Тверская область");
  EXPECT_EQ(r.Z2.view(), "");
  EXPECT_EQ(r.DAY.toInt(), 0);
  EXPECT_EQ(r.GOD.toInt(), 0);
  EXPECT_EQ(r.MES.view(), "");
  EXPECT_EQ(r.F1.view(), "");
  EXPECT_EQ(r.F42.view(), "");
  EXPECT_EQ(r.F223.view(), "");
  EXPECT_EQ(r.F352.view(), "");
  EXPECT_NE(r.F2.view(), "");  // the recipient stays
  EXPECT_EQ(r.NOMSV.toInt(), 17);
}

struct DateLineCase {
  const char* name;
  core::Date issued;
  int day, year;
  const char* month;  // the month word after the derivation
};

// Names the case in test output.
void PrintTo(const DateLineCase& c, std::ostream* out) { *out << c.name; }

class DateLine : public ::testing::TestWithParam<DateLineCase> {};

TEST_P(DateLine, IsDerivedFromTheIssueDate) {
  const DateLineCase& c = GetParam();
  Forma1Record r;
  r.MES = "прежний";
  r.DAY = 77;
  r.GOD = 77;
  r.DATAVV = c.issued;
  deriveDateLine(r);
  EXPECT_EQ(r.DAY.toInt(), c.day);
  EXPECT_EQ(r.GOD.toInt(), c.year);
  EXPECT_EQ(std::string(r.MES.view()), c.month);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateLine,
    ::testing::Values(DateLineCase{"January2013", core::dateFromYmd(2013, 1, 5), 5, 13, "января"},
                      DateLineCase{"March2005", core::dateFromYmd(2005, 3, 3), 3, 5, "марта"},
                      DateLineCase{"SeptemberFillsTheWord", core::dateFromYmd(1999, 9, 30), 30, 999, "сентября"},
                      DateLineCase{"FirstDayThereIs", 4, 1, 801, "января"},
                      DateLineCase{"LastDayThereIs", core::kLastDate, 31, 999, "декабря"},
                      DateLineCase{"Blank", 0, 0, 0, "прежний"}, DateLineCase{"BeforeTheFirstDay", 3, 0, 0, "прежний"},
                      DateLineCase{"AfterTheLastDay", core::kLastDate + 1, 0, 0, "прежний"},
                      DateLineCase{"Negative", -5, 0, 0, "прежний"}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace reg::forma1_testing
