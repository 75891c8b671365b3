# Document files, search and editing: text core.
target_sources(quillet_text PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/DocumentText.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/DocumentRules.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/RecentFiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SearchText.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/PrintLayout.cpp
)
# Document files: window files.
target_sources(quillet_ui PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/TDocumentPrintout.cpp
)
