#!/usr/bin/env bash
# Renders every tool bar picture in resources/icons at 16 and 32 pixels (and
# the 16-pixel one enlarged four times, pixel for pixel) into one contact
# sheet, to check the drawings by eye: tools/icon-sheet.sh [out.png]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$here/build/icon-sheet.png}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for tool in rsvg-convert montage convert; do
  command -v "$tool" >/dev/null || { echo "icon-sheet: $tool is missing (librsvg2-bin, imagemagick)" >&2; exit 1; }
done
tiles=()
for svg in "$here"/resources/icons/btn*.svg "$here"/resources/icons/SpeedButton*.svg; do
  name="$(basename "$svg" .svg)"
  rsvg-convert -w 16 -h 16 "$svg" -o "$work/$name-16.png"
  rsvg-convert -w 32 -h 32 "$svg" -o "$work/$name-32.png"
  convert "$work/$name-16.png" -filter point -resize 400% "$work/$name-x4.png"
  # One tile: the 16 px picture, the 32 px one and the enlarged 16 px one on a
  # light tool bar grey, side by side.
  convert -background '#ececec' "$work/$name-16.png" "$work/$name-32.png" "$work/$name-x4.png" \
          -gravity east -splice 8x0 -gravity center +append -alpha remove -alpha off "$work/$name-tile.png"
  tiles+=(-label "$name" "$work/$name-tile.png")
done
montage "${tiles[@]}" -tile 4x -geometry +8+8 -background white -pointsize 11 "$out"
echo "$out"
