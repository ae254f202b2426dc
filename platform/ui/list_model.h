#pragma once
// The inside of a ListBox: the table model over its row queue, the painter of its
// cells (colours, styles, indents, borders) and the header style that indents the
// header texts. Cells are formatted only when painted.

#include <QAbstractTableModel>
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include "platform/ui/list_box.h"

namespace ui {

class ListBox::Model final : public QAbstractTableModel {
 public:
  explicit Model(ListBox& box) : QAbstractTableModel(&box), box_(box) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_); }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(box_.queue().columnCount());
  }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  // The queue was refilled or re-ordered.
  void reload();
  // Rows were appended to the queue.
  void appended();

 private:
  ListBox& box_;
  std::size_t rows_ = 0;
};

// Paints a cell: background and text in the cell's colours (or its style's, or the
// list's), its style's font, its column's alignment and indent, and the column's
// right border and underline in the grid colour.
class CellPainter final : public QStyledItemDelegate {
 public:
  explicit CellPainter(ListBox& box) : QStyledItemDelegate(&box), box_(box) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  ListBox& box_;
};

// Header labels moved in by their column's header indent.
class HeaderStyle final : public QProxyStyle {
 public:
  explicit HeaderStyle(ListBox& box);
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

 private:
  ListBox& box_;
};

}  // namespace ui
