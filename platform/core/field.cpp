#include "platform/core/field.h"

#include "platform/core/casefold.h"

namespace core {

std::size_t RecordLayout::numberOf(std::string_view name) const {
  if (const auto colon = name.find(':'); colon != std::string_view::npos) {
    if (!equalsIgnoreCase(name.substr(0, colon), prefix)) return 0;
    name.remove_prefix(colon + 1);
  }
  for (std::size_t i = 0; i < count; ++i)
    if (equalsIgnoreCase(name, fields[i].name)) return i + 1;
  return 0;
}

std::int64_t scaledOf(const void* record, const FieldDesc& f) {
  switch (f.type) {
    case FieldType::kDecimal: return decimalAt(const_cast<void*>(record), f).scaled();
    case FieldType::kDate:
    case FieldType::kLong: return int32Of(record, f);
    case FieldType::kText: break;
  }
  return 0;
}

void setScaled(void* record, const FieldDesc& f, std::int64_t scaled) {
  switch (f.type) {
    case FieldType::kDecimal: decimalAt(record, f).setScaled(scaled); break;
    case FieldType::kDate:
    case FieldType::kLong: setInt32(record, f, std::int32_t(scaled)); break;
    case FieldType::kText: break;
  }
}

bool isEmptyValue(const void* record, const FieldDesc& f) {
  return f.type == FieldType::kText ? textOf(record, f).empty() : scaledOf(record, f) == 0;
}

void clearRecord(void* record, const RecordLayout& layout) {
  for (std::size_t i = 0; i < layout.count; ++i) {
    const FieldDesc& f = layout.fields[i];
    if (f.type == FieldType::kText)
      textAt(record, f).assign({});
    else
      setScaled(record, f, 0);
  }
}

}  // namespace core
