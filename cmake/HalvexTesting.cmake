# halvex_add_test(<name> <sources>... [LIBS <libs>...] [DISPLAY])
#
# One GoogleTest executable; every TEST in it becomes its own CTest case and
# so runs in a fresh process, because the library's tables live for the
# process. DISPLAY cases share the one virtual display: they run one at a
# time, so that no other window overlaps theirs or takes the input focus.
include(GoogleTest)

function(halvex_add_test name)
  cmake_parse_arguments(ARG "DISPLAY" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE halvex halvex_test_support halvex_warnings
                        ${ARG_LIBS} GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/runtime)
  set(properties LABELS ${HALVEX_BACKEND})
  if(ARG_DISPLAY)
    list(APPEND properties RESOURCE_LOCK display)
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
endfunction()

# Every *_test.cpp of the calling folder becomes <prefix>_<file>; further
# arguments (DISPLAY, LIBS ...) go to halvex_add_test.
function(halvex_add_test_folder prefix)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    halvex_add_test(${prefix}_${name} ${source} ${ARGN})
  endforeach()
endfunction()
