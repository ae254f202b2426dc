#pragma once
// The functions of the expression language: their names and argument counts for the
// compiler, and the text operations behind them. Internal to the expression language.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/expr/program.h"

namespace expr::detail {

struct FunctionDesc {
  std::string_view name;
  Op op;
  int minArgs;
  int maxArgs;
};
// The function of that name, letters in any case; nullptr when there is none.
const FunctionDesc* findFunction(std::string_view name);

// The longest text LEFT pads to; a longer width is cut to it.
inline constexpr std::size_t kMaxWidth = 65535;

// UPPER(text): letters of every script raised, into `out`. Positions, lengths and
// widths below count characters.
void upperInto(std::string& out, std::string_view text);
// INSTRING(sub, text, step, start): tries sub at positions start, start + step, ... of
// text (counted from 1) and gives the step number of the first match counted from the
// beginning of the text ((position - 1) / step + 1: the position itself when step is
// 1); 0 when sub is empty, step is not positive or sub does not occur.
double instring(std::string_view sub, std::string_view text, double step, double start);
// SUB(text, start, length): the part of text from position start (from 1; a negative
// start counts from the end) of at most length characters.
std::string_view substring(std::string_view text, double start, double length);
// LEFT(text, width): text without its leading blanks, padded with blanks or cut to
// width (the text's own length when no width is given), into `out`.
void leftInto(std::string& out, std::string_view text, std::size_t width);
// A count or position argument as a whole number, limited to a sane range.
long long wholeOf(double n);

}  // namespace expr::detail
