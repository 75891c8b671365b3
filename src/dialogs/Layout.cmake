# Font, line, table and frameset dialogs: window files.
target_sources(quillet_ui PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmMainLayoutDialogs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TColorGrid.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmFonts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmLine.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmTable.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmFrame.cpp
)
