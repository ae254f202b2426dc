#pragma once
// The remaining-characters counter of the certificate form: for the entry being typed
// in, how many characters its printed line takes (the global VS_SIM) and how many are
// still left (KOL_SIM). The count follows the keys, not the text; each selection of the
// entry sets it right again from the field's content. Entries it does not cover leave
// both numbers as they are.

#include <string_view>

#include "data/records.h"

namespace reg {

class RemainingCharsCounter {
 public:
  // The capacity of a covered certificate field (its declared length); 0 when the
  // counter does not cover it.
  static int Capacity(std::string_view field);
  // What the remaining count starts from when the field is selected: the capacity,
  // except for F38 (83) and the issuer's lines F49 and F50 (39).
  static int Base(std::string_view field);

  // The selection step: KOL_SIM := base − length of the field's text without trailing
  // blanks. False (nothing changed) for a field it does not cover.
  static bool Selected(std::string_view field, const data::Forma1Record& certificate);
  // The key step, by the key's code (its low 11 bits): every key but a left click,
  // Delete, Backspace and the Left and Right arrows takes one off KOL_SIM, Delete and
  // Backspace give one back; VS_SIM := the capacity. False for a field it does not
  // cover; true when the window is to be displayed anew.
  static bool Key(std::string_view field, int keyCode);
};

}  // namespace reg
