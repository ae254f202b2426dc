#!/usr/bin/env bash
# What a window manager (openbox) makes of the program's windows, read back from the
# X server as the manager sees them:
# - fresh starts without a [Main] section: the frame comes up maximized every time;
# - the period window "За период" is a window of its own that the frame owns
#   (WM_TRANSIENT_FOR), without a system menu, so without close, minimize and maximize
#   in its Motif hints, of a fixed size; the manager's close does not close it;
# - an INI file with far-off places: the frame no larger than the screen and the period
#   window wholly on it.
# Usage: window_manager_check.sh PATH-TO-KESTROW [FRESH-STARTS] (default 5).
# Exit 77 (skipped) only when Xvfb is absent.
set -uo pipefail

program=${1:?usage: window_manager_check.sh PATH-TO-KESTROW [FRESH-STARTS]}
starts=${2:-5}
frame_title="Таможенный союз. Telvarin"
period_title="За период"

fail() {
  echo "WINDOW MANAGER CHECK FAILED: $*" >&2
  exit 1
}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: check skipped"; exit 77; }
for tool in openbox xdotool xprop xwininfo wmctrl; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -x "$program" ] || fail "no program at $program"
program=$(realpath "$program")

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

await() {  # await SECONDS COMMAND...: until the command succeeds
  local until=$((SECONDS + $1)); shift
  while ! "$@" >/dev/null 2>&1; do
    ((SECONDS < until)) || return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
await 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
await 10 xprop -root _NET_SUPPORTING_WM_CHECK || fail "openbox did not start"

program_pid=""
window=""
# Starts the program in a fresh data and profile folder; the INI file's lines as given.
start() {
  rm -rf "$work/run"
  mkdir -p "$work/run/data" "$work/run/home" "$work/run/config/Kestrow"
  [ -n "${1:-}" ] && printf '%s\n' "$1" >"$work/run/config/Kestrow/Kestrow.INI"
  (cd "$work/run/data" && HOME="$work/run/home" XDG_CONFIG_HOME="$work/run/config" QT_QPA_PLATFORM=xcb \
    exec "$program" >/dev/null 2>&1) &
  program_pid=$!
  await 30 find "$frame_title" || fail "the frame did not show"
  sleep 1.5
}
stop() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
}
find() { window=$(xdotool search --name "^$1\$" | head -n1); [ -n "$window" ]; }
# The outer rectangle of $window, its manager's frame included: "x y width height".
outer() {
  local x y w h l r t b
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  read -r l r t b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
on_screen() {
  local x y w h
  read -r x y w h < <(outer)
  ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024))
}
open_period_window() {
  xdotool key --delay 200 alt Right Right Down Down Return
  await 10 find "$period_title"
}

# Fresh starts: the frame maximized.
for ((i = 1; i <= starts; i++)); do
  start
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]] || fail "start $i: the frame is not maximized ($state)"
  stop
done

# The period window's kind.
start
frame=$window
open_period_window || fail "the period window did not open"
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
sleep 1
find "$period_title" || fail "the manager's close closed the period window"
stop

# Far-off places in the INI file.
start "$(printf '[Main]\nMaximize=No\nMinimize=No\nXPos=0\nYPos=0\nWidth=100000\nHeight=100000\n[Rep_data]\nMaximize=No\nMinimize=No\nXPos=-99999\nYPos=99999')"
on_screen || fail "the frame stored 100000 wide is not within the screen: $(outer)"
open_period_window || fail "the period window did not open"
sleep 0.5
on_screen || fail "the period window stored far off is not wholly on the screen: $(outer)"
stop

echo "window manager check passed: $starts fresh starts maximized, the period window's kind, places on the screen"
