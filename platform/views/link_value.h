#pragma once
// A field's value taken over into another file's terms: the value that a record of
// that file would have in a key on `target`. Files are linked by value, never by
// width or declaration: texts compare case-folded with trailing blanks ignored,
// numbers by value whatever their size and places.

#include "platform/core/field.h"
#include "platform/files/record_codec.h"

namespace views {

// The key value that `target` would have if it held the value of `source` in
// `record`; null for a blank text or a zero number. False when no `target` can hold
// that value (a longer text, more digits or places than it has, a text for a number
// or the reverse): then no record can match it.
bool keyValueAs(const void* record, const core::FieldDesc& source, const core::FieldDesc& target, files::KeyValue& out);

}  // namespace views
