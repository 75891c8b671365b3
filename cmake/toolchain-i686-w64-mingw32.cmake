# Cross-builds for 32-bit Windows with the mingw-w64 compilers of the posix
# thread model (the win32 model of GCC 12 has no std::thread or std::mutex).
#
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake
#
# Libraries built for Windows outside the mingw system folder (wxWidgets,
# GoogleTest, ...) are found when their install prefixes are listed in
# MINGW_EXTRA_ROOTS (a CMake list or a colon-separated environment variable
# of that name).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)

find_program(CMAKE_C_COMPILER NAMES ${MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${MINGW_TRIPLE}-windres)
find_program(CMAKE_AR NAMES ${MINGW_TRIPLE}-gcc-ar-posix ${MINGW_TRIPLE}-ar)
find_program(CMAKE_RANLIB NAMES ${MINGW_TRIPLE}-gcc-ranlib-posix ${MINGW_TRIPLE}-ranlib)
find_program(CMAKE_OBJDUMP NAMES ${MINGW_TRIPLE}-objdump)

if(NOT MINGW_EXTRA_ROOTS AND DEFINED ENV{MINGW_EXTRA_ROOTS})
  string(REPLACE ":" ";" MINGW_EXTRA_ROOTS "$ENV{MINGW_EXTRA_ROOTS}")
endif()
# try_compile projects run this file again: hand the roots on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_EXTRA_ROOTS)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${MINGW_EXTRA_ROOTS})
# Programs (code generators, tools) come from the build machine; headers,
# libraries and package files only from the Windows roots.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
