#pragma once
// Use names checked when the program compiles. The code names a control of a window
// whose layout is a constant table as `Use("?OK")`, with
//
//   using Use = ui::UseIn<layouts::counterparty_form::kControls>;
//
// and the compiler looks the name up in the table: a name that no control has stops the
// compilation at `noControlHasThisUseName`. Several tables ask for a name that each of
// them has (code that serves several layouts). A table is anything `hasUse(table, name)`
// finds by argument-dependent lookup: a window's controls (window_layout.h) or a
// report's bands (report/report_layout.h). The name matches as it is written in the
// table; at run time a window finds it in any case, as before.

#include <string_view>

namespace ui {

namespace detail {
// Declared, never defined, and not constexpr: reached only for an unknown name, where the
// compiler reports the call.
void noControlHasThisUseName();
}  // namespace detail

template <const auto&... Tables>
class UseIn {
 public:
  consteval UseIn(const char* use) : use_(use) {
    if (!(hasUse(Tables, use) && ...)) detail::noControlHasThisUseName();
  }
  constexpr operator const char*() const { return use_; }
  constexpr operator std::string_view() const { return use_; }

 private:
  const char* use_;
};

}  // namespace ui
