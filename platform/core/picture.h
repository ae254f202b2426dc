#pragma once
// Display pictures of windows and reports: how a value is shown as text, and how text
// typed into an entry is read back. A picture may start with "@"; its letters may be
// of either case.
//
//   "sN"               the first N characters of a text
//   "n_Nb", "nN", …    a number right-aligned in N positions with leading blanks, no
//                      digit grouping; "-" after the n allows a sign, ".d" gives d
//                      decimals ("n-6.1": -999.9 to 9999.9), a final "b" shows 0 as blank
//   "P##P", "P##Pb"    one digit per '#', with leading zeros; "b" shows 0 as blank
//   "d06.b", "d6.b"    a date as day, month and four-digit year; "0" keeps the day's
//                      leading zero, without it a blank takes its place; the separator
//                      is the character given ('.', '/' or '-'; '/' when none); a date
//                      of 0 always shows blank. A typed date may part day, month and
//                      year by any of '.', ',', '/', '-' and a blank ("08,04,2025")
//
// A number that does not fit its picture is shown whole, wider than the picture, so a
// value is never hidden or cut; a day number that is no valid date shows as '#'s.
// A text shown through a number, pattern or date picture is read as a number.
// Formatted and typed texts are UTF-8; widths count characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class Picture {
 public:
  enum class Kind : std::uint8_t { kText, kNumber, kPattern, kDate };

  // Nullopt for a text that is no picture of the kinds above.
  static std::optional<Picture> parse(std::string_view picture);

  Kind kind() const { return kind_; }
  // Characters the picture shows (N of "sN", the positions of a number, the '#'s of a
  // pattern, 10 for a date): the most an entry through it takes.
  int width() const { return width_; }
  int places() const { return places_; }
  bool isSigned() const { return signed_; }
  bool blankWhenZero() const { return blankWhenZero_; }
  // Date pictures: whether the day keeps its leading zero, and the separator.
  bool dayLeadingZero() const { return dayLeadingZero_; }
  char separator() const { return separator_; }

  // Whether text typed through the picture may hold the character at all: any in a
  // text; digits and blanks in a number, a pattern or a date, with a point or comma in
  // a number with places, a sign in a signed number, the separators in a date.
  bool mayContain(char32_t c) const;

  // A number (a decimal, a long, or a date's day number) given as its value times
  // 10^places. Through a text picture: its plain digits, cut to the width.
  std::string format(std::int64_t scaled, int places = 0) const;
  // A text field. Through a text picture: its first N characters without trailing
  // blanks; through any other picture the text is read as a number (not a number: 0).
  std::string formatText(std::string_view utf8) const;

  // Typed text read back as a number times 10^places (a date as its day number);
  // blank typed text is 0. Nullopt when the text is no value of this picture: not a
  // number, a sign the picture cannot show, wider than the picture, or no valid date.
  std::optional<std::int64_t> parseNumber(std::string_view typed, int places = 0) const;
  // Typed text read back for a text field: through a text picture the typed text cut
  // to the width; through any other picture the value's plain digits (the day number
  // of a date, blank for 0 where the picture shows 0 as blank). Nullopt as above.
  std::optional<std::string> parseText(std::string_view typed) const;

 private:
  Kind kind_ = Kind::kText;
  int width_ = 0;
  int places_ = 0;
  bool signed_ = false;
  bool blankWhenZero_ = false;
  bool dayLeadingZero_ = true;
  char separator_ = '/';
};

}  // namespace core
