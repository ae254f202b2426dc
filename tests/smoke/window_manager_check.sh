#!/usr/bin/env bash
# What a window manager (openbox) makes of the program's windows, read back from the
# X server as the manager sees them, in an X session of the check's own
# (tests/support/x_session.sh):
# - fresh starts without a [Main] section: the frame comes up maximized every time;
# - the period window "За период" is a window of its own that the frame owns
#   (WM_TRANSIENT_FOR), without a system menu, so without close, minimize and maximize
#   in its Motif hints, of a fixed size; the manager's close does not close it;
# - an INI file with far-off places: the frame no larger than the screen and the period
#   window wholly on it.
# The manager sets its properties a moment after it has acted: every check waits for
# what it looks for.
# Usage: window_manager_check.sh PATH-TO-KESTROW [FRESH-STARTS] (default 5).
# Exit 77 (skipped) only when Xvfb is absent.
set -uo pipefail

program=${1:?usage: window_manager_check.sh PATH-TO-KESTROW [FRESH-STARTS]}
starts=${2:-5}
period_title="За период"

# shellcheck source=../support/x_session.sh
source "${0%/*}/../support/x_session.sh" || exit 1
[ -x "$program" ] || fail "no program at $program"
program=$(realpath "$program")
x_session_start xwininfo wmctrl

window=""
find_window() { window=$(x_window_named "$1"); }
# A window is mapped once its program has set its properties.
shown() { find_window "$1" && xwininfo -id "$window" | grep -q IsViewable; }
# The outer rectangle of $window, its manager's frame included: "x y width height".
outer() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
  read -r l r t b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | sed 's/,//g')
  [ -n "$b" ] || return 1
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
on_screen() {
  local x y w h
  read -r x y w h < <(outer) || return 1
  ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024))
}
maximized() {
  local state
  state=$(xprop -id "$frame" _NET_WM_STATE)
  [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]
}
open_period_window() {
  xdotool key --delay 200 alt Right Right Down Down Return
  within 10 shown "$period_title" || fail "the period window did not open"
}

# Fresh starts: the frame maximized.
for ((i = 1; i <= starts; i++)); do
  x_session_program "$program"
  within 10 maximized || fail "start $i: the frame is not maximized ($(xprop -id "$frame" _NET_WM_STATE))"
  x_session_end_program
done

# The period window's kind.
x_session_program "$program"
open_period_window
[[ $(xprop -id "$window" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$frame")"* ]] || fail "the frame does not own the period window"
read -r flags functions _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
((flags & 1)) || fail "the period window gives the manager no functions"
((functions & (0x8 | 0x10 | 0x20))) && fail "the period window offers minimize, maximize or close ($functions)"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*minimum size: //p' <<<"$hints")
maximum=$(sed -n 's/.*maximum size: //p' <<<"$hints")
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] || fail "the period window is not of fixed size ($hints)"
wmctrl -c "$period_title"
xdotool key --window "$window" alt+F4
period_gone() { ! find_window "$period_title"; }
within 1 period_gone && fail "the manager's close closed the period window"
x_session_end_program

# Far-off places in the INI file.
x_session_program "$program" "$(printf '[Main]\nMaximize=No\nMinimize=No\nXPos=0\nYPos=0\nWidth=100000\nHeight=100000\n[Rep_data]\nMaximize=No\nMinimize=No\nXPos=-99999\nYPos=99999')"
window=$frame
within 10 on_screen || fail "the frame stored 100000 wide is not within the screen: $(outer)"
open_period_window
within 10 on_screen || fail "the period window stored far off is not wholly on the screen: $(outer)"

echo "window manager check passed: $starts fresh starts maximized, the period window's kind, places on the screen"
