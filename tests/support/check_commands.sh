#!/usr/bin/env bash
# Checks that scripts/install-deps installs every external command that the tests, the
# scripts and the program run:
# - every command called in the sources (shell scripts through shell_commands.awk, C++
#   through the commands it hands to a process) stands in the table of commands
#   (tests/support/commands), unless an essential package gives it;
# - each command of the table comes from the package the table names (dpkg -S), and
#   that package is one install-deps names or one they depend on (Depends and
#   Pre-Depends, over and over), or an essential one;
# - every line of the table is a command something calls.
# It needs no root and changes nothing. Every fault is listed; the status is 1 if any.
#
# Usage: check_commands.sh [--packages FILE] [--table FILE] [FOLDER...]
#   --packages FILE  the packages to check against, one a line ("-": standard input);
#                    by default what scripts/install-deps --list prints
#   --table FILE     the table of commands; by default tests/support/commands
#   FOLDER...        where the sources are; by default the whole project but its builds
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
table=$here/commands
packages=""
while [ $# -gt 0 ]; do
  case "$1" in
    --packages) packages=$(cat "$2"); shift 2 ;;
    --table) table=$2; shift 2 ;;
    *) break ;;
  esac
done
[ -n "$packages" ] || packages=$("$root/scripts/install-deps" --list)
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=("$root")
faults=0
fault() {
  echo "FAULT: $*"
  faults=$((faults + 1))
}

