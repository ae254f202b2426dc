#include "platform/core/field.h"

#include <gtest/gtest.h>

namespace {

// Commas cannot stand in the field list.
using Dec2_0 = core::Decimal<2, 0>;
using Dec3_1 = core::Decimal<3, 1>;
using Dec4_0 = core::Decimal<4, 0>;

#define SAMPLE_FIELDS(X)     \
  X(NOMSV, Dec4_0)           \
  X(DATAVV, core::DateField) \
  X(COMMENT, core::Text<9>)  \
  X(GOD, Dec2_0)             \
  X(AX, Dec3_1)              \
  X(SIZE, core::LongField)   \
  X(F2, core::Text<84>)

KESTROW_RECORD_STRUCT(SampleRecord, SAMPLE_FIELDS)
KESTROW_RECORD_LAYOUT(SampleRecord, "SMP", SAMPLE_FIELDS)

static_assert(sizeof(SampleRecord) == 4 + 4 + 9 * 4 + 2 + 3 + 4 + 84 * 4, "fields follow each other without gaps");

TEST(RecordLayout, DescribesEveryFieldInOrder) {
  const core::RecordLayout& l = SampleRecord::layout();
  EXPECT_STREQ(l.prefix, "SMP");
  EXPECT_EQ(l.size, sizeof(SampleRecord));
  ASSERT_EQ(l.count, 7u);
  struct Expected {
    const char* name;
    core::FieldType type;
    std::uint16_t offset, size;
    std::uint8_t places;
  };
  const Expected expected[] = {
      {"NOMSV", core::FieldType::kDecimal, 0, 4, 0}, {"DATAVV", core::FieldType::kDate, 4, 4, 0},
      {"COMMENT", core::FieldType::kText, 8, 36, 0}, {"GOD", core::FieldType::kDecimal, 44, 2, 0},
      {"AX", core::FieldType::kDecimal, 46, 3, 1},   {"SIZE", core::FieldType::kLong, 49, 4, 0},
      {"F2", core::FieldType::kText, 53, 336, 0},
  };
  for (std::size_t i = 0; i < l.count; ++i) {
    const core::FieldDesc& f = l.field(i + 1);
    EXPECT_STREQ(f.name, expected[i].name);
    EXPECT_EQ(f.type, expected[i].type) << f.name;
    EXPECT_EQ(f.offset, expected[i].offset) << f.name;
    EXPECT_EQ(f.size, expected[i].size) << f.name;
    EXPECT_EQ(f.places, expected[i].places) << f.name;
  }
  EXPECT_EQ(core::textWidth(*l.find("COMMENT")), 9u) << "text widths count characters";
  EXPECT_EQ(core::textWidth(*l.find("F2")), 84u);
}

TEST(RecordLayout, FindsFieldsByNameWithOrWithoutPrefixInAnyCase) {
  const core::RecordLayout& l = SampleRecord::layout();
  struct Case {
    const char* name;
    std::size_t number;
  };
  for (const Case& c :
       {Case{"NOMSV", 1}, Case{"nomsv", 1}, Case{"SMP:NOMSV", 1}, Case{"smp:f2", 7}, Case{"Smp:Comment", 3},
        Case{"FRM:NOMSV", 0}, Case{"NOMS", 0}, Case{"", 0}, Case{"SMP:", 0}, Case{":NOMSV", 0}, Case{"F2 ", 0}}) {
    EXPECT_EQ(l.numberOf(c.name), c.number) << c.name;
    EXPECT_EQ(l.find(c.name) != nullptr, c.number != 0) << c.name;
  }
}

TEST(RecordLayout, ReachesFieldsThroughTheirDescriptions) {
  SampleRecord r;
  const core::RecordLayout& l = SampleRecord::layout();
  r.NOMSV = 12;
  r.DATAVV = 77467;
  r.COMMENT = "Выдано";
  r.AX.setScaled(-15);
  r.SIZE = -40;

  EXPECT_EQ(core::scaledOf(&r, *l.find("NOMSV")), 12);
  EXPECT_EQ(core::scaledOf(&r, *l.find("DATAVV")), 77467);
  EXPECT_EQ(core::scaledOf(&r, *l.find("AX")), -15);
  EXPECT_EQ(core::scaledOf(&r, *l.find("SIZE")), -40);
  EXPECT_EQ(core::textOf(&r, *l.find("COMMENT")), "Выдано");

  core::setScaled(&r, *l.find("GOD"), 2013);  // keeps the low-order digits
  EXPECT_EQ(r.GOD.toInt(), 13);
  core::setScaled(&r, *l.find("DATAVV"), 4);
  EXPECT_EQ(r.DATAVV.get(), 4);
  core::textAt(&r, *l.find("COMMENT")).assign("Испорчено и ещё");
  EXPECT_EQ(r.COMMENT.view(), "Испорчено");
  core::setScaled(&r, *l.find("COMMENT"), 5);  // no number to set in a text
  EXPECT_EQ(r.COMMENT.view(), "Испорчено");
}

TEST(RecordLayout, ClearingAndEmptyValues) {
  SampleRecord r;
  const core::RecordLayout& l = SampleRecord::layout();
  std::memset(static_cast<void*>(&r), 'x', sizeof r);
  core::clearRecord(&r, l);
  for (std::size_t i = 1; i <= l.count; ++i) EXPECT_TRUE(core::isEmptyValue(&r, l.field(i))) << l.field(i).name;
  EXPECT_EQ(std::string(r.F2.bytes, 84), std::string(84, ' '));
  EXPECT_EQ(r.NOMSV.scaled(), 0);

  r.NOMSV = 10000000;  // eight digits: the seven kept are 0000000, still empty
  EXPECT_TRUE(core::isEmptyValue(&r, *l.find("NOMSV")));
  r.F2 = "   ";
  EXPECT_TRUE(core::isEmptyValue(&r, *l.find("F2")));
  r.F2 = " a";
  EXPECT_FALSE(core::isEmptyValue(&r, *l.find("F2")));
  r.AX.setScaled(-1);
  EXPECT_FALSE(core::isEmptyValue(&r, *l.find("AX")));
  r.DATAVV = -1;
  EXPECT_FALSE(core::isEmptyValue(&r, *l.find("DATAVV")));
}

}  // namespace
