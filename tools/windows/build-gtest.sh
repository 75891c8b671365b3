#!/usr/bin/env bash
# Builds GoogleTest (and GoogleMock) for 32-bit Windows from Debian's
# googletest package (/usr/src/googletest) into the same cache as wxWidgets,
# keyed on the googletest version, the flags and the compiler.
# Prints the install prefix on its last line of output.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/common.sh"

recipe=1
src=/usr/src/googletest
flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_SYSTEM_NAME=Windows
       -DCMAKE_SYSTEM_PROCESSOR=X86
       -DCMAKE_C_COMPILER=$win_cc -DCMAKE_CXX_COMPILER=$win_cxx
       -DCMAKE_INSTALL_LIBDIR=lib -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON)

[ -f "$src/CMakeLists.txt" ] || { echo "$src is missing (package googletest)" >&2; exit 1; }
version=$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo unknown)
key="recipe $recipe
$(win_compiler_id)
googletest $version
flags: ${flags[*]}"

build() {
  local prefix=$1 work=$2
  set -x
  cmake -S "$src" -B "$work/build" "${flags[@]}" -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$work/build" -j "$(win_jobs)"
  cmake --install "$work/build"
  [ -f "$prefix/lib/libgtest.a" ] && [ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]
}

win_cached "gtest-$version-$win_host" "$key" build \
  "Building GoogleTest for 32-bit Windows into $(win_cache_root) (under a minute, once)."
