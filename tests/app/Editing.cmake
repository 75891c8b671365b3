# Search and editing: window tests.
target_sources(window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/EditingWindowTest.cpp)
