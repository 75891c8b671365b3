# Quillet.exe's resources (icon, version information, wxWidgets' manifest)
# and the Windows tests, run under Wine. Included at the end of the top-level
# CMakeLists.txt when WIN32.

# peekhost.dll beside the programs that import it.
set_target_properties(peekhost PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(QUILLET_ICON ${CMAKE_SOURCE_DIR}/resources/windows/quillet.ico)
configure_file(${CMAKE_SOURCE_DIR}/resources/windows/Quillet.rc.in
  ${CMAKE_BINARY_DIR}/Quillet.rc @ONLY)
target_sources(Quillet PRIVATE ${CMAKE_BINARY_DIR}/Quillet.rc)
# windres needs wxWidgets' include folders for wx/msw/wx.rc and rcdefs.h;
# it does not know -isystem, so they go in as plain -I.
foreach(dir ${wxWidgets_INCLUDE_DIRS})
  string(APPEND CMAKE_RC_FLAGS " -I${dir}")
endforeach()

set_source_files_properties(${CMAKE_BINARY_DIR}/Quillet.rc PROPERTIES
  OBJECT_DEPENDS "${QUILLET_ICON}")

# The Windows program as users get it: Quillet.exe, peekhost.dll, the
# resources and the default snippet files, in one zip.
set(QUILLET_ZIP ${CMAKE_BINARY_DIR}/Quillet-${PROJECT_VERSION}-win32.zip)
set(zip_depends Quillet)
set(zip_dll "")
if(TARGET peekhost)
  list(APPEND zip_depends peekhost)
  set(zip_dll $<TARGET_FILE:peekhost>)
endif()
find_program(QUILLET_STRIP NAMES i686-w64-mingw32-strip REQUIRED)
add_custom_target(zip
  COMMAND ${CMAKE_SOURCE_DIR}/tools/windows/make-zip --strip ${QUILLET_STRIP}
    ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${QUILLET_ZIP} ${zip_dll}
  DEPENDS ${zip_depends}
  COMMENT "Packing ${QUILLET_ZIP}"
  VERBATIM)

# Tests. Each suite runs as one test under Wine, in a private prefix under
# this build folder and on a private Xvfb, with a time-out; the Wine runs of
# one prefix take turns. Their results are also written as XML (to a path as
# Wine shows it), which ./test counts.
set(wine_run ${CMAKE_SOURCE_DIR}/tools/windows/wine-run)
set(wine_prefix ${CMAKE_BINARY_DIR}/wine)
set(results ${CMAKE_BINARY_DIR}/results)
file(MAKE_DIRECTORY ${results})

add_test(NAME windows_text_tests
  COMMAND ${wine_run} --prefix ${wine_prefix} --timeout 300
    $<TARGET_FILE:text_tests> --gtest_output=xml:Z:${results}/text_tests.xml)
add_test(NAME windows_window_tests
  COMMAND ${wine_run} --prefix ${wine_prefix} --timeout 900
    $<TARGET_FILE:window_tests> --gtest_output=xml:Z:${results}/window_tests.xml)
set_tests_properties(windows_text_tests PROPERTIES TIMEOUT 420 LABELS windows
  RESOURCE_LOCK wine_prefix)
set_tests_properties(windows_window_tests PROPERTIES TIMEOUT 1000 LABELS windows
  RESOURCE_LOCK wine_prefix)

# What the programs import: system DLLs only, and Quillet.exe also
# PreviewInBrowser from peekhost.dll, by name.
find_program(QUILLET_OBJDUMP NAMES i686-w64-mingw32-objdump REQUIRED)
find_program(QUILLET_WINDRES NAMES i686-w64-mingw32-windres REQUIRED)
set(check_args ${CMAKE_SOURCE_DIR}/tools/windows/check-program
  --objdump ${QUILLET_OBJDUMP} --windres ${QUILLET_WINDRES}
  --exe $<TARGET_FILE:Quillet>)
if(TARGET peekhost)
  list(APPEND check_args --dll $<TARGET_FILE:peekhost>)
endif()
list(APPEND check_args --exe $<TARGET_FILE:text_tests> --exe $<TARGET_FILE:window_tests>)
add_test(NAME windows_imports COMMAND ${check_args})
set_tests_properties(windows_imports PROPERTIES TIMEOUT 60 LABELS windows)

# The zip as users get it: built, unpacked and checked like the programs,
# with Quillet.exe and peekhost.dll stripped.
add_test(NAME windows_zip COMMAND ${CMAKE_SOURCE_DIR}/tools/windows/check-zip
  --cmake ${CMAKE_COMMAND} --build-dir ${CMAKE_BINARY_DIR} --zip ${QUILLET_ZIP}
  --objdump ${QUILLET_OBJDUMP} --windres ${QUILLET_WINDRES})
set_tests_properties(windows_zip PROPERTIES TIMEOUT 300 LABELS windows)
