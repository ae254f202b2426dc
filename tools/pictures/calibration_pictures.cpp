#include "calibration_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "security_paper.h"
#include "unit_grid.h"

namespace pictures {
namespace {

constexpr PaperStyle kSheet{1, 4, false};
const QColor kCell(255, 238, 230);
const QColor kCellEdge(226, 196, 186);
const QColor kTag(160, 92, 80);

QFont face(const char* family, int pixels, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The cell an item is printed in, with the line it is written on as its bottom
// edge and its tag in the room left of its spin boxes.
void drawItem(QPainter& p, const UnitGrid& grid, const calibration::Item& item) {
  const QRectF cell = grid.rect(item.cell);
  p.fillRect(cell, kCell);
  p.fillRect(QRectF(cell.left(), cell.top(), cell.width(), 1), kCellEdge);
  p.fillRect(QRectF(cell.left(), cell.top(), 1, cell.height()), kCellEdge);
  p.fillRect(QRectF(cell.right() - 1, cell.top(), 1, cell.height()), kCellEdge);
  p.fillRect(QRectF(cell.left(), cell.bottom() - 1, cell.width(), 1), ink::kGrid);
  const layouts::nastr::SpinPair* spins = calibration::spinsOf(item.pair);
  if (item.tag.isEmpty() || !spins) return;
  const QFont font = face("Liberation Sans Narrow", 10, false);
  const QRectF room(cell.left() + 3, cell.top(), grid.x(spins->x) - cell.left() - 6, cell.height() - 1);
  p.setFont(font);
  p.setPen(kTag);
  p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetricsF(font).elidedText(item.tag, Qt::ElideRight, room.width()));
}

void drawCaption(QPainter& p, const UnitGrid& grid, const calibration::Caption& caption) {
  const QRectF box = grid.rect(caption.box);
  QFont font;
  Qt::Alignment align = Qt::AlignVCenter;
  switch (caption.kind) {
    case calibration::TextKind::Lead:
      font = face("Liberation Serif", 11, false);
      align |= Qt::AlignLeft;
      break;
    case calibration::TextKind::Heading:
      font = face("Liberation Serif", 12, true);
      align |= Qt::AlignHCenter;
      break;
    case calibration::TextKind::Head:
      font = face("Liberation Serif", 10, true);
      align |= Qt::AlignHCenter;
      break;
  }
  p.setFont(font);
  p.setPen(ink::kPrint);
  p.drawText(box, align, QFontMetricsF(font).elidedText(caption.text, Qt::ElideRight, box.width()));
}

}  // namespace

QImage calibrationPicture(const calibration::Side& side) {
  const UnitGrid grid(side.picture);
  QImage sheet = securityPaper(grid.size(), kSheet);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const calibration::Item& item : side.items) drawItem(p, grid, item);
  for (const calibration::Caption& caption : side.captions) drawCaption(p, grid, caption);
  return sheet;
}

}  // namespace pictures
