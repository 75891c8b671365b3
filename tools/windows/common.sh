# Shared by the scripts that build the Windows libraries into the cache.
# Sourced, not run.
#
# A cache entry is a folder $cache/<name>-<hash of its key>. It is built in a
# temporary folder beside it and renamed into place only after the build and
# the install finished and the stamp file (holding the whole key) was written,
# so an interrupted or failed build never leaves a folder that a later run
# takes for a good one. A lock keeps two runs from building the same entry.

win_cache_root() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/quillet"
}

win_cxx=i686-w64-mingw32-g++-posix
win_cc=i686-w64-mingw32-gcc-posix
win_host=i686-w64-mingw32

# CMake's flags for a library built with the cross compilers.
win_cmake_cross=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_SYSTEM_NAME=Windows
                 -DCMAKE_SYSTEM_PROCESSOR=X86
                 -DCMAKE_C_COMPILER=$win_cc -DCMAKE_CXX_COMPILER=$win_cxx
                 -DCMAKE_RC_COMPILER=$win_host-windres -DCMAKE_INSTALL_LIBDIR=lib)

win_jobs() {
  if [ -n "${QUILLET_JOBS:-}" ]; then echo "$QUILLET_JOBS"; return; fi
  local n
  n=$(nproc 2>/dev/null || echo 2)
  [ "$n" -gt 8 ] && n=8
  echo "$n"
}

win_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# The compiler's identity: its version line and, when dpkg owns it, the
# package version (the version line alone does not change between updates).
win_compiler_id() {
  local exe line pkg ver
  for exe in "$win_cc" "$win_cxx"; do
    line=$("$exe" --version | head -n1)
    pkg=$(dpkg -S "$(command -v "$exe")" 2>/dev/null | head -n1 | cut -d: -f1 || true)
    ver=""
    [ -n "$pkg" ] && ver=$(dpkg-query -W -f='${Version}' "$pkg" 2>/dev/null || true)
    echo "$exe: $line ${pkg:+($pkg $ver)}"
  done
}

# Debian's source packages need deb-src entries. They are added for the same
# archive, suites and components as the machine's own Debian entries.
win_ensure_deb_src() {
  if apt-get source --print-uris -qq zlib >/dev/null 2>&1 &&
     [ -n "$(apt-get source --print-uris -qq zlib 2>/dev/null)" ]; then
    return 0
  fi
  local out=/etc/apt/sources.list.d/quillet-deb-src.sources tmp
  tmp=$(mktemp)
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    [ "$f" = "$out" ] && continue
    # Copy each stanza of the main Debian archive with Types: deb-src.
    awk 'function flush() {
           if (isdeb && isdebian) { print "Types: deb-src"; printf "%s", body; print "" }
           body = ""; isdeb = 0; isdebian = 0
         }
         /^[ \t]*$/ { flush(); next }
         /^Types:/ { if ($0 ~ /(^|[ \t])deb([ \t]|$)/) isdeb = 1; next }
         /^URIs:/ { if ($0 ~ /debian\.org\/debian\/?([ \t]|$)/) isdebian = 1 }
         /^#/ { next }
         { body = body $0 "\n" }
         END { flush() }' "$f" >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb[[:space:]].*debian\.org/debian/?[[:space:]]' /etc/apt/sources.list 2>/dev/null |
      sed 's/^deb[[:space:]]/deb-src /' >"$tmp.list" || true
  fi
  if [ ! -s "$tmp" ] && [ ! -s "$tmp.list" ]; then
    echo "No Debian archive entry found in /etc/apt to add deb-src entries for." >&2
    rm -f "$tmp" "$tmp.list"
    return 1
  fi
  echo "Adding deb-src entries for Debian's source packages." >&2
  [ -s "$tmp" ] && win_sudo install -m 644 "$tmp" "$out"
  [ -s "$tmp.list" ] && win_sudo install -m 644 "$tmp.list" /etc/apt/sources.list.d/quillet-deb-src.list
  rm -f "$tmp" "$tmp.list"
  win_sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# The version of a source package that `apt-get source` would fetch.
win_source_version() {
  local dsc
  dsc=$(apt-get source --print-uris -qq "$1" 2>/dev/null | awk '{print $2}' | grep '\.dsc$' | head -n1)
  [ -n "$dsc" ] || { echo "No source package $1 (deb-src missing?)" >&2; return 1; }
  dsc=${dsc%.dsc}
  echo "${dsc#*_}"
}

# win_cached NAME KEYTEXT BUILDFN MESSAGE
# Prints the entry's folder. When it is missing or its stamp differs from
# KEYTEXT, prints MESSAGE to stderr and runs BUILDFN PREFIX WORKDIR, which
# installs into PREFIX (a temporary folder) and may use WORKDIR for sources
# and objects. Text files under PREFIX that name PREFIX are rewritten to name
# the final folder before the rename.
win_cached() {
  local name=$1 key=$2 buildfn=$3 message=$4
  local root hash final
  root=$(win_cache_root)
  mkdir -p "$root"
  hash=$(printf '%s' "$key" | sha256sum | cut -c1-12)
  final="$root/$name-$hash"
  exec 9>"$root/.lock-$name-$hash"
  flock 9
  if [ -f "$final/.quillet-stamp" ] && [ "$(cat "$final/.quillet-stamp")" = "$key" ]; then
    exec 9>&-
    echo "$final"
    return 0
  fi
  # Anything left from an earlier attempt is not trusted.
  rm -rf "$final" "$root/.tmp-$name-$hash".*
  echo "$message" >&2
  local tmp
  tmp=$(mktemp -d "$root/.tmp-$name-$hash.XXXXXX")
  # Removed again on any exit until the rename succeeded.
  trap "rm -rf '$tmp'" EXIT
  trap 'exit 130' INT TERM HUP
  mkdir -p "$tmp/prefix" "$tmp/work"
  local log="$tmp/work/build.log" started=$SECONDS
  # The build runs in a subshell of its own with errexit on: inside an "if"
  # bash would ignore errexit and carry on past a failed step.
  local rc=0
  set +e
  ( set -e; "$buildfn" "$tmp/prefix" "$tmp/work" ) >"$log" 2>&1
  rc=$?
  set -e
  if [ "$rc" -ne 0 ]; then
    cp "$log" "$root/failed-$name.log" 2>/dev/null || true
    echo "Building $name failed; the last lines of its log ($root/failed-$name.log):" >&2
    tail -n 40 "$log" >&2
    return 1
  fi
  grep -rlI --null -F "$tmp/prefix" "$tmp/prefix" 2>/dev/null |
    xargs -0 -r sed -i "s|$tmp/prefix|$final|g"
  printf '%s' "$key" >"$tmp/prefix/.quillet-stamp"
  mv "$tmp/prefix" "$final"
  rm -rf "$tmp"
  trap - EXIT INT TERM HUP
  exec 9>&-
  rm -f "$root/failed-$name.log"
  echo "Built $name in $((SECONDS - started)) s." >&2
  echo "$final"
}
