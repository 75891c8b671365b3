#!/usr/bin/env bash
# Takes the README's pictures of the main window again: a real page with its
# tags coloured and the side view on the page's folder, under a private
# Xvfb. Needs a build (./run or ./test once) and ImageMagick; --windows
# takes the Windows program's picture under Wine (needs build/windows, which
# ./test or tools/windows/zip makes).
#   tools/screenshot.sh [out.png]             (default docs/screenshot.png)
#   tools/screenshot.sh --windows [out.png]   (default docs/screenshot-windows.png)
#   tools/screenshot.sh --live-preview [out.png]
#                      the page beside its live preview, without the side view
#                      (default docs/screenshot-livepreview.png)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
windows=0
live=0
if [ "${1:-}" = --windows ]; then windows=1; shift; fi
if [ "${1:-}" = --live-preview ]; then live=1; shift; fi
width=1000 height=680 sideview=1
if [ "$live" = 1 ]; then width=1280 height=720 sideview=0; fi
if [ "$windows" = 1 ]; then
  out="${1:-$here/docs/screenshot-windows.png}"
  [ "$live" = 1 ] && out="${1:-$here/docs/screenshot-livepreview-windows.png}"
  quillet="$here/build/windows/Quillet.exe"
  tools="import convert"
else
  out="${1:-$here/docs/screenshot.png}"
  [ "$live" = 1 ] && out="${1:-$here/docs/screenshot-livepreview.png}"
  quillet="$here/build/Quillet"
  tools="Xvfb xdotool import convert"
fi
[ -f "$quillet" ] || { echo "screenshot: build $quillet first" >&2; exit 1; }
for tool in $tools; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing (xvfb, xdotool, imagemagick)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

export HOME="$work/home"
site="$HOME/Sites/harbour-street"
mkdir -p "$site/images"
cat >"$site/index.html" <<'HTML'
<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="windows-1252">
  <title>Harbour Street Bakery</title>
  <link rel="stylesheet" href="style.css">
</head>
<body bgcolor="#FFF8EE">
<h1>Harbour Street Bakery</h1>
<p>Fresh bread every morning from <b>six o'clock</b>, baked in the
stone oven our family has kept going since 1952.</p>
<img src="images/loaf.gif" width="120" height="80" alt="A country loaf">
<h2>This week</h2>
<ul>
  <li>Rye sourdough with caraway</li>
  <li>Cardamom buns, <i>Saturdays only</i></li>
  <li>Apple &amp; walnut tart</li>
</ul>
<table border="0" cellpadding="4">
  <tr><td>Monday&nbsp;to&nbsp;Friday</td><td>6:00 &ndash; 18:00</td></tr>
  <tr><td>Saturday</td><td>7:00 &ndash; 14:00</td></tr>
</table>
<p>Order a cake: <a href="mailto:orders@example.org">orders@example.org</a></p>
<!-- last updated by hand -->
</body>
</html>
HTML
printf 'body { font-family: Georgia, serif; }\nh1 { color: #7a3b10; }\n' >"$site/style.css"
printf '<html><body><h1>About us</h1></body></html>\n' >"$site/about.html"
printf '<html><body><h1>Contact</h1></body></html>\n' >"$site/contact.html"
convert -size 120x80 xc:'#d9a35b' "$site/images/loaf.gif"
convert -size 64x64 xc:'#7a3b10' "$site/logo.gif"

if [ "$windows" = 1 ]; then
  # The same settings in the Windows program's registry key, in a Wine
  # prefix of the picture's own.
  winpath() { echo "Z:$1" | tr / '\\'; }
  cat >"$work/settings.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Brightfold\\Quillet\\user]
"welcome"="0"
"colorize"="1"
"livepreview"="$live"

[HKEY_CURRENT_USER\\Software\\Brightfold\\Quillet\\window]
"left"="0"
"top"="0"
"width"="$width"
"height"="$height"
"sideview"="$sideview"
"splitterpos"="230"
REG
  run="$here/tools/windows/wine-run"
  "$run" --prefix "$work/prefix" --timeout 120 regedit /S "$(winpath "$work/settings.reg")"
  mkdir -p "$(dirname "$out")"
  "$run" --prefix "$work/prefix" --timeout 120 --screenshot "$out" --shot-after 12 \
    "$quillet" "$(winpath "$site/index.html")"
  convert "$out" -crop ${width}x${height}+0+0 +repage "$out"
  echo "$out"
  exit 0
fi

export XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state"
export XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME/quillet"
cat >"$XDG_CONFIG_HOME/quillet/HKEY_CURRENT_USER.reg" <<REG
[Software\\\\Brightfold\\\\Quillet\\\\user]
welcome=0
colorize=1
livepreview=$live
[Software\\\\Brightfold\\\\Quillet\\\\window]
left=0
top=0
width=$width
height=$height
sideview=$sideview
splitterpos=230
REG

# Xvfb picks a free display itself, so that runs beside other displays are safe.
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
sleep 0.5
"$quillet" "$site/index.html" >/dev/null 2>&1 &
w=$(timeout 20 xdotool search --sync --onlyvisible --name 'index\.html' | head -n1)
xdotool windowmove "$w" 0 0 windowsize "$w" $width $height
# The caret into the page's text, so the status bar shows a real position.
xdotool mousemove --window "$w" 600 300 click 1
sleep 1.5
# The live preview follows the caret and draws the page in its own process.
[ "$live" = 1 ] && sleep 2
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "$out"
