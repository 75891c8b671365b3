#!/usr/bin/env bash
# What the real program loads to show its window: not the live preview's web
# engine (its module and WebKitGTK come when the pane is shown) and no SVG
# reader (the side view draws its own tree buttons, GTK's are SVG pictures).
# The side view is shown on a folder with folders in it, so that the tree
# draws expanders. Then the live preview shown brings the module in.
# Run on a private X display: tests/window/with-xvfb loaded-at-start-test.sh QUILLET
set -uo pipefail
. "$(dirname "$0")/program-script.sh"

mkdir -p "$work/site/images/big" "$work/site/styles"
printf '<p>page</p>\n' >"$work/site/page.html"
printf '[Software\\\\Brightfold\\\\Quillet\\\\user]\nwelcome=0\ndir=%s\n[Software\\\\Brightfold\\\\Quillet\\\\window]\nsideview=1\n' \
  "$work/site" >"$XDG_CONFIG_HOME/quillet/HKEY_CURRENT_USER.reg"
"$quillet" "$work/site/page.html" >"$work/run.log" 2>&1 &
pids+=($!)
w=$(window 'page\.html') || fail "no window"
# Drawn and settled.
sleep 1.5
maps=$(cat "/proc/${pids[-1]}/maps")
for library in libquillet_webview libwebkit2gtk libjavascriptcoregtk librsvg; do
  grep -q "$library" <<<"$maps" && fail "$library is loaded at start"
done

# Ctrl+F9 shows the live preview: now the module comes, from beside the program.
xdotool windowfocus --sync "$w" key ctrl+F9
module=$(dirname "$(readlink -f "$quillet")")/libquillet_webview.so
for _ in $(seq 100); do
  grep -q "$module" "/proc/${pids[-1]}/maps" && break
  sleep 0.1
done
grep -q "$module" "/proc/${pids[-1]}/maps" || fail "showing the live preview did not load $module"

[ "$failures" -eq 0 ] && echo "loaded at start: passed"
[ "$failures" -eq 0 ]
