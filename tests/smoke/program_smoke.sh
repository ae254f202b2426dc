#!/usr/bin/env bash
# The built program as a user starts it: on an X server of its own with a window manager
# (tests/support/x_session.sh), the register opened through the frame's menu by keys;
# a counterparty typed into its form and saved with Enter from the name, which presses
# the form's default button; a second one typed and cancelled with Enter on "Отменить",
# the question "Changes will be lost!" (owned by the frame, above it) answered "Нет"
# with Escape, then saved with Enter on "Сохранить"; the program left by its menu. The
# data file then holds both counterparties. Every step waits for what shows it done.
# Usage: program_smoke.sh PATH-TO-KESTROW. Exit 77 (skipped) only when Xvfb is absent.
set -uo pipefail

program=${1:?usage: program_smoke.sh PATH-TO-KESTROW}
# Letters of the keyboard map, so no key is remapped while the program reads keys.
first="Smoke Test Ltd"
second="Second Smoke Ltd"

# shellcheck source=../support/x_session.sh
source "${0%/*}/../support/x_session.sh" || exit 1
[ -x "$program" ] || fail "no program at $program"
program=$(realpath "$program")
x_session_start sqlite3
x_session_program "$program"
cd "$x_session_data" || fail "no data folder"

active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]; }
# The window found first may be replaced while the program starts under load: look again
# on every try.
activate() { x_session_frame_shown && xdotool windowactivate "$frame" 2>/dev/null; active; }
await 40 "the frame to become the active window" activate
x_session_alive

# The menu by keys: Alt to the menu bar, to its third menu, open it, its first item.
# The register opens its data files as it opens. A menu that was not yet ready for
# the keys is closed and chosen once more.
open_register() {
  xdotool key --delay 200 alt Right Right Down Return
  within 10 test -e KAGENT.DAT
}
if ! open_register; then
  x_session_alive
  xdotool key --delay 200 Escape Escape Escape
  open_register || fail "waited for the register to open its files (KAGENT.DAT)"
fi
x_session_alive

names() { sqlite3 KAGENT.DAT "SELECT NAME FROM records ORDER BY ID" 2>/dev/null | paste -sd "|"; }
stored() { [ "$(names)" = "$1" ]; }

# The keyboard is on the counterparty list: Insert calls the counterparty form, whose
# keyboard is on the name; Enter there presses the default button "Сохранить". The
# keys are typed at once: those the program is not yet ready for wait for it.
xdotool key Insert
xdotool type --delay 20 "$first"
xdotool key Return
within 20 stored "$first" || fail "waited 20 s for \"$first\" to be stored; the file holds \"$(names)\""
x_session_alive

# The second: Tab twice to "Отменить" and Enter; the question comes up.
xdotool key Insert
xdotool type --delay 20 "$second"
xdotool key Tab Tab Return
box=""
find_box() { box=$(x_window_named "Changes will be lost!"); }
await 20 "the question \"Changes will be lost!\"" find_box
box_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]; }
await 10 "the question to be the active window" box_active
xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$frame")" ||
  fail "the question is not owned by the frame: $(xprop -id "$box" WM_TRANSIENT_FOR)"
box_above_frame() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr -d ' ' | tr ',' '\n' | xargs -n1 printf '%d\n')
  [ "$(grep -n -x "$box" <<<"$order" | cut -d: -f1)" -gt "$(grep -n -x "$frame" <<<"$order" | cut -d: -f1)" ]
}
await 10 "the question to be stacked above the frame" box_above_frame
# "Нет" by Escape: the form stays, the keyboard back on the name; Tab to "Сохранить",
# Enter there saves.
xdotool key Escape
box_gone() { ! x_window_named "Changes will be lost!"; }
await 10 "the question to go" box_gone
xdotool key Tab Return
within 20 stored "$first|$second" ||
  fail "waited 20 s for \"$second\" to be stored too; the file holds \"$(names)\""
x_session_alive

# Leave the program: File, Exit.
xdotool key --delay 150 alt Down Up Return
ended() { ! kill -0 "$x_session_program_pid" 2>/dev/null; }
await 20 "the program to end on Выход" ended
wait "$x_session_program_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q "^\[BrowseForma_1\]" "$x_session_ini" || fail "the register's place was not stored at exit in $x_session_ini"
echo "smoke test passed: \"$first\" and \"$second\" stored, a question answered, program ended cleanly"
