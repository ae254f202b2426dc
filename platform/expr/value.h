#pragma once
// Values of the expression language: numbers and UTF-8 texts, with the
// conversions and the comparison rule of filters.

#include <cstddef>
#include <string>
#include <string_view>

namespace expr {

// A number or a text. A text value views bytes owned elsewhere (a record buffer, a
// literal of the expression, or the expression's own working space), so it stays valid
// until the expression that produced it is evaluated again.
class Value {
 public:
  Value() = default;  // the number 0
  static Value number(double n) {
    Value v;
    v.number_ = n;
    return v;
  }
  static Value text(std::string_view t) {
    Value v;
    v.text_ = t;
    v.isText_ = true;
    return v;
  }

  bool isText() const { return isText_; }
  // The number; a text reads as a number (numberOfText).
  double toNumber() const;
  // The bytes of a text value; empty for a number (see textOf to format one).
  std::string_view textView() const { return text_; }
  // As a condition: a number is true when it is not 0, a text when it is not blank.
  bool isTrue() const;

 private:
  double number_ = 0;
  std::string_view text_;
  bool isText_ = false;
};

// Reads a text as a number: blanks around it, an optional sign, digits with an
// optional decimal point. Any other text reads as 0.
double numberOfText(std::string_view text);

// Room for the text of any number.
struct NumberChars {
  char chars[48];
};
// The text of a number: a whole number without a point, others with at most ten
// places and no trailing zeros ("12", "-0.5", "0.3" for 0.1 + 0.2).
std::string_view formatNumber(double n, NumberChars& room);

// The text of a value; a number is formatted into `room`.
std::string_view textOf(const Value& v, NumberChars& room);
std::string toText(const Value& v);

// Three-way comparison (<0, 0, >0). When either side is a number both compare as
// numbers; numbers that agree to twelve significant digits are equal, so decimal
// arithmetic compares as on paper. Two texts compare byte by byte with trailing blanks
// ignored.
int compare(const Value& a, const Value& b);
// Numbers as compare() orders them: equal within a relative 1e-12.
int compareNumbers(double x, double y);

}  // namespace expr
