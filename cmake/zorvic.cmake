# zorvic_test(<name> [WINDOWS] SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# A GoogleTest executable whose cases are registered one by one with CTest.
# WINDOWS: its cases use the windows, so its main makes a QApplication on the
# offscreen Qt platform; any other test runs on GoogleTest's own main and
# links no Qt library unless one it tests does.
# Label "slow" keeps a case out of the sanitizer run.
function(zorvic_test name)
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_WINDOWS)
    set(test_main zorvic_window_test_main)
  else()
    set(test_main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${test_main})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(labels ${ARG_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES LABELS "${labels}" ENVIRONMENT "ZORVIC_BIN_DIR=${ZORVIC_BIN_DIR}" ${ZORVIC_SANITIZER_TEST_PROPERTIES})
endfunction()
