# Document files, search and editing: text-core tests.
target_sources(text_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/DocumentTextTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/DocumentRulesTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/RecentFilesTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SearchTextTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/PrintLayoutTest.cpp
)
# Document files: window tests.
target_sources(window_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/DocumentsWindowTest.cpp
)
