#!/usr/bin/env bash
# Builds a static wxWidgets 3.2 for 32-bit Windows (i686-w64-mingw32) from
# Debian's source package, with zlib, libpng, expat and libjpeg-turbo from
# theirs, into ${XDG_CACHE_HOME:-~/.cache}/quillet/. Reuses the cached build
# when the wx version, the configure flags and the compiler are the same.
# Prints the install prefix on its last line of output.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/common.sh"

# Raise when the steps below change in a way the flags do not show.
recipe=1

wx_flags=(--host=$win_host --disable-shared --enable-stc --enable-html --enable-ipc
          --with-zlib=sys --with-libpng=sys --with-libjpeg=sys --with-expat=sys
          --without-libtiff --with-regex=builtin
          --without-opengl --enable-webview --disable-mediactrl --disable-ribbon
          --disable-propgrid --disable-richtext --without-liblzma --without-libcurl)
jpeg_flags=(-DCMAKE_SYSTEM_PROCESSOR=X86 -DENABLE_SHARED=OFF -DWITH_SIMD=OFF)
expat_flags=(-DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF
             -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=ON)
sources=(wxwidgets3.2 zlib libpng1.6 expat libjpeg-turbo)

win_ensure_deb_src

key="recipe $recipe
$(win_compiler_id)
jobs do not matter
wx flags: ${wx_flags[*]}
jpeg flags: ${jpeg_flags[*]}
expat flags: ${expat_flags[*]}"
for s in "${sources[@]}"; do
  key+="
$s $(win_source_version "$s")"
done
wxver=$(win_source_version wxwidgets3.2)
wxver=${wxver%%+*}
wxver=${wxver%%-*}

cmake_cross=("${win_cmake_cross[@]}")

build() {
  local prefix=$1 work=$2 jobs
  jobs=$(win_jobs)
  set -x
  cd "$work"
  # apt-get source unpacks into the current folder; it warns when it cannot
  # drop to the _apt user, which does not matter here.
  apt-get source -qq "${sources[@]}"
  export PATH="$prefix/bin:$PATH"

  cd "$work"/zlib-*/
  CHOST=$win_host CC=$win_cc AR=$win_host-ar RANLIB=$win_host-ranlib \
    ./configure --static --prefix="$prefix"
  make -j"$jobs" libz.a
  make install

  cd "$work"/libpng1.6-*/
  ./configure --host=$win_host --disable-shared --prefix="$prefix" CC=$win_cc \
    CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
  make -j"$jobs"
  make install

  cd "$work"/expat-*/
  # Debian's patches test "#if XML_DTD == 1"; the CMake template defines the
  # name without a value.
  local tpl=expat/expat_config.h.cmake
  [ -f "$tpl" ] || tpl=expat_config.h.cmake
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$tpl"
  local src=expat
  [ -f expat/CMakeLists.txt ] || src=.
  cmake -S "$src" -B "$work/build-expat" "${cmake_cross[@]}" "${expat_flags[@]}" \
    -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$work/build-expat" -j "$jobs"
  cmake --install "$work/build-expat"

  cd "$work"/libjpeg-turbo-*/
  # libjpeg-turbo takes a relative library folder as relative to its sources.
  cmake -S . -B "$work/build-jpeg" "${cmake_cross[@]}" "${jpeg_flags[@]}" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib"
  cmake --build "$work/build-jpeg" -j "$jobs"
  cmake --install "$work/build-jpeg"

  local wxsrc
  wxsrc=$(echo "$work"/wxwidgets3.2-*/)
  mkdir -p "$work/build-wx"
  cd "$work/build-wx"
  "$wxsrc/configure" "${wx_flags[@]}" --prefix="$prefix" CC=$win_cc CXX=$win_cxx \
    CPPFLAGS="-I$prefix/include -DXML_STATIC" LDFLAGS="-L$prefix/lib"
  make -j"$jobs"
  make install
  # bin/wx-config is an absolute link into the prefix; make it relative so
  # the link survives the rename.
  local cfg
  cfg=$(cd "$prefix/lib/wx/config" && ls | head -n1)
  ln -sf "../lib/wx/config/$cfg" "$prefix/bin/wx-config"
  # Tools and documentation of the libraries are not needed.
  rm -rf "$prefix/share/man" "$prefix/share/doc"
  # What the Quillet build links; a missing one fails the build here.
  local lib
  for lib in libz.a libpng.a libexpat.a libjpeg.a libwx_mswu_stc-3.2-$win_host.a \
             libwx_mswu_html-3.2-$win_host.a libwx_mswu_core-3.2-$win_host.a \
             libwx_baseu-3.2-$win_host.a libwx_baseu_net-3.2-$win_host.a; do
    [ -f "$prefix/lib/$lib" ] || { echo "missing $prefix/lib/$lib" >&2; return 1; }
  done
  "$prefix/lib/wx/config/$cfg" --prefix="$prefix" --libs stc,html,core,base >/dev/null
}

win_cached "wx-$wxver-$win_host" "$key" build \
  "Building wxWidgets $wxver for 32-bit Windows into $(win_cache_root): this takes a few minutes the first time (about 7 minutes on 8 cores, 18 on 2); later runs reuse it."
