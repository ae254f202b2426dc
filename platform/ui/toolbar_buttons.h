#pragma once
// The thirteen standard toolbar buttons: record navigation and record actions. Their
// control numbers are fixed, the same in every window, so that the frame's toolbar
// can hand a button to the active window of another thread.

#include <array>
#include <string_view>

namespace ui::toolbar {

inline constexpr int Top = 10001;
inline constexpr int PageUp = 10002;
inline constexpr int Up = 10003;
inline constexpr int Locate = 10004;
inline constexpr int Down = 10005;
inline constexpr int PageDown = 10006;
inline constexpr int Bottom = 10007;
inline constexpr int Select = 10008;
inline constexpr int Insert = 10009;
inline constexpr int Change = 10010;
inline constexpr int Delete = 10011;
inline constexpr int History = 10012;
inline constexpr int Help = 10013;

struct Button {
  int number;
  std::string_view use;
};
inline constexpr std::array<Button, 13> buttons{{
    {Top, "?TOOLBAR:TOP"},
    {PageUp, "?TOOLBAR:PAGEUP"},
    {Up, "?TOOLBAR:UP"},
    {Locate, "?TOOLBAR:LOCATE"},
    {Down, "?TOOLBAR:DOWN"},
    {PageDown, "?TOOLBAR:PAGEDOWN"},
    {Bottom, "?TOOLBAR:BOTTOM"},
    {Select, "?TOOLBAR:SELECT"},
    {Insert, "?TOOLBAR:INSERT"},
    {Change, "?TOOLBAR:CHANGE"},
    {Delete, "?TOOLBAR:DELETE"},
    {History, "?TOOLBAR:HISTORY"},
    {Help, "?TOOLBAR:HELP"},
}};

constexpr bool isStandard(int control) { return control >= Top && control <= Help; }

// The fixed number of a standard button's use name (letters in any case); 0 for others.
int standardNumber(std::string_view use);

}  // namespace ui::toolbar
