# fyrel_add_test_executable(<name> [GUI] SOURCES ... LIBS ...)
#
# Builds one GoogleTest executable linked with the shared test main and
# registers its cases with CTest. Labels come from the suite name:
#   *Slow*        -> slow
#   *X11*         -> x11          (run under Xvfb by scripts/test)
#   *Integration* -> integration
#   anything else -> unit
# so `ctest -L unit` runs the quick set and `ctest -LE slow` skips the long one.
# Suites named *Child are parts of another case, which starts this binary again for them (as
# another user, on an X server): CTest never runs them on their own.
function(fyrel_add_test_executable name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE fyrel_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE fyrel_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  set(common_props ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FYREL_SOURCE_DIR=${CMAKE_SOURCE_DIR};FYREL_BINARY_DIR=${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} TEST_FILTER "*Slow*.*:-*Child.*"
                       TEST_LIST ${name}_slow PROPERTIES LABELS slow ${common_props} DISCOVERY_TIMEOUT 60)
  # The X11 cases share one X server: a window of one could cover another's screenshot, so
  # they run one at a time.
  gtest_discover_tests(${name} TEST_FILTER "*X11*.*:-*Slow*.*:*Child.*"
                       TEST_LIST ${name}_x11 PROPERTIES LABELS x11 RESOURCE_LOCK x11_display
                       ${common_props} DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name} TEST_FILTER "*Integration*.*:-*Slow*.*:*X11*.*:*Child.*"
                       TEST_LIST ${name}_integration PROPERTIES LABELS integration ${common_props} DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name} TEST_FILTER "-*Slow*.*:*X11*.*:*Integration*.*:*Child.*"
                       TEST_LIST ${name}_unit PROPERTIES LABELS unit ${common_props} DISCOVERY_TIMEOUT 60)
endfunction()