# The sources: shell scripts by their first line or name, and C++.
sources() {
  find "${folders[@]}" \( -name ".git" -o -name "build*" -o -name ".cache" \) -prune -o -type f \( "$@" \) -print
}
mapfile -t scripts < <(sources -name "*.sh" -o -perm -u+x | while read -r f; do
  head -c 64 "$f" | head -n 1 | grep -q '^#!.*\bbash\|^#!/bin/sh' && echo "$f"
done)
# "FILE:LINE<TAB>COMMAND" for each command called.
called=$(
  { [ ${#scripts[@]} -eq 0 ] || awk -f "$here/shell_commands.awk" "${scripts[@]}"; }
  sources -name "*.cpp" -o -name "*.h" | xargs -r grep -HnoE \
    '(runCommand|\.start|QProcess::execute|QProcess::startDetached)\((QStringLiteral\()?"[^"]+"' |
    sed -E 's/^([^:]+:[0-9]+):.*"([^"]+)"$/\1\t\2/'
)
# The shell's own words, and the functions the scripts define, are no commands.
shells_own=$(compgen -b; compgen -k)
functions=$( ([ ${#scripts[@]} -eq 0 ] || grep -hoE '^[[:space:]]*(function[[:space:]]+)?[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(\)' "${scripts[@]}") |
  sed -E 's/^[[:space:]]*(function[[:space:]]+)?//; s/[[:space:]]*\(\)$//')
mapfile -t commands < <(cut -f2 <<<"$called" | sort -u | grep -vxF -f <(printf '%s\n' $shells_own $functions))

# The table: command -> package.
declare -A listed
while read -r command package _; do
  [ -n "$command" ] && [ "${command:0:1}" != "#" ] && listed[$command]=$package
done <"$table"

# Installed packages: which are essential, and the closure of the ones to check.
# dpkg-query gives each installed package with what it provides and depends on; a
# dependency is met by any installed package of its alternatives, or one that provides it.
closure=$(dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
  awk -F'\t' -v wanted="$packages" '
    function bare(name) { sub(/^[ \t]+/, "", name); sub(/[ \t(].*$/, "", name); sub(/:.*$/, "", name); return name }
    $1 ~ /^ii/ {
      installed[$2] = 1; depends[$2] = $6
      if ($3 == "yes" || $4 == "required") print "essential\t" $2
      n = split($5, provided, ",")
      for (i = 1; i <= n; i++) providers[bare(provided[i])] = providers[bare(provided[i])] " " $2
    }
    function take(name,   i, n, list) {
      if (name in installed && !(name in seen)) { seen[name] = 1; queue[++last] = name }
      n = split(providers[name], list, " ")
      for (i = 1; i <= n; i++) if (!(list[i] in seen)) { seen[list[i]] = 1; queue[++last] = list[i] }
    }
    END {
      n = split(wanted, names, "\n")
      for (i = 1; i <= n; i++) {
        if (names[i] == "") continue
        if (names[i] in installed) take(names[i]); else print "missing\t" names[i]
      }
      for (first = 1; first <= last; first++) {
        print "covered\t" queue[first]
        d = split(depends[queue[first]], deps, ",")
        for (j = 1; j <= d; j++) {
          a = split(deps[j], alternatives, "|")
          for (k = 1; k <= a; k++) if (bare(alternatives[k]) != "") take(bare(alternatives[k]))
        }
      }
    }')
while IFS=$'\t' read -r _ package; do
  fault "$package, which scripts/install-deps installs, is not installed: run scripts/install-deps"
done < <(grep '^missing' <<<"$closure")
declare -A covered essential
while IFS=$'\t' read -r kind package; do
  case $kind in
    covered) covered[$package]=1 ;;
    essential) essential[$package]=1 ;;
  esac
done <<<"$closure"

# The package each installed command comes from, by its path and, for a link such as
# an alternative, by the file it leads to; /bin and /usr/bin are one folder.
declare -A path_of from
paths=()
for command in "${commands[@]}" "${!listed[@]}"; do
  path=$(type -P "$command" || true)
  [ -n "$path" ] || continue
  path_of[$command]=$path
  for p in "$path" "$(realpath "$path")"; do paths+=("$p" "${p/#\/usr\/bin\//\/bin\/}" "${p/#\/usr\/sbin\//\/sbin\/}"); done
done
while IFS= read -r line; do
  owner=${line%%: *}
  owner=${owner%%[,:]*}
  file=${line#*: }
  from[$file]=$owner
  from[/usr$file]=$owner
done < <( ((${#paths[@]})) && dpkg -S "${paths[@]}" 2>/dev/null | grep -v "^diversion")
package_of() {
  local path=${path_of[$1]:-} p
  [ -n "$path" ] || return 0
  for p in "$path" "$(realpath "$path")"; do
    [ -n "${from[$p]:-}" ] && { echo "${from[$p]}"; return 0; }
  done
}

# Each command called: listed, or from an essential package.
where_called() { grep -P "\t\Q$1\E\$" <<<"$called" | cut -f1 | paste -sd ' '; }
for command in "${commands[@]}"; do
  [ -n "${listed[$command]+x}" ] && continue
  package=$(package_of "$command")
  [ -n "$package" ] && [ -n "${essential[$package]:-}" ] && continue
  if [ -n "$package" ]; then
    fault "$command (package $package) is called in $(where_called "$command") but is not in $table"
  else
    fault "$command is called in $(where_called "$command") but is neither installed here nor in $table"
  fi
done

# Each command listed: called, from the package named, which install-deps installs.
for command in $(printf '%s\n' "${!listed[@]}" | sort); do
  listed_package=${listed[$command]}
  grep -qP "\t\Q$command\E\$" <<<"$called" || fault "$command stands in $table, but nothing calls it"
  [ "$listed_package" = "-" ] && continue
  package=$(package_of "$command")
  if [ -n "$package" ] && [ "$package" != "$listed_package" ]; then
    fault "$command comes from package $package, not $listed_package as $table says"
  fi
  [ -n "${covered[$listed_package]:-}${essential[$listed_package]:-}" ] ||
    fault "$command comes from package $listed_package, which scripts/install-deps does not install (add $listed_package to it)"
done

if ((faults)); then
  echo "$faults fault(s): every command the tests, the scripts and the program run must come from a package that scripts/install-deps installs, and stand in $table"
  exit 1
fi
echo "every command called (${#commands[@]}) comes from a package that scripts/install-deps installs"
