#include "platform/ui/list_model.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableView>
#include <initializer_list>

#include "platform/core/qt_text.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

Qt::Alignment alignmentOf(Align a) {
  switch (a) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The first colour that is set, else `fallback`.
QColor firstColor(std::initializer_list<std::int32_t> colors, const QColor& fallback) {
  for (const std::int32_t c : colors)
    if (c != kNoColor) return toQColor(c);
  return fallback;
}

// A rectangle moved in from its aligned edge by `indent` pixels.
QRect indented(QRect r, Align align, int indent) {
  switch (align) {
    case Align::Left:
    case Align::Center: return r.adjusted(indent, 0, 0, 0);
    case Align::Right: return r.adjusted(0, 0, -indent, 0);
  }
  return r;
}

}  // namespace

// ---- Model ----

QVariant ListBox::Model::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || std::size_t(index.row()) >= box_.queue().Records()) return {};
  return core::toQString(box_.queue().text(std::size_t(index.row()), index.column()));
}

QVariant ListBox::Model::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || std::size_t(section) >= box_.queue().columnCount()) return {};
  const ListColumn& c = box_.queue().columns()[std::size_t(section)];
  if (role == Qt::DisplayRole) return c.header ? QString::fromUtf8(c.header) : QString();
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignmentOf(c.headerAlign));
  return {};
}

bool ListBox::Model::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && box_.canFetchMore && box_.canFetchMore();
}

void ListBox::Model::fetchMore(const QModelIndex& parent) {
  if (!parent.isValid() && box_.fetchMore) box_.fetchMore();
}

void ListBox::Model::reload() {
  beginResetModel();
  rows_ = box_.queue().Records();
  endResetModel();
}

void ListBox::Model::appended() {
  const std::size_t now = box_.queue().Records();
  if (now <= rows_) return;
  beginInsertRows({}, int(rows_), int(now) - 1);
  rows_ = now;
  endInsertRows();
}

// ---- Cells ----

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const RowQueue& q = box_.queue();
  const std::size_t row = std::size_t(index.row());
  const int column = index.column();
  if (row >= q.Records()) return;
  const ListColumn& c = q.columns()[std::size_t(column)];
  CellLook look;
  if (c.colors || c.style) {
    const CellLook& stored = q.look(row, column);
    if (c.colors) look = stored;
    look.style = c.style ? stored.style : 0;
  }
  const ListStyle none;
  const ListStyle& st = look.style ? (box_.style(look.style) ? *box_.style(look.style) : none) : none;
  const bool selected = option.state & QStyle::State_Selected;
  const ListLook& list = box_.look();

  painter->save();
  const QColor background = selected
                                ? firstColor({look.selectedBackground, st.selectedBackground, list.selectedBackground},
                                             option.palette.color(QPalette::Highlight))
                                : firstColor({look.background, st.background}, QColor());
  if (background.isValid()) painter->fillRect(option.rect, background);
  painter->setPen(selected ? firstColor({look.selectedText, st.selectedText, list.selectedText},
                                        option.palette.color(QPalette::HighlightedText))
                           : firstColor({look.text, st.text}, option.palette.color(QPalette::Text)));
  painter->setFont(box_.fontOf(look.style));
  const int indent = box_.window().units().toPixelsX(c.indent) + 1;
  painter->drawText(indented(option.rect, c.align, indent), int(alignmentOf(c.align)) | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  painter->setPen(firstColor({list.grid}, QColor(0xD0, 0xD0, 0xD0)));
  if (c.rightBorder) painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
  if (c.underline) painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
  painter->restore();
}

// ---- Header ----

HeaderStyle::HeaderStyle(ListBox& box) : QProxyStyle(), box_(box) { setParent(&box); }

void HeaderStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
  if (element != CE_HeaderLabel || !header || header->section < 0 ||
      std::size_t(header->section) >= box_.queue().columnCount()) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const ListColumn& c = box_.queue().columns()[std::size_t(header->section)];
  QStyleOptionHeader moved(*header);
  moved.rect = indented(header->rect, c.headerAlign, box_.window().units().toPixelsX(c.headerIndent));
  QProxyStyle::drawControl(element, &moved, painter, widget);
}

}  // namespace ui
