#pragma once
// Every window procedure of the register in the procedure registry: the register
// itself, the certificate form and the animal and counterparty forms. The program
// calls it once at start, after the shell's own procedures.

namespace reg {

void registerProcedures();

}  // namespace reg
