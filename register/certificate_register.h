#pragma once
// The certificate register: counterparties, their certificates and a certificate's
// animals in three linked lists, with sort orders, a free-text search, a query filter
// and the commands that call the forms and start the printouts.

#include <cstdint>

namespace reg {

// The procedure: runs the register's window on the calling thread until it closes;
// the answer is left in GlobalResponse. The frame starts it on a thread of its own.
void BrowseForma_1();

// 1 while the register's certificate list is ordered by the search score. One value for
// the whole process: it outlives the register and is shared by every register open.
extern std::uint8_t FuzzyMatched;

// Puts the register's procedures into the procedure registry ("BrowseForma_1").
void registerRegisterProcedures();

}  // namespace reg
