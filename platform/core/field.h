#pragma once
// Field descriptions of records: name, type, offset, size and places, so that storage,
// expressions, the query dialog and the history recall can reach any field by name or
// number. A record is declared once, as a list of fields, and both its struct and its
// description are generated from that list.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/decimal.h"
#include "platform/core/int_field.h"
#include "platform/core/text.h"

namespace core {

enum class FieldType : std::uint8_t { kText, kDecimal, kDate, kLong };

struct FieldDesc {
  const char* name;  // without prefix, upper case: "NOMSV"
  FieldType type;
  std::uint16_t offset;  // bytes from the start of the record
  std::uint16_t size;    // bytes
  std::uint8_t places;   // decimals only
};

template <typename T>
struct FieldTraits;
template <std::size_t N>
struct FieldTraits<Text<N>> {
  static constexpr FieldType type = FieldType::kText;
  static constexpr std::uint8_t places = 0;
};
template <int B, int P>
struct FieldTraits<Decimal<B, P>> {
  static constexpr FieldType type = FieldType::kDecimal;
  static constexpr std::uint8_t places = P;
};
template <>
struct FieldTraits<DateField> {
  static constexpr FieldType type = FieldType::kDate;
  static constexpr std::uint8_t places = 0;
};
template <>
struct FieldTraits<LongField> {
  static constexpr FieldType type = FieldType::kLong;
  static constexpr std::uint8_t places = 0;
};

template <typename T>
constexpr FieldDesc describeField(const char* name, std::size_t offset) {
  static_assert(sizeof(T) < 65536 && alignof(T) == 1);
  return {name, FieldTraits<T>::type, std::uint16_t(offset), std::uint16_t(sizeof(T)), FieldTraits<T>::places};
}

// The description of a whole record.
struct RecordLayout {
  const char* prefix;  // "FRM"
  std::size_t size;    // bytes
  const FieldDesc* fields;
  std::size_t count;

  // Field numbers count from 1, in record order.
  const FieldDesc& field(std::size_t number) const { return fields[number - 1]; }
  // Finds a field by its name, with or without the prefix ("FRM:NOMSV" or "nomsv"),
  // letters in any case; 0 when there is none.
  std::size_t numberOf(std::string_view name) const;
  const FieldDesc* find(std::string_view name) const {
    const std::size_t n = numberOf(name);
    return n ? &fields[n - 1] : nullptr;
  }
  // The layout's own description of the field at the place and size `f` describes
  // (`f` may be a copy); nullptr when the layout has none there.
  const FieldDesc* find(const FieldDesc& f) const {
    for (std::size_t i = 0; i < count; ++i)
      if (fields[i].offset == f.offset && fields[i].size == f.size) return &fields[i];
    return nullptr;
  }
};

inline bool isText(const FieldDesc& f) { return f.type == FieldType::kText; }

// The characters a text field holds.
inline std::size_t textWidth(const FieldDesc& f) { return f.size / kBytesPerCharacter; }

// Typed access to a field of a record buffer through its description.
inline TextRef textAt(void* record, const FieldDesc& f) { return {static_cast<char*>(record) + f.offset, f.size}; }
inline std::string_view textOf(const void* record, const FieldDesc& f) {
  return trimRight({static_cast<const char*>(record) + f.offset, f.size});
}
inline DecimalRef decimalAt(void* record, const FieldDesc& f) {
  return {static_cast<unsigned char*>(record) + f.offset, f.size, f.places};
}
inline std::int32_t int32Of(const void* record, const FieldDesc& f) {
  std::int32_t v;
  std::memcpy(&v, static_cast<const char*>(record) + f.offset, sizeof v);
  return v;
}
inline void setInt32(void* record, const FieldDesc& f, std::int32_t v) {
  std::memcpy(static_cast<char*>(record) + f.offset, &v, sizeof v);
}
// Numbers (decimals, dates and longs) as a value times 10^places.
std::int64_t scaledOf(const void* record, const FieldDesc& f);
void setScaled(void* record, const FieldDesc& f, std::int64_t scaled);
// True when the field is zero or blank: such a value is not entered in a key.
bool isEmptyValue(const void* record, const FieldDesc& f);
// Clears a record: texts blank, numbers and dates 0.
void clearRecord(void* record, const RecordLayout& layout);

}  // namespace core

// Declares a record struct from a field list macro FIELDS(X), where each entry is
// X(NAME, Type). The struct holds the fields in order without gaps.
#define KESTROW_FIELD_MEMBER(name, type) type name;
#define KESTROW_RECORD_STRUCT(Struct, FIELDS)    \
  struct Struct {                                \
    FIELDS(KESTROW_FIELD_MEMBER)                 \
    static const ::core::RecordLayout& layout(); \
  };

// Defines Struct::layout() in one .cpp file.
#define KESTROW_FIELD_DESC(name, type) ::core::describeField<type>(#name, offsetof(Rec_, name)),
#define KESTROW_RECORD_LAYOUT(Struct, Prefix, FIELDS)                                                        \
  const ::core::RecordLayout& Struct::layout() {                                                             \
    using Rec_ = Struct;                                                                                     \
    static const ::core::FieldDesc fields[] = {FIELDS(KESTROW_FIELD_DESC)};                                  \
    static const ::core::RecordLayout l{Prefix, sizeof(Struct), fields, sizeof(fields) / sizeof(fields[0])}; \
    return l;                                                                                                \
  }
