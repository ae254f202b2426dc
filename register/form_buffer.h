#pragma once
// The form buffer of the certificate form: a process-wide copy of the last certificate
// stored or closed on any certificate form, from which a new certificate is filled.
// The buffer lines are the globals of the same names (Z1 … Z4, DAY, MES, GOD, DATAV,
// F1 … F50 with their sub-fields), each at least as wide as its field.

#include "data/records.h"

namespace reg::form_buffer {

// The store of OK and of the store button: the header lines, the date line, the issue
// date into DATAV, and every line F1 … F50.
void storeAll(const data::Forma1Record& certificate);
// The store on closing the form: the header lines and every line F1 … F50.
void storeOnClosing(const data::Forma1Record& certificate);
// Fills the header lines, the date line, F1 and F3 … F50 from the buffer, each cut to
// its field's width; the number, issue date, status, description and recipient stay.
void fill(data::Forma1Record& certificate);

}  // namespace reg::form_buffer
