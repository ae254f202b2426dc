#include "register/form_buffer.h"

#include <cstring>
#include <string_view>

#include "data/globals.h"

namespace reg::form_buffer {

namespace {

using core::FieldDesc;

// Which buffer lines a copy takes.
enum class Lines { All, Closing, Fill };

bool takes(Lines lines, std::string_view name) {
  const bool header = name.size() == 2 && name[0] == 'Z';
  switch (lines) {
    case Lines::All: return true;
    case Lines::Closing: return header || name[0] == 'F';
    case Lines::Fill: return name != "DATAV" && name != "F2";
  }
  return false;
}

// The certificate field that a buffer line copies: the field of the same name, and the
// issue date for DATAV.
const FieldDesc& certificateField(std::string_view line) {
  return *data::Forma1Record::layout().find(line == "DATAV" ? "DATAVV" : line);
}

// Copies one value between a buffer line and a field: a text as its characters without
// trailing blanks, cut to the width of the target; a number or date as it is stored.
void copyValue(void* to, const FieldDesc& toField, const void* from, const FieldDesc& fromField) {
  if (toField.type == core::FieldType::kText)
    core::textAt(to, toField).assign(core::textOf(from, fromField));
  else
    std::memcpy(static_cast<char*>(to) + toField.offset, static_cast<const char*>(from) + fromField.offset,
                toField.size);
}

void store(const data::Forma1Record& certificate, Lines lines) {
  for (const data::GlobalField& g : data::formBufferFields())
    if (takes(lines, g.desc.name)) copyValue(g.base, g.desc, &certificate, certificateField(g.desc.name));
}

}  // namespace

void storeAll(const data::Forma1Record& certificate) { store(certificate, Lines::All); }

void storeOnClosing(const data::Forma1Record& certificate) { store(certificate, Lines::Closing); }

void fill(data::Forma1Record& certificate) {
  for (const data::GlobalField& g : data::formBufferFields())
    if (takes(Lines::Fill, g.desc.name)) copyValue(&certificate, certificateField(g.desc.name), g.base, g.desc);
}

}  // namespace reg::form_buffer
