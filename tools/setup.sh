#!/usr/bin/env bash
# Shared by ./run and ./test: installs the Debian packages the build needs
# (only those missing), then configures and builds into build/.
#
#   setup.sh [--windows] [cmake --build options...]
#
# --windows also builds the 32-bit Windows program and its tests into
# build/windows (wxWidgets and GoogleTest for Windows are built once into
# ~/.cache/quillet, which takes a few minutes the first time).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
windows=0
if [ "${1:-}" = "--windows" ]; then
  windows=1
  shift
fi

packages=(cmake ninja-build g++ pkg-config libwxgtk3.2-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth fonts-dejavu-core fonts-liberation
          clang libclang-rt-14-dev)
# The preview library: xdg-open (and file, which it asks for a file's type)
# for the default browser; the mingw compilers build peekhost.dll and Wine
# runs its tests.
packages+=(xdg-utils file g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix wine wine32:i386)
# Tests that drive the real program with keys, under a window manager.
packages+=(xdotool openbox x11-utils)
# The clipboard tests read and set the selections as another program does.
packages+=(xclip)
# The tool bars, the status bar and the side view tell screen readers what
# they are through GTK's accessibility interface (ATK); the test reads them
# back over AT-SPI on a private session bus.
packages+=(libgtk-3-dev at-spi2-core python3-pyatspi dbus)
# The print test reads the PDF it printed back as text (pdftotext).
packages+=(poppler-utils)
# The layout of the code (.clang-format).
packages+=(clang-format)
# The application icon's PNG sizes are rendered from its SVG; the Debian
# package is built and checked with Debian's own tools.
packages+=(librsvg2-bin dpkg-dev lintian appstream desktop-file-utils)
# The live preview's web engine (wxWebView on WebKitGTK).
packages+=(libwxgtk-webview3.2-dev)
# Find in Files matches with PCRE2.
packages+=(libpcre2-dev)
# Checking HTML and Format Document (libtidy), spelling (hunspell and the
# American English dictionary the tests spell with).
packages+=(libtidy-dev libhunspell-dev hunspell-en-us)
# The Windows program: Debian's source packages of wxWidgets and its image
# and XML libraries (unpacked by dpkg-dev), GoogleTest's source.
if [ "$windows" = 1 ]; then
  packages+=(dpkg-dev googletest)
fi
# The locales the date tests run in.
packages+=(locales)
locales=(de_DE.UTF-8 en_GB.UTF-8)
# Every program that the tests and scripts run (pdftotext of poppler-utils,
# lintian, xdotool, ...), from the table ./test checks them by.
table_args=()
[ "$windows" = 1 ] && table_args=(--windows)
mapfile -t table_packages < <("$here/tools/check-programs" --packages "${table_args[@]}" | sort -u)
packages+=("${table_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  # wine32 is a package of the i386 architecture.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 \
    install -y -qq --no-install-recommends "${missing[@]}"
fi

# Generate the test locales that are not there yet.
have_locales=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
new_locales=()
for l in "${locales[@]}"; do
  key=$(printf '%s' "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  printf '%s\n' "$have_locales" | grep -qx "$key" || new_locales+=("$l")
done
if [ ${#new_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${new_locales[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  for l in "${new_locales[@]}"; do
    # /etc/locale.gen lists them commented out; locale-gen makes the listed ones.
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      "${sudo_cmd[@]}" sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

build="$here/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j "$jobs" "$@"

if [ "$windows" = 1 ]; then
  "$here/tools/windows/configure" "$build/windows"
  cmake --build "$build/windows" -j "$jobs"
fi
