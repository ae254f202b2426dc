#pragma once
// The certificate entry form "Форма №1" (`UpdateForma_1`): both sides of the blank line
// by line over the thread's FRM:RECORD. Besides editing the certificate it derives the
// date line from the issue date, keeps the form buffer, defaults the search description
// from the species line, offers date pickers, shows the print font of the layout record,
// carries the print shift AX, AY and counts the characters left on the line typed in.
// Called on the register's thread with the request in GlobalRequest; the answer is left
// in GlobalResponse (view requests always answer cancelled).

namespace reg {

void UpdateForma_1();

// Puts UpdateForma_1 in the procedure registry under its own name.
void registerCertificateForm();

}  // namespace reg
