# The 32-bit Windows build (mingw-w64, configured by tools/windows/configure).
# Included by the top-level CMakeLists.txt before any target when WIN32.

# Everything is linked statically: the programs import only system DLLs.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -static")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -static -static-libgcc -static-libstdc++")
# Windows headers: no min/max macros, and the Unicode entry points.
add_compile_definitions(NOMINMAX UNICODE _UNICODE)

enable_language(RC)

# The programs built here run under Wine while they are tested, and Wine shows
# the build machine's root as drive Z:. Paths into the source tree that are
# compiled into the programs (the shipped resources, the test fixtures) are
# written that way; an installed program finds its resources beside itself.
set(QUILLET_ROOT_FOR_PROGRAMS "Z:")
set(QUILLET_SOURCE_DIR_FOR_PROGRAMS "${QUILLET_ROOT_FOR_PROGRAMS}${CMAKE_SOURCE_DIR}")

# The benchmarks need Google Benchmark, which is not built for Windows.
set(QUILLET_BENCH OFF CACHE BOOL "Build the benchmarks in bench/" FORCE)

message(STATUS "Windows libraries: wxWidgets ${QUILLET_WX_PREFIX}, GoogleTest ${QUILLET_GTEST_PREFIX}")

# -O2 as the Linux build has it (GCC 12's -O3 warns of uninitialised
# std::string internals where there are none).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
