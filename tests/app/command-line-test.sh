#!/usr/bin/env bash
# The real program's command line: --help and --version print and exit
# without a display, an unknown option is refused, "--" ends the options,
# and files whose names start with "-" or are not UTF-8 open in the window.
# Run on a private X display: tests/window/with-xvfb command-line-test.sh QUILLET
set -uo pipefail
. "$(dirname "$0")/program-script.sh"

out=$(env -u DISPLAY "$quillet" --version 2>&1); rc=$?
[ "$rc" = 0 ] && [ "$out" = "Quillet 2.6" ] || fail "--version gave rc=$rc \"$out\""
out=$(env -u DISPLAY "$quillet" --help 2>&1); rc=$?
[ "$rc" = 0 ] && [ "${out%%$'\n'*}" = "Usage: quillet [OPTION]... [--] [FILE]" ] || fail "--help gave rc=$rc \"$out\""
out=$(env -u DISPLAY "$quillet" -q 2>&1); rc=$?
[ "$rc" = 2 ] && [[ "$out" == *"unknown option -q"* ]] || fail "-q gave rc=$rc \"$out\""

# Each file in a window of its own, found by its title.
cd "$work"
opens() { # title, arguments...
  local title=$1 w name
  shift
  "$quillet" "$@" >>"$work/out.log" 2>&1 &
  pids+=($!)
  # Found by its process: a title that is not Latin-1 is not matched well by name.
  # Asked again until it is there: a search fails at once while another
  # window is going away.
  w=
  for _ in $(seq 225); do
    w=$(xdotool search --onlyvisible --pid "${pids[-1]}" 2>/dev/null | head -n1)
    [ -n "$w" ] && break
    sleep 0.2
  done
  [ -n "$w" ] || { fail "no window for $*"; return; }
  for _ in $(seq 50); do [ "$(xdotool getwindowname "$w")" = "$title - Quillet" ] && break; sleep 0.1; done
  name=$(xdotool getwindowname "$w")
  [ "$name" = "$title - Quillet" ] || fail "the window of $* is \"$name\""
  kill -9 "${pids[-1]}" 2>/dev/null
  wait "${pids[-1]}" 2>/dev/null
}
printf '<p>dash</p>' >-dash.html
printf '<p>help</p>' >./--help
printf '<p>odd</p>' >"$(printf 'bad\377\376.html')"
opens "-dash.html" -dash.html
opens "--help" -- --help
opens "$(printf 'bad\357\277\275\357\277\275.html')" "$(printf 'bad\377\376.html')"

if [ "$failures" -eq 0 ]; then echo "command line: passed"; exit 0; fi
cat "$work/out.log"
exit 1
