#pragma once
// The certificate register: counterparties on the left, their certificates on a sheet
// of three tabs at the upper right, the highlighted certificate's animals below, with
// the free-text search, the record count and the buttons of the three lists.

#include <span>

#include "platform/ui/list_format.h"
#include "platform/ui/window_layout.h"

namespace layouts {

extern const ui::WindowLayout kBrowseForma1;

// The columns of the three lists, in the order of their row queues.
extern const std::span<const ui::ListColumn> kBrowseForma1Certificates;  // ?BROWSE:1
extern const std::span<const ui::ListColumn> kBrowseForma1Animals;       // ?LIST
extern const std::span<const ui::ListColumn> kBrowseForma1Counterparties;  // ?LIST:2

// The look the three lists share; the certificate and animal lists select cell by cell.
extern const ui::ListLook kBrowseForma1ListLook;
// List style 1: the certificate number and the animal's inventory number, Arial 8 bold.
extern const ui::ListStyle kBrowseForma1Style1;

}  // namespace layouts
