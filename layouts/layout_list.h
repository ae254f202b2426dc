#pragma once
// The layout list "Содержание настройки": the layout records by name and number, and
// the button that opens the layout editor.

#include <span>

#include "platform/ui/list_format.h"
#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kBrowseNastr;
// The columns of ?BROWSE:1, in the order of its row queue.
extern const std::span<const ui::ListColumn> kBrowseNastrColumns;
extern const ui::ListLook kBrowseNastrListLook;

}  // namespace layouts
