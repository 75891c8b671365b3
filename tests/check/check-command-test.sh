#!/usr/bin/env bash
# The program's --check without any display: output lines, exit codes, and
# that no window system is asked for (DISPLAY and WAYLAND_DISPLAY unset).
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p site/sub
printf '<!DOCTYPE html>\n<html lang="en"><head><title>t</title></head><body>\n<p>x<foo>y</foo></p></body></html>\n' > site/sub/bad.html
printf '<!DOCTYPE html>\n<html lang="en"><head><title>t</title></head><body>\n<p>Teh text.</p></body></html>\n' > site/good.htm
run() { env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

set +e
out=$(run --check site 2>err.txt); rc=$?
set -e
[ "$rc" = 1 ] || fail "an error page exits $rc"
[ "$(printf '%s\n' "$out" | head -n1)" = "site/sub/bad.html:3:5: error: <foo> is not recognized!" ] || fail "first line: $out"
[ ! -s err.txt ] || fail "stderr: $(cat err.txt)"

set +e
out=$(run --check site/good.htm 2>err.txt); rc=$?
set -e
[ "$rc" = 0 ] && [ -z "$out" ] || fail "a clean page: rc $rc, $out"

if [ -f /usr/share/hunspell/en_US.dic ]; then
  set +e
  out=$(XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" run --check --spell site/good.htm 2>err.txt); rc=$?
  set -e
  [ "$rc" = 0 ] && [ "$out" = 'site/good.htm:3:4: warning: possible misspelling "Teh"' ] || fail "--spell: rc $rc, $out"
fi

# Broken links of a small site: a missing target, one only in another letter
# case and a #name the target lacks; the sound links say nothing.
mkdir -p links/img
page() { printf '<!DOCTYPE html>\n<html lang="en"><head><title>t</title></head><body>\n%s\n</body></html>\n' "$1"; }
page '<p id="here"><img src="img/Photo.jpg" alt="p"> <a href="gone.html">x</a> <a href="about.html#there">y</a></p>' > links/index.html
page '<p><a href="index.html#here">back</a> <img src="/img/photo.jpg" alt="q"></p>' > links/about.html
printf 'JPG' > links/img/photo.jpg
set +e
out=$(run --check links 2>err.txt); rc=$?
set -e
want='links/index.html:3:24: error: The target exists only in another letter case ("Photo.jpg" is "photo.jpg"): img/Photo.jpg
links/index.html:3:57: error: The target does not exist: gone.html
links/index.html:3:83: warning: No id or name "there" in about.html: about.html#there'
[ "$rc" = 1 ] && [ "$out" = "$want" ] && [ ! -s err.txt ] || fail "links: rc $rc, $out $(cat err.txt)"
# One page named alone: its folder is the site, "/img" is found there.
set +e
out=$(run --check links/about.html 2>err.txt); rc=$?
set -e
[ "$rc" = 0 ] && [ -z "$out" ] || fail "links of one page: rc $rc, $out"

set +e
run --check > out.txt 2>err.txt; rc=$?
set -e
[ "$rc" = 2 ] && grep -q '^usage: quillet --check' err.txt || fail "no path: rc $rc"
set +e
run --check --nonsense site > out.txt 2>err.txt; rc=$?
set -e
[ "$rc" = 2 ] || fail "unknown option: rc $rc"
echo "check command: ok"
