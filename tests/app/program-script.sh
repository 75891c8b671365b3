# Sourced by the scripts that drive the real program (quillet="$1"): a fresh
# home, settings and state folder of their own, a window manager, the
# program's processes ended at the exit, fail() and window().
quillet="$1"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
export XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/quillet"
# No welcome page in a browser.
printf '[Software\\\\Brightfold\\\\Quillet\\\\user]\nwelcome=0\n' >"$XDG_CONFIG_HOME/quillet/HKEY_CURRENT_USER.reg"
# Dialogs get the keyboard focus only from a window manager; a script that
# sets no_window_manager=1 before it sources this runs without one. The
# program starts once the window manager has claimed the display, so that
# it always meets it.
if [ -z "${no_window_manager:-}" ] && command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
fi
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Waits up to $2 seconds (default 45: a loaded machine starts programs
# slowly) for a visible window whose name matches $1.
window() {
  local w
  w=$(timeout "${2:-45}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [ -n "$w" ] && echo "$w"
}
