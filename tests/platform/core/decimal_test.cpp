#include "platform/core/decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

TEST(Decimal, TooLongValuesKeepTheirLowOrderDigits) {
  core::Decimal<2, 0> god;  // the year of the date line: 3 digits
  god = 2013;
  EXPECT_EQ(god.toInt(), 13);
  god = 1999;
  EXPECT_EQ(god.toInt(), 999);
  god = -2013;
  EXPECT_EQ(god.toInt(), -13);
  god = 1000;
  EXPECT_TRUE(god.isZero());

  core::Decimal<4, 0> nomsv;  // 7 digits
  nomsv = 123456789;
  EXPECT_EQ(nomsv.toInt(), 3456789);

  core::Decimal<3, 1> ax;  // 5 digits, one place: up to 9999.9
  ax = 123456;
  EXPECT_EQ(ax.scaled(), 34560);
  ax.setScaled(-1234567);
  EXPECT_EQ(ax.scaled(), -34567);
  ax.setDouble(12345.67);
  EXPECT_EQ(ax.scaled(), 23457);

  core::Decimal<9, 5> big;  // 17 digits, 12 of them whole
  big = std::int64_t(987654321012345LL);
  EXPECT_EQ(big.scaled(), 65432101234500000LL);
  core::Decimal<9, 0> huge;
  huge.setDouble(1e20);
  EXPECT_EQ(huge.scaled(), 0);
  huge.setDouble(123456789012345678.0);  // exactly 123456789012345680 as a double
  EXPECT_EQ(huge.scaled(), 23456789012345680LL);
  huge.setDouble(-1e300);
  EXPECT_LT(std::llabs(huge.scaled()), core::pow10(17));
  huge.setDouble(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(huge.scaled(), 0);
  huge.setDouble(std::numeric_limits<double>::infinity());
  EXPECT_EQ(huge.scaled(), 0);
}

TEST(Decimal, PackedBytesHoldSignAndDigits) {
  struct Case {
    std::int64_t scaled;
    std::array<unsigned char, 3> bytes;
  };
  const Case cases[] = {
      {0, {0x00, 0x00, 0x00}},  {12345, {0x01, 0x23, 0x45}}, {-12345, {0xD1, 0x23, 0x45}},
      {-7, {0xD0, 0x00, 0x07}}, {99999, {0x09, 0x99, 0x99}},
  };
  for (const Case& c : cases) {
    core::Decimal<3, 2> d;
    d.setScaled(c.scaled);
    EXPECT_EQ((std::array<unsigned char, 3>{d.bcd[0], d.bcd[1], d.bcd[2]}), c.bytes) << c.scaled;
    EXPECT_EQ(d.scaled(), c.scaled);
    EXPECT_DOUBLE_EQ(d.toDouble(), double(c.scaled) / 100);
  }
  // A negative value whose kept digits are all zero is plain zero, not "-0".
  core::Decimal<2, 0> d;
  d.setScaled(-1000);
  EXPECT_EQ(d.bcd[0], 0x00);
  // A damaged digit reads as 0.
  d.bcd[1] = 0x1F;
  EXPECT_EQ(d.scaled(), 10);
}

TEST(Decimal, PlacesRoundingAndAssignmentBetweenSizes) {
  core::Decimal<3, 1> x;
  x.setDouble(2.25);
  EXPECT_EQ(x.scaled(), 23);  // half away from zero
  x.setDouble(-2.25);
  EXPECT_EQ(x.scaled(), -23);
  x = 7;
  EXPECT_EQ(x.scaled(), 70);
  EXPECT_TRUE(x == 7);
  EXPECT_EQ(x.toInt(), 7);
  x.setScaled(-75);
  EXPECT_EQ(x.toInt(), -7);  // the whole part, fraction dropped

  core::Decimal<5, 0> nform;  // ANI:NFORM
  core::Decimal<4, 0> nomsv;  // FRM:NOMSV
  nomsv = 1234567;
  nform = nomsv;
  EXPECT_EQ(nform.toInt(), 1234567);
  nform = 123456789;
  nomsv = nform;
  EXPECT_EQ(nomsv.toInt(), 3456789);

  core::Decimal<3, 2> twoPlaces;  // LAS:AXF251 beside its one-place neighbours
  twoPlaces.setScaled(1234);
  x = twoPlaces;
  EXPECT_EQ(x.scaled(), 123);
  x.setScaled(9999);
  twoPlaces = x;
  EXPECT_EQ(twoPlaces.scaled(), 99990);
  core::Decimal<9, 8> fine;  // widening by 8 places keeps low-order digits, no overflow
  core::Decimal<9, 0> whole;
  whole = std::int64_t(12345678901234567LL);
  fine = whole;
  EXPECT_EQ(fine.scaled(), 90123456700000000LL);

  core::Decimal<2, 0> a, b;
  a = 5;
  b = 12;
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(a == b);
}

}  // namespace
