#!/usr/bin/env bash
# The built program as a user starts it: on an X server of its own with a window
# manager, the register opened through the frame's menu by keys, a counterparty typed
# into its form, the program left; the data file then holds the counterparty.
# Usage: program_smoke.sh PATH-TO-KESTROW. Exit 77 (skipped) only when Xvfb is absent.
set -uo pipefail

program=${1:?usage: program_smoke.sh PATH-TO-KESTROW}
# Letters of the keyboard map, so no key is remapped while the program reads keys.
name="Smoke Test Ltd"

fail() {
  echo "SMOKE FAILED: $*" >&2
  [ -n "${work:-}" ] && [ -s "$work/program.log" ] && sed "s/^/  program: /" "$work/program.log" >&2
  exit 1
}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: smoke test skipped"; exit 77; }
for tool in openbox xdotool sqlite3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 seconds for the command that follows to succeed.
await() {
  local limit=$1; shift
  local until=$((SECONDS + limit))
  while ! "$@" >/dev/null 2>&1; do
    ((SECONDS < until)) || return 1
    sleep 0.2
  done
}

# An X server on a free display (it writes the display number it took).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/data"
chmod 700 "$XDG_RUNTIME_DIR"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

cd "$work/data" || fail "no data folder"
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
alive() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(tail -n 5 "$work/program.log")"; }

frame=""
find_frame() { frame=$(xdotool search --name "^Таможенный союз. Telvarin$" | head -n1); [ -n "$frame" ]; }
await 60 find_frame || fail "the frame did not show on $DISPLAY; windows: $(xdotool search --name . getwindowname %@ 2>&1 | head -n 5 | tr "\n" ";")"
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]; }
# The window found first may be replaced while the program starts under load: look again
# on every try.
activate() { find_frame && xdotool windowactivate "$frame" 2>/dev/null; active; }
await 40 activate || fail "the frame did not become the active window"
sleep 1
alive

# The menu by keys: Alt to the menu bar, to its third menu, open it, its first item.
# The register opens its data files as it opens. A menu that was not yet ready for
# the keys is closed and chosen once more.
open_register() {
  xdotool key --delay 200 alt Right Right Down Return
  await 10 test -e KAGENT.DAT
}
if ! open_register; then
  alive
  xdotool key --delay 200 Escape Escape Escape
  open_register || fail "the register did not open (no KAGENT.DAT)"
fi
sleep 2
alive

# The focus is on the counterparty list: Insert calls the counterparty form, whose
# focus is on the name; Enter presses its save button.
xdotool key Insert
sleep 2
alive
xdotool type --delay 80 "$name"
xdotool key Return
stored() { [ "$(sqlite3 KAGENT.DAT "SELECT NAME FROM records" 2>/dev/null)" = "$name" ]; }
await 20 stored || fail "the counterparty was not stored: $(sqlite3 KAGENT.DAT 'SELECT ID, NAME FROM records' 2>&1)"
alive

# Leave the program: File, Exit.
xdotool key --delay 150 alt Down Up Return
await 20 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end on Выход"
wait "$program_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
ini="$XDG_CONFIG_HOME/Kestrow/Kestrow.INI"
grep -q "^\[BrowseForma_1\]" "$ini" || fail "the register's place was not stored at exit in $ini"
echo "smoke test passed: \"$name\" stored, program ended cleanly"
