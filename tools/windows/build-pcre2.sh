#!/usr/bin/env bash
# Builds static PCRE2 (8-bit code units, with its JIT compiler) for 32-bit
# Windows (i686-w64-mingw32) from Debian's source package into the same cache
# as wxWidgets, ${XDG_CACHE_HOME:-~/.cache}/quillet/, for Find in Files.
# Reuses the cached build when the version, the flags and the compiler are
# the same. Prints the install prefix on its last line of output.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/common.sh"

# Raise when the steps below change in a way the flags do not show.
recipe=2

pcre2_flags=(-DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=OFF
             -DPCRE2_BUILD_PCRE2_32=OFF -DPCRE2_SUPPORT_JIT=ON -DPCRE2_SUPPORT_UNICODE=ON
             -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_LIBBZ2=OFF
             -DPCRE2_SUPPORT_LIBZ=OFF -DPCRE2_SUPPORT_LIBEDIT=OFF -DPCRE2_SUPPORT_LIBREADLINE=OFF)

win_ensure_deb_src

version=$(win_source_version pcre2)
key="recipe $recipe
$(win_compiler_id)
pcre2 flags: ${pcre2_flags[*]}
pcre2 $version"

build() {
  local prefix=$1 work=$2 jobs
  jobs=$(win_jobs)
  set -x
  cd "$work"
  # apt-get source unpacks (with Debian's patches) into the current folder.
  apt-get source -qq pcre2
  cd "$work"/pcre2-*/
  cmake -S . -B "$work/build-pcre2" "${win_cmake_cross[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" "${pcre2_flags[@]}"
  cmake --build "$work/build-pcre2" -j "$jobs"
  cmake --install "$work/build-pcre2"
  rm -rf "$prefix/man" "$prefix/share/man" "$prefix/share/doc"
  # What the Quillet build links; a missing one fails the build here.
  ls "$prefix"/lib/libpcre2-8.a "$prefix"/include/pcre2.h
}

win_cached "pcre2-$version-$win_host" "$key" build \
  "Building PCRE2 for 32-bit Windows into $(win_cache_root) (under a minute, once)."
