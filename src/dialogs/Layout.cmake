# Font, line, table and frameset dialogs: window files.
target_sources(quillet_ui PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/TfrmMainLayoutDialogs.cpp
)
