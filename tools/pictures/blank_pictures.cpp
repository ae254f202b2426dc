#include "blank_pictures.h"

#include <QFont>
#include <QPainter>

#include "blank_layout.h"
#include "security_paper.h"
#include "unit_grid.h"

namespace pictures {
namespace {

constexpr PaperStyle kSheet{4, 10, true};

// Lines are filled whole pixels, so they stay one sharp pixel wide.
void hline(QPainter& p, double left, double right, double row, const QColor& colour) {
  p.fillRect(QRectF(left, row, right - left, 1), colour);
}
void vline(QPainter& p, double column, double top, double bottom, const QColor& colour) {
  p.fillRect(QRectF(column, top, 1, bottom - top), colour);
}

// The line an entry is written on: the pixel row right below the entry's box.
void underline(QPainter& p, const UnitGrid& grid, const UnitBox& entry) {
  const QRectF r = grid.rect(entry);
  hline(p, r.left(), r.right(), r.bottom(), ink::kRule);
}

// A box printed round a date entry, two pixels clear of it on every side.
QRectF frameAround(const UnitGrid& grid, const UnitBox& entry) { return grid.rect(entry).adjusted(-3, -3, 3, 3); }

void drawFrame(QPainter& p, const QRectF& frame) {
  p.fillRect(frame, Qt::white);
  hline(p, frame.left(), frame.right(), frame.top(), ink::kGrid);
  hline(p, frame.left(), frame.right(), frame.bottom() - 1, ink::kGrid);
  vline(p, frame.left(), frame.top(), frame.bottom(), ink::kGrid);
  vline(p, frame.right() - 1, frame.top(), frame.bottom(), ink::kGrid);
}

// The laboratory test table: a heads band, then one row per test whose bottom rule is
// the line its entries are written on.
void drawTestTable(QPainter& p, const UnitGrid& grid) {
  const auto columns = blank::testColumns();
  const auto rows = blank::testRows();
  const double left = grid.x(columns.front().x - 2);
  const double right = grid.x(columns.back().x + columns.back().width + 2);
  const double top = grid.y(blank::kTestHeadTop);
  const double bottom = grid.rect({0, rows.back(), 0, blank::kTestRowHeight}).bottom() + 1;
  p.fillRect(QRectF(left, top, right - left, grid.y(blank::kTestHeadBottom) - top), QColor(236, 244, 238));
  hline(p, left, right, top, ink::kGrid);
  hline(p, left, right, grid.y(blank::kTestHeadBottom), ink::kGrid);
  for (const double y : rows) hline(p, left, right, grid.rect({0, y, 0, blank::kTestRowHeight}).bottom(), ink::kGrid);
  vline(p, left, top, bottom, ink::kGrid);
  vline(p, right, top, bottom, ink::kGrid);
  for (std::size_t c = 1; c < columns.size(); ++c) {
    const double between = (columns[c - 1].x + columns[c - 1].width + columns[c].x) / 2;
    vline(p, grid.x(between), top, bottom, ink::kGrid);
  }
}

void drawCentury(QPainter& p, const QRectF& yearFrame) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(ink::kPrint);
  const QRectF before(yearFrame.left() - 24, yearFrame.top(), 21, yearFrame.height());
  p.drawText(before, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("20"));
}

}  // namespace

QImage blankFront() {
  const UnitGrid grid(blank::kFrontPicture);
  QImage sheet = securityPaper(grid.size(), kSheet);
  QPainter p(&sheet);
  for (const UnitBox& entry : blank::frontLines()) underline(p, grid, entry);
  drawTestTable(p, grid);
  return sheet;
}

QImage blankBack() {
  const UnitGrid grid(blank::kBackPicture);
  QImage sheet = securityPaper(grid.size(), kSheet);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const UnitBox& entry : blank::backLines()) underline(p, grid, entry);
  for (const blank::DateFrame& date : blank::backDateFrames()) {
    const QRectF frame = frameAround(grid, date.entry);
    drawFrame(p, frame);
    if (date.century) drawCentury(p, frame);
  }
  return sheet;
}

}  // namespace pictures
