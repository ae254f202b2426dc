#pragma once
// The certificate printouts on the blank: Print_F1_1 the front, Print_F1_2 the back,
// Print_F1_3 the back of the stub. Each prints every certificate numbered NFORM, one
// page each, with every item placed and fonted from the layout record in force (the
// first in LAS:K1 order, read anew for every certificate) and the page shifted by the
// print shift AX, AY; the pages go to the preview, from which the user prints.

namespace data {
struct LastRecord;
}

namespace printing {

void Print_F1_1();
void Print_F1_2();
void Print_F1_3();

// Registers the three printouts by name (the register's print buttons start them) and
// the first layout record that a newly created LAST file receives.
void registerPrintouts();

// The first layout record: number 1, its name, every pair at the position its item was
// designed at, and the designed font ("Times New Roman CYR" bold 11, Cyrillic).
void fillFirstLayout(data::LastRecord& record);

}  // namespace printing
