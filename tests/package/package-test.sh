#!/usr/bin/env bash
# Builds the Debian package, checks it as Debian's tools do, unpacks it into
# a throw-away root and starts the installed program there with a document.
#   tests/package/package-test.sh BUILD_DIR
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAILED: cpack"; exit 1; }
deb=$(ls "$work"/out/quillet_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# The dependencies are found by dpkg-shlibdeps, so the window library is among them.
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libwxgtk3.2*) ;; *) fail "Depends lacks the window library: $depends" ;; esac
# ... and the web view, which only the live preview's module needs.
case "$depends" in *libwxgtk-webview3.2*) ;; *) fail "Depends lacks the web view library: $depends" ;; esac

if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' | tee "$work/lintian.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian reports errors"
else
  fail "lintian is not installed"
fi

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/quillet usr/bin/Quillet usr/lib/quillet/libpeekhost.so usr/lib/quillet/libquillet_webview.so \
         usr/share/applications/quillet.desktop usr/share/metainfo/org.example.Quillet.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/quillet.svg usr/share/quillet/help.html \
         usr/share/quillet/welcome.html usr/share/quillet/quillet.svg \
         usr/share/quillet/snippets/taglist.htx usr/share/doc/quillet/copyright; do
  [ -e "$root/$f" ] || fail "$f is not in the package"
done
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/quillet.png"
  [ -f "$png" ] || { fail "no ${size}px icon"; continue; }
  # A PNG's width is the big-endian number at byte 16.
  w=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  [ "$w" = "$size" ] || fail "the ${size}px icon is $w px wide"
done
desktop-file-validate "$root/usr/share/applications/quillet.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Quillet.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "AppStream metadata"; }
# One document per window: a file manager starts one program per file.
grep -q '^Exec=quillet %f$' "$root/usr/share/applications/quillet.desktop" || fail "Exec line"
# The metainfo offers the same file types as the desktop entry.
entry_types=$(sed -n 's/^MimeType=//p' "$root/usr/share/applications/quillet.desktop" | tr ';' '\n' | sed '/^$/d' | sort)
meta_types=$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$root/usr/share/metainfo/org.example.Quillet.metainfo.xml" | sort)
[ -n "$entry_types" ] && [ "$entry_types" = "$meta_types" ] ||
  fail "the metainfo's types ($(echo $meta_types)) are not the desktop entry's ($(echo $entry_types))"
# The program itself loads no part of the web engine at start: the module does.
loaded=$(ldd "$root/usr/bin/Quillet" | awk '{print $1}')
case "$loaded" in *webview*|*webkit*|*javascriptcore*) fail "Quillet links the web engine: $(echo $loaded)" ;; esac
readelf -d "$root/usr/lib/quillet/libquillet_webview.so" | grep -q 'libwx_gtk3u_webview' ||
  fail "the module does not link the web view"

# The installed program, started with a document and the live preview shown,
# in a home of its own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$XDG_CONFIG_HOME/quillet"
printf '[Software\\\\Brightfold\\\\Quillet\\\\user]\nwelcome=0\nlivepreview=1\n' >"$XDG_CONFIG_HOME/quillet/HKEY_CURRENT_USER.reg"
printf '<html><body><p>installed</p></body></html>\r\n' >"$work/page.html"
"$root/usr/bin/quillet" "$work/page.html" >"$work/run.log" 2>&1 &
pid=$!
title=$(timeout 20 xdotool search --sync --onlyvisible --name 'page\.html' getwindowname 2>/dev/null | head -n1)
[ "$title" = "page.html - Quillet" ] || { cat "$work/run.log"; fail "window title was \"$title\""; }
# It runs from the unpacked root: its library and its resources come from there.
grep -q "$root/usr/lib/quillet/libpeekhost.so" "/proc/$pid/maps" || fail "libpeekhost.so was not loaded from the package"
# The shown pane loaded the engine's module from there too.
for _ in $(seq 100); do
  grep -q "$root/usr/lib/quillet/libquillet_webview.so" "/proc/$pid/maps" && break
  sleep 0.1
done
grep -q "$root/usr/lib/quillet/libquillet_webview.so" "/proc/$pid/maps" ||
  fail "libquillet_webview.so was not loaded from the package"

if [ "$failures" -eq 0 ]; then echo "package: passed"; exit 0; fi
exit 1
