#!/usr/bin/env bash
# Renders quillet.svg into the Windows icon quillet.ico (48, 32 and 16
# pixels). Needs ImageMagick with an SVG reader (librsvg).
set -euo pipefail
cd "$(dirname "$0")"
convert -background none quillet.svg -define icon:auto-resize=48,32,16 quillet.ico
