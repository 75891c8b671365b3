#!/usr/bin/env bash
# Kills the real program with SIGKILL in the middle of saving a 50 MB page and
# looks at what that leaves in the page's folder: the page whole (its old or
# its new contents) and nothing else. Before that, a save removes what an
# ended save left there. Prints the folder for the record.
# Run on a private X display: tests/window/with-xvfb interrupted-save-test.sh QUILLET
set -uo pipefail
. "$(dirname "$0")/program-script.sh"
listing() { (cd "$site" && ls -la --time-style=+ . | tail -n +2 | awk '{print $1, $5, $NF}' | grep -v ' \.\.\?$'); }

site="$work/site"
mkdir -p "$site"
page="$site/big.html"
yes '<p>0123456789 abcdefghij klmnopqrstuvwxyz ABCDEFGHIJ KLMNOPQRST</p>' | head -c 52428800 >"$page"
cp "$page" "$work/old"

"$quillet" "$page" >>"$work/out.log" 2>&1 & pids+=($!); q=$!
w=$(window "big.html - Quillet" 60) || { fail "the window did not come up"; cat "$work/out.log"; exit 1; }
xdotool windowactivate --sync "$w" 2>/dev/null || xdotool mousemove --window "$w" 200 200 click 1
sleep 1

# 1. What an ended save left (a part of a page, named as this program names
# its temporary files, of a process that no longer runs) goes with the next
# save into the folder; a file that only looks alike stays.
sh -c 'exit 0' & dead=$!; wait "$dead"
head -c 16777216 "$page" >"$site/.big.html.save-$dead-0"
printf 'mine' >"$site/big.html.save-$dead-0"
xdotool key ctrl+Home; xdotool type "a"; xdotool key ctrl+s
for _ in $(seq 300); do [ "$(head -c 1 "$page")" = a ] && break; sleep 0.1; done
[ "$(head -c 1 "$page")" = a ] || fail "the first save did not write the page"
sleep 0.5
[ -e "$site/.big.html.save-$dead-0" ] && fail "the ended save's temporary file is still there"
[ -e "$site/big.html.save-$dead-0" ] || fail "a file that is not a temporary file was removed"
rm -f "$site/big.html.save-$dead-0"
cp "$page" "$work/old"

# 2. SIGKILL while the page is being written.
[ -z "$(ls -l "/proc/$q/fd" 2>/dev/null | grep -F "$site/")" ] || fail "a file in the folder is open before the save"
xdotool key ctrl+Home; xdotool type "b"; xdotool key ctrl+s
caught=""
for _ in $(seq 20000); do
  open=$(ls -l "/proc/$q/fd" 2>/dev/null | grep -F "$site/" | sed 's/.*-> //')
  if [ -n "$open" ]; then kill -9 "$q"; caught="$open"; break; fi
done
wait "$q" 2>/dev/null
if [ -z "$caught" ]; then
  fail "the save was not caught in the middle"
else
  echo "killed while writing: $caught"
fi
echo "left in the folder after a SIGKILL in the middle of a 50 MB save:"
listing | sed 's/^/  /'
[ "$(cd "$site" && ls -A)" = big.html ] || fail "more than the page is left: $(cd "$site" && ls -A | tr '\n' ' ')"
if cmp -s "$page" "$work/old"; then
  echo "the page holds its old contents, whole"
elif [ "$(head -c 1 "$page")" = b ] && [ "$(stat -c %s "$page")" -eq $(($(stat -c %s "$work/old") + 1)) ]; then
  echo "the page holds its new contents, whole"
else
  fail "the page is neither its old nor its new contents"
fi

if [ "$failures" -eq 0 ]; then echo "interrupted save: passed"; exit 0; fi
cat "$work/out.log"
exit 1
