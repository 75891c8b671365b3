#!/usr/bin/env bash
# Starts the real program on a private accessibility bus and walks its window
# as a screen reader would (accessibility-walk.py). Run on a private X
# display: tests/window/with-xvfb accessibility-test.sh QUILLET TOOL_BAR_HINTS
set -uo pipefail
quillet="$1"
hints="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/quillet" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No welcome page in a browser; the three tool bars shown.
printf '[Software\\\\Brightfold\\\\Quillet\\\\user]\nwelcome=0\n' >"$XDG_CONFIG_HOME/quillet/HKEY_CURRENT_USER.reg"
"$hints" >"$work/expected.txt" || exit 1
unset NO_AT_BRIDGE
# Everything on a session bus of its own, which starts the accessibility bus
# when the program asks for it; the system's Python, which python3-pyatspi
# serves.
dbus-run-session -- bash -c '
  "$1" >"$2/out.log" 2>&1 &
  pid=$!
  /usr/bin/python3 "$3/accessibility-walk.py" "$2/expected.txt"
  rc=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit $rc
' walk "$quillet" "$work" "$here"
