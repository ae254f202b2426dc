#pragma once
// The animal and counterparty forms in the procedure registry, where the register
// finds them by name ("UpdateAnim1", "UpdateAgent").

namespace reg {

void registerSmallForms();

}  // namespace reg
