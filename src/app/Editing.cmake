# Search and editing: window files.
target_sources(quillet_ui PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmMainEdit.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TFindReplaceDlg.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmGoLine.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmEditorFont.cpp
)
