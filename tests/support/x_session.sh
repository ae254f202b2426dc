#!/usr/bin/env bash
# An X session of its own for the tests that need a real window manager: Xvfb on a free
# display, openbox on it, and a home, settings and runtime folder of the session's own,
# all taken down when the script ends. Every such test stands on it: the desktop tests
# run in it, the smoke test and the window manager check source it.
#
#   x_session.sh COMMAND...   runs COMMAND in a session (QT_QPA_PLATFORM=xcb), with its
#                             exit status; the desktop tests run so, and set the
#                             keyboard's layout with setxkbmap
#   source x_session.sh       gives a test script x_session_start, the program's start
#                             and end (x_session_program, x_session_end_program),
#                             x_window_named, await, within, need and fail
#
# Exit status 77 (skipped) only when Xvfb is not installed; any other missing command
# fails, naming its package.

x_session_pids=()
x_session_work=""
x_session_log=""
x_session_program_pid=""
x_session_programs=0
frame_title="Таможенный союз. Telvarin"
# Where fail writes, also from a command whose output a wait discards.
exec {x_session_stderr}>&2

# fail MESSAGE: ends the test, saying why, with the log of the program under test if any.
fail() {
  echo "FAILED: $*" >&"$x_session_stderr"
  if [ -n "$x_session_log" ] && [ -s "$x_session_log" ]; then sed "s/^/  program: /" "$x_session_log" >&"$x_session_stderr"; fi
  exit 1
}

# within SECONDS COMMAND...: runs COMMAND until it succeeds; false when SECONDS pass first.
within() {
  local until=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < until)) || return 1
    sleep 0.1
  done
}

# await SECONDS WHAT COMMAND...: as within, but fails, naming WHAT it waited for, when
# SECONDS pass first.
await() {
  local limit=$1 what=$2
  shift 2
  within "$limit" "$@" || fail "waited ${limit} s for $what"
}

x_session_stop() {
  local pid
  x_session_end_program
  for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${x_session_pids[@]}"; do wait "$pid" 2>/dev/null; done
  [ -n "$x_session_work" ] && rm -rf "$x_session_work"
}

x_session_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# need COMMAND...: fails when a COMMAND is not installed, naming the package that
# scripts/install-deps installs it from, as the table of commands beside this script
# gives it; a COMMAND the table lacks fails too.
x_session_commands="$(dirname "${BASH_SOURCE[0]}")/commands"
need() {
  local command package
  for command; do
    package=$(awk -v command="$command" '$1 == command { print $2 }' "$x_session_commands")
    [ -n "$package" ] || fail "$command is not in $x_session_commands: list it there with its package"
    command -v "$command" >/dev/null || fail "$command is not installed: scripts/install-deps installs it (package $package)"
  done
}

# x_session_start [COMMAND...]: starts the session in a new temporary folder
# ($x_session_work) and exports DISPLAY, HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR for
# it, and KESTROW_IN_X_SESSION, which tells a test program it runs inside one. The
# COMMANDs are what the caller runs beside openbox, xdotool and xprop (need).
x_session_start() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  need openbox xdotool xprop "$@"
  x_session_work=$(mktemp -d)
  trap x_session_stop EXIT
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$x_session_work/display" 2>"$x_session_work/xvfb.log" &
  x_session_pids+=($!)
  await 10 "Xvfb to take a display ($(cat "$x_session_work/xvfb.log" 2>/dev/null))" test -s "$x_session_work/display"
  export DISPLAY=":$(head -n1 "$x_session_work/display")"
  export HOME="$x_session_work/home" XDG_CONFIG_HOME="$x_session_work/config" XDG_RUNTIME_DIR="$x_session_work/runtime"
  export KESTROW_IN_X_SESSION=1
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  openbox >"$x_session_work/openbox.log" 2>&1 &
  x_session_pids+=($!)
  await 10 "openbox to manage the screen" x_session_wm_ready
}

# x_window_named TITLE: prints the id of a window titled exactly TITLE; false when none.
x_window_named() {
  local id
  id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$id" ] && echo "$id"
}

# x_session_alive: fails when the program under test has ended.
x_session_alive() {
  kill -0 "$x_session_program_pid" 2>/dev/null || fail "the program ended: $(tail -n 5 "$x_session_log")"
}

x_session_frame_shown() {
  x_session_alive
  frame=$(x_window_named "$frame_title")
}

# x_session_program PROGRAM [INI-TEXT]: starts PROGRAM as a user starts it, in a fresh
# data folder ($x_session_data, its current directory) with a profile of its own whose
# Kestrow.INI ($x_session_ini) holds INI-TEXT when given; waits for its frame ($frame).
x_session_program() {
  local program=$1 run="$x_session_work/program.$((++x_session_programs))"
  x_session_data="$run/data"
  x_session_ini="$run/config/Kestrow/Kestrow.INI"
  x_session_log="$run/program.log"
  mkdir -p "$x_session_data" "$run/home" "${x_session_ini%/*}"
  [ -n "${2:-}" ] && printf '%s\n' "$2" >"$x_session_ini"
  (cd "$x_session_data" && HOME="$run/home" XDG_CONFIG_HOME="$run/config" QT_QPA_PLATFORM=xcb \
    exec "$program" >"$x_session_log" 2>&1) &
  x_session_program_pid=$!
  frame=""
  await 60 "the frame to show on $DISPLAY" x_session_frame_shown
}

# x_session_end_program: ends the program under test, if one runs.
x_session_end_program() {
  [ -n "$x_session_program_pid" ] || return 0
  kill "$x_session_program_pid" 2>/dev/null
  wait "$x_session_program_pid" 2>/dev/null
  x_session_program_pid=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  [ $# -gt 0 ] || { echo "usage: x_session.sh COMMAND..." >&2; exit 2; }
  x_session_start setxkbmap
  QT_QPA_PLATFORM=xcb "$@"
  exit $?
fi
