#!/usr/bin/env bash
# The check of the commands (check_commands.sh) fails, naming the command, for each kind
# of fault it is there for: run on this project with one fault put in by the case (a
# package left out of install-deps' list, a line of the table changed, a new command
# called in a source of its own), it must end with status 1 and say what it expects.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# case: what | package left out | sed script for the table | new source: name | its text | expected
cases=(
  "a package install-deps does not name|wmctrl||||wmctrl comes from package wmctrl, which scripts/install-deps does not install"
  "a command of the table from another package||s/^xdotool .*/xdotool x11-utils/|||xdotool comes from package xdotool, not x11-utils"
  "a line of the table that nothing calls||\$a newtool newtool|||newtool stands in"
  "a new command in a script|||new_test.sh|#!/usr/bin/env bash\nset -e\nnewtool --version|newtool is called in $work/sources/new_test.sh:3"
  "a new command in C++|||new_test.cpp|QProcess p;\np.start(QStringLiteral(\"newtool\"), {});|newtool is called in $work/sources/new_test.cpp:2"
)

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r what left_out table_edit name text expected <<<"$row"
  rm -rf "$work/sources" && mkdir -p "$work/sources"
  "$root/scripts/install-deps" --list | grep -vx "${left_out:-^$}" >"$work/packages"
  sed "${table_edit:-p;d}" "$here/commands" >"$work/commands"
  [ -z "$name" ] || printf '%b\n' "$text" >"$work/sources/$name"
  output=$("$here/check_commands.sh" --packages "$work/packages" --table "$work/commands" "$root" "$work/sources")
  status=$?
  if [ "$status" -ne 1 ] || ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAILED: $what: status $status, and not \"$expected\" in:"
    sed 's/^/  /' <<<"$output"
    failed=1
  else
    echo "found: $what"
  fi
done
exit "$failed"
