#pragma once
// The layout editor: the layout record's position pairs on spin boxes beside the lines
// of the blank's pictures, its name and its print font with sample lines.

#include <string_view>

#include "platform/core/text.h"

namespace printing {

// The procedure: edits the first layout record in key order, on the calling thread,
// with the request in GlobalRequest; the answer is left in GlobalResponse.
void UpdateNastr();

// The face name stored for a face chosen in the font dialog: the name without trailing
// blanks, followed by " Cyr" unless it already ends in "Cyr", cut to the field's width.
core::Text<31> storedFaceName(std::string_view chosen);

}  // namespace printing
