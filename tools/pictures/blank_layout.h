#pragma once
// Where the certificate form puts its pictures of the blank and its entries, in
// dialog units of the form's window: the pictures are drawn so that every entry sits
// on its line or in its frame.

#include <span>
#include <vector>

#include "unit_grid.h"

namespace pictures::blank {

inline constexpr UnitBox kFrontPicture{9, 26, 496, 577};  // ?IMAGE1
inline constexpr UnitBox kBackPicture{11, 24, 493, 579};  // ?IMAGE2
inline constexpr UnitBox kShiftStrip{95, 2, 410, 12};     // ?IMAGE3

// Front: the entries written on a ruled line of the blank (the test table apart).
std::span<const UnitBox> frontLines();

// The laboratory test table of the front: its heads band, its six rows (entry top
// y) and its four columns (entry x and width).
struct TestColumn {
  double x, width;
};
inline constexpr double kTestHeadTop = 485;
inline constexpr double kTestHeadBottom = 500;
inline constexpr double kTestRowHeight = 9;
std::span<const double> testRows();
std::span<const TestColumn> testColumns();
// Every entry of the table, row by row.
std::vector<UnitBox> testEntries();

// Back: the entries written on a ruled line, and the day, month and year entries
// that sit in frames; a year frame of the immunisation and treatment rows follows a
// pre-printed "20".
std::vector<UnitBox> backLines();
struct DateFrame {
  UnitBox entry;
  bool century;
};
std::vector<DateFrame> backDateFrames();

}  // namespace pictures::blank
