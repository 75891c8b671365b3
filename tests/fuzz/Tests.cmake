# The sanitized build as tests of the main build: build it, run the text
# tests in it, then replay and fuzz each harness for a few seconds.
set(fuzz_run ${CMAKE_CURRENT_LIST_DIR}/run-sanitized)
add_test(NAME sanitized_build COMMAND ${fuzz_run} build)
set_tests_properties(sanitized_build PROPERTIES FIXTURES_SETUP sanitized TIMEOUT 900)
add_test(NAME sanitized_text_tests COMMAND ${fuzz_run} text-tests)
set_tests_properties(sanitized_text_tests PROPERTIES FIXTURES_REQUIRED sanitized TIMEOUT 300)
file(GLOB fuzz_harnesses ${CMAKE_CURRENT_LIST_DIR}/Fuzz*.cpp)
foreach(source ${fuzz_harnesses})
  get_filename_component(name ${source} NAME_WE)
  add_test(NAME fuzz_${name} COMMAND ${fuzz_run} fuzz ${name} 4)
  set_tests_properties(fuzz_${name} PROPERTIES FIXTURES_REQUIRED sanitized TIMEOUT 120)
endforeach()
