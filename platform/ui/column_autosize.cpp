#include "platform/ui/column_autosize.h"

#include <algorithm>

#include "platform/ui/keys.h"
#include "platform/ui/list_box.h"
#include "platform/ui/window.h"

namespace ui {

void AutoSizeColumnClassType::AddListBox(int listControl, RowQueue& queue) {
  lists_.push_back({listControl, &queue});
  if (window_) window_->alert(key::MouseLeft2, listControl);
}

bool AutoSizeColumnClassType::TakeEvents(const Event& event) {
  if (!window_ || event.kind != EventKind::AlertKey || event.key != key::MouseLeft2) return false;
  const auto it = std::find_if(lists_.begin(), lists_.end(), [&](const List& l) { return l.control == event.control; });
  if (it == lists_.end()) return false;
  ListBox* box = ListBox::find(*window_, it->control);
  if (!box || box->lastZone() != ListZone::Header) return false;
  const int column = box->lastColumn();
  if (column < 0 || std::size_t(column) >= it->queue->columnCount()) return false;
  int width = box->headerWidth(column);
  for (std::size_t row = 0; row < it->queue->Records(); ++row) width = std::max(width, box->cellWidth(row, column));
  box->setColumnWidth(column, std::max(width, 8));
  return true;
}

}  // namespace ui
