#pragma once
// Key codes of alert keys: the Windows virtual-key code in the low byte, plus 0x100
// for Shift, 0x200 for Ctrl and 0x400 for Alt. Mouse buttons are keys too, with the
// codes of the mouse virtual keys (and their own codes for double clicks).

#include <QMouseEvent>
#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace ui::key {

inline constexpr int Shift = 0x100;
inline constexpr int Ctrl = 0x200;
inline constexpr int Alt = 0x400;

inline constexpr int MouseLeft = 0x01;
inline constexpr int MouseRight = 0x02;
inline constexpr int MouseCenter = 0x04;
inline constexpr int MouseLeft2 = 0x05;  // double click
inline constexpr int MouseRight2 = 0x06;
inline constexpr int MouseCenter2 = 0x07;

inline constexpr int Backspace = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Enter = 0x0D;
inline constexpr int Esc = 0x1B;
inline constexpr int F1 = 0x70;
inline constexpr int F12 = 0x7B;
inline constexpr int CtrlH = Ctrl | 0x48;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int Left = 0x25;
inline constexpr int Right = 0x27;
inline constexpr int CtrlEnter = Ctrl | Enter;
inline constexpr int CtrlPageUp = Ctrl | 0x21;
inline constexpr int CtrlPageDown = Ctrl | 0x22;
inline constexpr int CtrlMouseLeft = Ctrl | MouseLeft;    // 0x201
inline constexpr int CtrlMouseRight = Ctrl | MouseRight;  // 0x202

// The code of a key press (0 for a key without one, such as a lone modifier).
int fromKeyEvent(const QKeyEvent& event);
// The code of a mouse press or double click, with its modifiers (0 for other buttons).
int fromMouseEvent(const QMouseEvent& event);

// Process-wide key aliases: a key pressed anywhere arrives as its alias (F1 as the
// help key while a help object is initialised).
void setAlias(int from, int to);
void removeAlias(int from);
int applyAlias(int code);

}  // namespace ui::key
