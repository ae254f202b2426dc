#include <gtest/gtest.h>

#include <string>

#include "data/globals.h"
#include "data/records.h"

namespace {

using core::FieldType;

TEST(Records, FieldCountsAndSizesMatchTheFiles) {
  struct Case {
    const core::RecordLayout& layout;
    const char* prefix;
    std::size_t size;
    std::size_t fields;
  };
  const Case cases[] = {
      {data::Forma1Record::layout(), "FRM", 14316, 108},
      {data::AnimRecord::layout(), "ANI", 416, 8},
      {data::KagentRecord::layout(), "KAG", 325, 2},
      {data::LastRecord::layout(), "LAS", 1097, 215},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    EXPECT_STREQ(c.layout.prefix, c.prefix);
    EXPECT_EQ(c.layout.size, c.size);
    EXPECT_EQ(c.layout.count, c.fields);
    // Fields follow one another without gaps and fill the record.
    std::size_t offset = 0;
    for (std::size_t i = 0; i < c.layout.count; ++i) {
      EXPECT_EQ(c.layout.fields[i].offset, offset) << c.layout.fields[i].name;
      offset += c.layout.fields[i].size;
    }
    EXPECT_EQ(offset, c.size);
  }
}

TEST(Records, LayoutPairsSitAtTheirOffsets) {
  const core::RecordLayout& las = data::LastRecord::layout();
  struct Case {
    const char* field;
    std::uint16_t offset;
    std::uint8_t places;
  };
  const Case cases[] = {
      {"AXZ1", 125, 1},   {"AYZ1", 129, 1},   {"AXZ4", 149, 1},   {"AXDAY", 157, 1},  {"AXGOD", 173, 1},
      {"AZF1", 181, 1},   {"AYF1", 185, 1},   {"AXF2", 189, 1},   {"AXF10", 253, 1},  {"AXF16", 301, 1},
      {"AXF17", 309, 1},  {"AXF173", 333, 1}, {"AXF223", 493, 1}, {"AXF23", 501, 1},  {"AXF251", 573, 2},
      {"AYF251", 577, 1}, {"AXF313", 781, 1}, {"AXF32", 789, 1},  {"AXF352", 829, 1}, {"AXF47", 925, 1},
      {"AXF49", 941, 1},  {"AXF50", 949, 1},  {"AYF50", 953, 1},
  };
  for (const Case& c : cases) {
    const core::FieldDesc* f = las.find(c.field);
    ASSERT_NE(f, nullptr) << c.field;
    EXPECT_EQ(f->offset, c.offset) << c.field;
    EXPECT_EQ(f->places, c.places) << c.field;
    EXPECT_EQ(f->size, 4) << c.field;
  }
  EXPECT_EQ(las.find("TYPEFACE")->offset, 957);  // after the layout's name of 30 characters, 4 bytes each
  EXPECT_EQ(core::textWidth(*las.find("TYPEFACE")), 31u);
  EXPECT_EQ(las.find("FONTSIZE")->offset, 1081);
  EXPECT_EQ(las.find("CHARSET")->offset, 1093);
  EXPECT_EQ(las.find("CHARSET")->type, FieldType::kLong);
}

TEST(Records, FieldsAreFoundByNameAndNumber) {
  const core::RecordLayout& frm = data::Forma1Record::layout();
  EXPECT_EQ(frm.numberOf("FRM:NOMSV"), 1u);
  EXPECT_EQ(frm.numberOf("frm:datavv"), 2u);
  EXPECT_EQ(frm.numberOf("F2"), 13u);
  EXPECT_EQ(frm.numberOf("FRM:F223"), 51u);
  EXPECT_EQ(frm.numberOf("FRM:F313"), 87u);
  EXPECT_EQ(frm.numberOf("FRM:F50"), 108u);
  EXPECT_EQ(frm.numberOf("ANI:NFORM"), 0u) << "another file's prefix";
  EXPECT_EQ(frm.numberOf("FRM:F51"), 0u);
  EXPECT_EQ(frm.field(7).type, FieldType::kDecimal);
  EXPECT_STREQ(frm.field(7).name, "GOD");
}

TEST(Records, NewBuffersAreBlankAndZero) {
  data::Forma1Record r;
  EXPECT_TRUE(r.F42.blank());
  EXPECT_EQ(r.NOMSV.scaled(), 0);
  EXPECT_EQ(r.DATAVV.get(), 0);
  r.GOD = 2013;  // a two-byte decimal keeps the low-order digits of the year
  EXPECT_EQ(r.GOD.toInt(), 13);
}

// Every line of the form buffer holds the whole certificate field of the same name, so
// that a line stored and filled back comes out unchanged.
TEST(FormBuffer, EveryLineHoldsItsCertificateField) {
  const core::RecordLayout& frm = data::Forma1Record::layout();
  std::size_t matched = 0;
  for (const data::GlobalField& g : data::formBufferFields()) {
    const std::string_view name = g.desc.name;
    const core::FieldDesc* f = frm.find(name == "DATAV" ? "DATAVV" : name);
    ASSERT_NE(f, nullptr) << g.desc.name;
    EXPECT_EQ(f->type, g.desc.type) << g.desc.name;
    EXPECT_GE(g.desc.size, f->size) << g.desc.name;
    ++matched;
  }
  // Everything but the number, the status and the description.
  EXPECT_EQ(matched, frm.count - 3);
}

TEST(ProcessValues, StartValues) {
  data::NFORM = 77;
  data::F42.assign("x");
  data::BLANK = 0;
  data::IssuingAuthority authority;
  authority.lines[0] = "Region";
  authority.lines[4] = "Five";
  data::initProcessValues(authority);
  EXPECT_EQ(data::Z1, std::string_view("Region"));
  EXPECT_TRUE(data::Z2.blank());
  EXPECT_EQ(data::Z5, std::string_view("Five"));
  EXPECT_TRUE(data::F42.blank());
  EXPECT_TRUE(data::GLO_ReportQueryResult.blank());
  EXPECT_EQ(data::NFORM.scaled(), 0);
  EXPECT_EQ(data::BLANK, 1);
  EXPECT_EQ(data::SORT, 1);
  EXPECT_EQ(data::WP, 0);
}

}  // namespace
