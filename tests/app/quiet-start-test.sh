#!/usr/bin/env bash
# The real program starts, opens Options and closes it without a complaint
# from the window toolkit on stderr: no GTK critical, no GTK warning about an
# allocation, no report from the drawing library (pixman), which is what a
# window laid out at a placeholder or negative size gives. Run under a window
# manager and, with --no-window-manager, without one (the program shows its
# first window differently in each case):
#   tests/window/with-xvfb quiet-start-test.sh QUILLET [--no-window-manager]
set -uo pipefail
[ "${2:-}" = --no-window-manager ] && no_window_manager=1
. "$(dirname "$0")/program-script.sh"

page="$work/page.html"
printf '<p>start\n' >"$page"
"$quillet" "$page" >"$work/out.log" 2>&1 &
pids+=($!)
w=$(window "page.html - Quillet") || { fail "the window did not come up"; cat "$work/out.log"; exit 1; }
# Without a window manager keys go to the window under the pointer.
xdotool mousemove --window "$w" 300 200
xdotool windowactivate --sync "$w" 2>/dev/null
sleep 1
xdotool key alt+t
sleep 0.3
xdotool key o
if o=$(window "^Quillet Options\$" 30); then
  sleep 1
  xdotool mousemove --window "$o" 20 20
  xdotool windowactivate --sync "$o" 2>/dev/null
  xdotool key Escape
  for _ in $(seq 50); do [ -z "$(xdotool search --onlyvisible --name '^Quillet Options$' 2>/dev/null)" ] && break; sleep 0.1; done
  [ -z "$(xdotool search --onlyvisible --name '^Quillet Options$' 2>/dev/null)" ] || fail "Options did not close"
else
  fail "Options did not open"
fi
sleep 1
complaints=$(grep -E 'Gtk-CRITICAL|Gtk-WARNING.*allocat|pixman' "$work/out.log")
[ -z "$complaints" ] || fail "the toolkit complained on stderr:"$'\n'"$complaints"
if [ "$failures" -eq 0 ]; then echo "quiet start${no_window_manager:+ without a window manager}: passed"; exit 0; fi
exit 1
