# Window tests of the font, line, table and frameset dialogs.
target_sources(window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/LayoutDialogsWindowTest.cpp)
