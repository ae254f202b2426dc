#include "platform/ui/variable.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace ui {

namespace {

std::int64_t numberOfText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  std::int64_t v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

std::string plainNumber(std::int64_t scaled, int places) {
  if (places == 0) return std::to_string(scaled);
  const std::int64_t unit = core::pow10(places);
  const std::int64_t whole = (scaled < 0 ? -scaled : scaled);
  std::string frac = std::to_string(whole % unit);
  frac.insert(0, std::size_t(places) - frac.size(), '0');
  return (scaled < 0 ? "-" : "") + std::to_string(whole / unit) + "." + frac;
}

}  // namespace

Var Var::field(void* record, const core::FieldDesc& f) {
  char* at = static_cast<char*>(record) + f.offset;
  switch (f.type) {
    case core::FieldType::kText: return Var(Kind::Text, at, f.size, 0);
    case core::FieldType::kDecimal: return Var(Kind::Decimal, at, f.size, f.places);
    case core::FieldType::kDate:
    case core::FieldType::kLong: return Var(Kind::Int32, at, 4, 0);
  }
  return {};
}

std::int64_t Var::scaled() const {
  switch (kind_) {
    case Kind::Text: return numberOfText(textValue());
    case Kind::Decimal: return core::DecimalRef{static_cast<unsigned char*>(data_), int(size_), places_}.scaled();
    case Kind::Int32: {
      std::int32_t v;
      std::memcpy(&v, data_, 4);
      return v;
    }
    case Kind::Byte: return *static_cast<std::uint8_t*>(data_);
    case Kind::None: break;
  }
  return 0;
}

void Var::setScaled(std::int64_t value) const {
  switch (kind_) {
    case Kind::Text: setText(plainNumber(value, 0)); break;
    case Kind::Decimal:
      core::DecimalRef{static_cast<unsigned char*>(data_), int(size_), places_}.setScaled(value);
      break;
    case Kind::Int32: {
      const auto v = static_cast<std::int32_t>(value);
      std::memcpy(data_, &v, 4);
      break;
    }
    case Kind::Byte: *static_cast<std::uint8_t*>(data_) = static_cast<std::uint8_t>(value); break;
    case Kind::None: break;
  }
}

std::string Var::textValue() const {
  if (kind_ == Kind::Text) return std::string(core::trimRight({static_cast<char*>(data_), size_}));
  if (kind_ == Kind::None) return {};
  return plainNumber(scaled(), places_);
}

void Var::setText(std::string_view utf8) const {
  if (kind_ == Kind::Text)
    core::TextRef{static_cast<char*>(data_), size_}.assign(utf8);
  else if (kind_ != Kind::None)
    setScaled(numberOfText(utf8) * core::pow10(places_));
}

bool Var::blank() const { return kind_ == Kind::Text ? textValue().empty() : scaled() == 0; }

std::string Var::display(const std::optional<core::Picture>& picture) const {
  if (!picture) return textValue();
  if (kind_ == Kind::Text) return picture->formatText(textValue());
  return picture->format(scaled(), places_);
}

bool Var::holds(std::int64_t scaled) const {
  switch (kind_) {
    case Kind::Decimal: {
      const std::int64_t limit = core::pow10(2 * int(size_) - 1);
      return scaled > -limit && scaled < limit;
    }
    case Kind::Int32:
      return scaled >= std::numeric_limits<std::int32_t>::min() && scaled <= std::numeric_limits<std::int32_t>::max();
    case Kind::Byte: return scaled >= 0 && scaled <= std::numeric_limits<std::uint8_t>::max();
    case Kind::Text:
    case Kind::None: break;
  }
  return true;
}

bool Var::accept(std::string_view typed, const std::optional<core::Picture>& picture) const {
  if (!bound()) return true;
  if (!picture) {
    setText(typed);
    return true;
  }
  if (kind_ == Kind::Text) {
    const auto text = picture->parseText(typed);
    // A number's digits must fit the text whole; a text picture cuts what it takes.
    const bool digits = picture->kind() != core::Picture::Kind::kText;
    if (!text || (digits && text->size() > size_)) return false;
    setText(*text);
    return true;
  }
  const auto number = picture->parseNumber(typed, places_);
  if (!number || !holds(*number)) return false;
  setScaled(*number);
  return true;
}

}  // namespace ui
