#!/usr/bin/env bash
# Builds static libtidy (the HTML5 tidy) and hunspell for 32-bit Windows
# (i686-w64-mingw32) from Debian's source packages into the same cache as
# wxWidgets, ${XDG_CACHE_HOME:-~/.cache}/quillet/, for checking as you type,
# Format Document and --check. Reuses the cached build when the versions, the
# flags and the compiler are the same. Prints the install prefix on its last
# line of output.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/common.sh"

# Raise when the steps below change in a way the flags do not show.
recipe=1

tidy_flags=(-DBUILD_SHARED_LIB=OFF -DSUPPORT_CONSOLE_APP=OFF -DBUILD_DOCUMENTATION=OFF)
hunspell_flags=(--host=$win_host --disable-shared --enable-static --without-ui --without-readline
                --disable-nls)
sources=(tidy-html5 hunspell)

win_ensure_deb_src

key="recipe $recipe
$(win_compiler_id)
tidy flags: ${tidy_flags[*]}
hunspell flags: ${hunspell_flags[*]}"
for s in "${sources[@]}"; do
  key+="
$s $(win_source_version "$s")"
done
tidyver=$(win_source_version tidy-html5)
hunver=$(win_source_version hunspell)

build() {
  local prefix=$1 work=$2 jobs
  jobs=$(win_jobs)
  set -x
  cd "$work"
  # apt-get source unpacks (with Debian's patches) into the current folder.
  apt-get source -qq "${sources[@]}"

  cd "$work"/tidy-html5-*/
  cmake -S . -B "$work/build-tidy" "${win_cmake_cross[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" "${tidy_flags[@]}"
  cmake --build "$work/build-tidy" -j "$jobs"
  cmake --install "$work/build-tidy"

  cd "$work"/hunspell-*/
  [ -x configure ] || autoreconf -fi
  ./configure "${hunspell_flags[@]}" --prefix="$prefix" CC=$win_cc CXX=$win_cxx
  make -j"$jobs" -C src/hunspell
  make -C src/hunspell install
  mkdir -p "$prefix/lib/pkgconfig"
  cp hunspell.pc "$prefix/lib/pkgconfig/" 2>/dev/null || true

  rm -rf "$prefix/share/man" "$prefix/share/doc"
  # What the Quillet build links; a missing one fails the build here.
  ls "$prefix"/lib/libtidy*.a "$prefix"/lib/libhunspell*.a "$prefix"/include/tidy.h \
     "$prefix"/include/hunspell/hunspell.h
}

win_cached "checklibs-tidy$tidyver-hunspell$hunver-$win_host" "$key" build \
  "Building libtidy and hunspell for 32-bit Windows into $(win_cache_root) (a minute or two, once)."
