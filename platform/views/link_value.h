#pragma once
// A field's value taken over into another file's terms: the value that a record of
// that file would have in a key on `target`. Files are linked by value, never by
// declaration: texts compare case-folded with trailing blanks ignored, on the width of
// the narrower text (a recipient of 84 characters is linked to the name of 80 it
// begins with); numbers by value whatever their size and places.

#include "platform/core/field.h"
#include "platform/files/record_codec.h"

namespace views {

// The key value that `target` would have if it held the value of `source` in
// `record`: a text cut to `target`'s width; null for a blank text or a zero number.
// False when no `target` can hold that value (more digits or places than it has, a
// text for a number or the reverse): then no record can match it.
bool keyValueAs(const void* record, const core::FieldDesc& source, const core::FieldDesc& target, files::KeyValue& out);

}  // namespace views
