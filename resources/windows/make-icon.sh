#!/usr/bin/env bash
# Renders the program's picture (resources/app/quillet.svg) into the Windows
# icon quillet.ico (48, 32 and 16 pixels). Needs ImageMagick with librsvg.
set -euo pipefail
cd "$(dirname "$0")"
convert -background none ../app/quillet.svg -define icon:auto-resize=48,32,16 quillet.ico
