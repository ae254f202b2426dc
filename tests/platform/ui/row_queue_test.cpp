// The row queue of a list: every cell keeps the look it was given.
#include <gtest/gtest.h>

#include "platform/ui/row_queue.h"

namespace {

// A cell's look is held as an index into the queue's looks, in two bytes a cell while
// there are few looks: a queue of more distinct looks than two bytes count keeps each.
TEST(RowQueue, EveryCellKeepsItsLookHoweverManyLooksThereAre) {
  static const ui::ListColumn columns[] = {{.field = "A", .colors = true}, {.field = "B", .colors = true}};
  ui::RowQueue queue(columns);
  constexpr int kRows = 40000;  // 80 000 cells, each of a look of its own
  const auto lookOf = [](int row, int column) { return ui::CellLook{row, column, -1, -1, row % 7}; };
  for (int row = 0; row < kRows; ++row) {
    ASSERT_EQ(queue.add(row), std::size_t(row));
    for (int column = 0; column < 2; ++column) queue.setLook(std::size_t(row), column, lookOf(row, column));
  }
  const std::uint32_t rows[] = {kRows - 1, 0, 12345};
  queue.reorder(rows);
  for (std::size_t row = 0; row < std::size(rows); ++row)
    for (int column = 0; column < 2; ++column)
      EXPECT_EQ(queue.look(row, column), lookOf(int(rows[row]), column)) << "row " << row << ", column " << column;
}

}  // namespace
