#!/usr/bin/env bash
# Runs the real program as a user would: types into a page, kills the program
# with SIGKILL, starts it again and answers the recovery question with real
# keys. Run on a private X display: tests/window/with-xvfb crash-recovery-test.sh QUILLET
set -uo pipefail
. "$(dirname "$0")/program-script.sh"

copies() { ls "$XDG_STATE_HOME/quillet/recovery/"*.qrc 2>/dev/null | wc -l; }
wait_copies() { # count, seconds
  for _ in $(seq $(($2 * 10))); do [ "$(copies)" -eq "$1" ] && return 0; sleep 0.1; done
  return 1
}
start() { "$quillet" "$@" >>"$work/out.log" 2>&1 & pids+=($!); last=$!; }
# The modes of the recovery folder and of what is in it, for the record.
modes() { # case name
  local f="$XDG_STATE_HOME/quillet/recovery"
  echo "modes after $1: $(stat -c '%a folder' "$f" 2>/dev/null)$(for x in "$f"/*; do [ -e "$x" ] && printf ', %s %s' "$(stat -c %a "$x")" "${x##*.}"; done)"
}
# Waits up to $2 seconds for a message box titled $1 and presses $3 in it.
box() {
  local b
  b=$(window "^$1\$" "$2") || return 1
  xdotool windowactivate --sync "$b" 2>/dev/null
  sleep 0.3
  xdotool key "$3"
}
gone() { # pid, seconds: waits for the process to end; its status in $status
  local i
  for i in $(seq $(($2 * 10))); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  wait "$1" 2>/dev/null; status=$?
  ! kill -0 "$1" 2>/dev/null
}
type_into() { # window, text
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool mousemove --window "$1" 200 200 click 1
  xdotool key ctrl+End
  xdotool type --delay 20 "$2"
}
answer() { # key for the recovery question
  local q
  q=$(window "Quillet" 15) || return 1
  # The question is the newest window named Quillet.
  q=$(xdotool search --onlyvisible --name '^Quillet$' | tail -n1)
  xdotool windowactivate --sync "$q" 2>/dev/null
  sleep 0.3
  xdotool key "$1"
}

page="$work/page.html"
printf '<p>start</p>\r\n' >"$page"

# 1. Type, wait for the copy, kill.
start "$page"; first=$last
w=$(window "page.html - Quillet") || { fail "the window did not come up"; cat "$work/out.log"; exit 1; }
type_into "$w" "typed before the crash"
wait_copies 1 20 || fail "no recovery copy was written"
# 2. A second Quillet started while the first runs is not offered its copy.
start; second=$last
w2=$(window "untitled.html - Quillet") || fail "the second window did not come up"
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Quillet$' 2>/dev/null)" ] || fail "the second Quillet was offered the first one's copy"
kill -9 "$second"; wait "$second" 2>/dev/null
kill -9 "$first"; wait "$first" 2>/dev/null
[ "$(copies)" -eq 1 ] || fail "the copy did not survive the crash"
modes "a crash"
# Another program rewrites the page while Quillet is not running.
printf '<p>the other program</p>\r\n' >"$page"

# 3. Later keeps the copy for the next start.
start; later=$last
answer alt+l || fail "no recovery question after the crash"
sleep 0.5
[ "$(copies)" -eq 1 ] || fail "Later did not keep the copy"
kill -9 "$later"; wait "$later" 2>/dev/null

# 4. Restore, save, compare.
start; restored=$last
answer Return || fail "no recovery question for Restore"
w=$(window "page.html - Quillet") || fail "the restored page did not open"
xdotool windowactivate --sync "$w" 2>/dev/null; xdotool key ctrl+s
# The restored text would replace the other program's version: Save asks.
if box Warning 10 alt+n; then
  sleep 0.5
  grep -q "the other program" "$page" || fail "No to the overwrite question still wrote the page"
  xdotool windowactivate --sync "$w" 2>/dev/null; xdotool key ctrl+s
  box Warning 10 alt+y || fail "the second save did not ask again"
else
  fail "Save wrote over the other program's version without asking"
fi
for _ in $(seq 50); do grep -q "typed before the crash" "$page" && break; sleep 0.1; done
expected=$(printf '<p>start</p>\r\ntyped before the crash')
[ "$(cat "$page")" = "$expected" ] || fail "the saved page is not what was typed: $(od -c "$page" | head)"
wait_copies 0 10 || fail "the copy was not deleted after the save"
kill -9 "$restored"; wait "$restored" 2>/dev/null

# 5. Discard deletes the copy.
start "$page"; first=$last
w=$(window "page.html - Quillet") || fail "the window did not come up again"
type_into "$w" " more"
wait_copies 1 20 || fail "no copy for the discard case"
kill -9 "$first"; wait "$first" 2>/dev/null
start; discard=$last
answer alt+d || fail "no recovery question for Discard"
wait_copies 0 10 || fail "Discard did not delete the copy"
kill -9 "$discard"; wait "$discard" 2>/dev/null

modes "a restore and a discard"

# 6. A document whose whole folder is deleted from outside is unsaved work:
# copied at once, without a key typed, and offered after a crash.
site="$work/site"
mkdir -p "$site"
printf '<p>only here</p>\r\n' >"$site/gone.html"
start "$site/gone.html"; first=$last
w=$(window "gone.html - Quillet") || fail "the window for gone.html did not come up"
start; other=$last
w2=$(window "untitled.html - Quillet") || fail "a second window did not come up"
rm -rf "$site"
# Coming back to the first window notices the deletion.
xdotool windowactivate --sync "$w2" 2>/dev/null; sleep 0.3
xdotool windowactivate --sync "$w" 2>/dev/null
box Information 10 Return || fail "the deletion was not told"
wait_copies 1 5 || fail "no copy of the deleted file's text"
grep -aq "only here" "$XDG_STATE_HOME/quillet/recovery/"*.qrc 2>/dev/null || fail "the copy lacks the deleted file's text"
kill -9 "$other" "$first"; wait "$other" "$first" 2>/dev/null
modes "a deleted folder and a crash"
start; again=$last
answer Return || fail "no recovery question for the deleted file"
window "gone.html - Quillet" 15 >/dev/null || fail "the deleted file's text was not restored"
kill -9 "$again"; wait "$again" 2>/dev/null
rm -f "$XDG_STATE_HOME/quillet/recovery/"*.qrc

# 7. Told to stop (a logout's SIGTERM, a closed terminal's SIGHUP, or both at
# once as a session's end sends them): what was typed a moment ago is copied
# at once, and the program ends by the signal (one of the two when both come).
for sig in TERM HUP TERM+HUP; do
  start "$page"; first=$last
  w=$(window "page.html - Quillet") || { fail "the window did not come up for SIG$sig"; continue; }
  type_into "$w" " just before SIG$sig"
  # Well within the two seconds the copy would otherwise wait for.
  if [ "$sig" = HUP ]; then
    xdotool key alt+g # a modal dialog open at the time
    window "Go to" 10 >/dev/null || true
  fi
  for one in ${sig//+/ }; do kill -"$one" "$first"; done
  gone "$first" 10 || fail "SIG$sig did not end Quillet"
  # Two signals pending at once are delivered lowest number first (HUP before
  # TERM) when the program has not run in between, so either may be the one
  # it ends by.
  ended=0
  for one in ${sig//+/ }; do [ "$status" -eq $((128 + $(kill -l "$one"))) ] && ended=1; done
  [ "$ended" -eq 1 ] || fail "SIG$sig: exit status $status"
  [ "$(copies)" -eq 1 ] && grep -aq "just before SIG$sig" "$XDG_STATE_HOME/quillet/recovery/"*.qrc ||
    fail "SIG$sig lost the text typed just before it"
  modes "SIG$sig"
  start; later=$last
  answer alt+d || fail "no recovery question after SIG$sig"
  wait_copies 0 10 || fail "Discard did not delete the copy after SIG$sig"
  kill -9 "$later"; wait "$later" 2>/dev/null
done
modes "the end"

if [ "$failures" -eq 0 ]; then echo "crash recovery: passed"; exit 0; fi
cat "$work/out.log"
exit 1
