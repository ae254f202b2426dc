# The commands that shell scripts call, as "FILE:LINE<TAB>COMMAND" lines, one for each
# simple command whose name is written out (a command named through a variable or a path,
# "$tool" or ./scripts/test, is the project's own or is listed where it is named).
#
# It reads the code as the shell does, far enough for that: quoted texts and comments
# are left out, except the commands inside $(…) within a double-quoted text; arithmetic
# and ${…} are left out; the code is cut into simple commands at ; | & ( ) { } and new
# lines. Of each simple command, the variable assignments and redirections in front are
# skipped, and so are the commands that run the rest of their line as a command (the
# wrappers below, with how many arguments they take before it).

BEGIN {
  split("timeout:1 xargs:0 exec:0 command:0 nice:0 env:0 sudo:0 within:1 await:2", list, " ")
  for (i in list) {
    split(list[i], pair, ":")
    wrapped[pair[1]] = pair[2]
  }
  split("if then else elif fi do done while until ! time coproc", list, " ")
  for (i in list) leading[list[i]] = 1
  split("for case select function in esac [[", list, " ")
  for (i in list) notCommand[list[i]] = 1
}

FNR == 1 { depth = 0; stack[0] = "code"; segment = ""; start = 1 }

# Ends the simple command gathered so far and reports its command.
function cut(   words, n, i, w, skip) {
  n = split(segment, words, /[ \t]+/)
  segment = ""
  i = 1
  while (i <= n && words[i] == "") i++
  for (; i <= n; i++) {
    w = words[i]
    if (w == "") continue
    if (w ~ /^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=/) continue                    # an assignment
    if (w ~ /^[0-9]*(>|>>|<|<<<|&>)$/) { i++; continue }                           # a redirection and its target
    if (w ~ /^[0-9]*[<>]/) continue                                                  # a redirection with its target
    if (w in leading) continue
    if (w in notCommand) return
    if (w in wrapped) {
      print FILENAME ":" start "\t" w
      skip = wrapped[w]
      while (i + 1 <= n && words[i + 1] ~ /^-/) i++
      i += skip
      continue
    }
    if (w ~ /^[A-Za-z_][A-Za-z0-9_.+-]*$/) print FILENAME ":" start "\t" w
    return
  }
}

function push(context) { stack[++depth] = context }
function pop() { if (depth > 0) depth-- }

{
  line = $0
  continued = 0
  if (stack[depth] == "code" && segment == "") start = FNR
  for (p = 1; p <= length(line); p++) {
    c = substr(line, p, 1)
    rest = substr(line, p)
    context = stack[depth]
    if (context == "single") {
      if (c == "'") pop()
      continue
    }
    if (context == "arithmetic" || context == "parameter") {
      if (c == "(" || c == "{") nesting[depth]++
      else if ((c == ")" || c == "}") && --nesting[depth] == 0) pop()
      continue
    }
    if (c == "\\") {
      if (p == length(line)) continued = 1
      p++
      continue
    }
    if (substr(rest, 1, 3) == "$((" || (context == "code" && substr(rest, 1, 2) == "((")) {
      push("arithmetic"); nesting[depth] = 2; p += (c == "$") ? 2 : 1
      continue
    }
    if (substr(rest, 1, 2) == "${") { push("parameter"); nesting[depth] = 1; p++; continue }
    if (substr(rest, 1, 2) == "$(" || (context == "code" && rest ~ /^[<>]\(/)) {
      cut(); push("code"); start = FNR; p++
      continue
    }
    if (context == "double") {
      if (c == "\"") pop()
      else if (c == "`") { cut(); start = FNR }
      continue
    }
    # Code.
    if (c == "#" && (p == 1 || substr(line, p - 1, 1) ~ /[ \t;|&(]/)) break
    if (c == "'") { push("single"); segment = segment " %q "; continue }
    if (c == "\"") { push("double"); segment = segment " %q "; continue }
    if (c == "(" && segment ~ /=$/) { push("parameter"); nesting[depth] = 1; continue }  # an array
    if (rest ~ /^\{[A-Za-z_][A-Za-z0-9_]*\}[<>]/) {                                  # {fd}> : a redirection
      p += index(rest, "}") - 1; segment = segment "_fd_"
      continue
    }
    if (c == ")" && depth == 0) { segment = ""; continue }                          # a pattern of a case
    if (c == "(" || c == ")" || c == "{" || c == "}" || c == ";" || c == "|" || c == "`" ||
        (c == "&" && substr(line, p - 1, 1) != ">" && substr(rest, 2, 1) != ">")) {
      cut(); start = FNR
      if (c == "(") push("code")
      else if (c == ")" && depth > 0) pop()
      continue
    }
    segment = segment c
  }
  if (stack[depth] == "code" && !continued) { cut(); start = FNR + 1 }
  else if (stack[depth] != "single" && stack[depth] != "double") segment = segment " "
}
