#pragma once
// A control's use variable: a record field or a process-wide value that the control
// shows and writes. Entries show it through their display picture; texts are
// UTF-8 and become QString only at the widget.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/field.h"
#include "platform/core/picture.h"

namespace ui {

class Var {
 public:
  Var() = default;  // not bound

  static Var text(core::TextRef ref) { return Var(Kind::Text, ref.data, ref.size, 0); }
  static Var decimal(core::DecimalRef ref) { return Var(Kind::Decimal, ref.data, std::size_t(ref.bytes), ref.places); }
  template <std::size_t N>
  static Var of(core::Text<N>& t) {
    return text(t.ref());
  }
  template <int B, int P>
  static Var of(core::Decimal<B, P>& d) {
    return decimal(d.ref());
  }
  template <typename Tag>
  static Var of(core::Int32Field<Tag>& v) {
    return Var(Kind::Int32, v.raw, 4, 0);
  }
  static Var of(std::uint8_t& v) { return Var(Kind::Byte, &v, 1, 0); }
  // A field of a record buffer (or of a process-wide value) by its description.
  static Var field(void* record, const core::FieldDesc& f);

  bool bound() const { return kind_ != Kind::None; }
  bool isText() const { return kind_ == Kind::Text; }
  int places() const { return places_; }

  // Numbers as value times 10^places; a text reads as its number (0 when it is none).
  std::int64_t scaled() const;
  void setScaled(std::int64_t value) const;
  // The text without trailing blanks; a number as its plain digits.
  std::string textValue() const;
  void setText(std::string_view utf8) const;
  // Blank text, or zero.
  bool blank() const;

  // The value as `picture` shows it; without a picture a text as is, a number plainly.
  std::string display(const std::optional<core::Picture>& picture) const;
  // Stores typed text read through `picture`; false (and nothing written) when the
  // text is no value of the picture, or a number too large for the variable.
  bool accept(std::string_view typed, const std::optional<core::Picture>& picture) const;

 private:
  // Whether a number (times 10^places) is stored whole, without losing digits.
  bool holds(std::int64_t scaled) const;

  enum class Kind : std::uint8_t { None, Text, Decimal, Int32, Byte };
  Var(Kind kind, void* data, std::size_t size, int places) : kind_(kind), data_(data), size_(size), places_(places) {}

  Kind kind_ = Kind::None;
  void* data_ = nullptr;
  std::size_t size_ = 0;
  int places_ = 0;
};

}  // namespace ui
