# halvex_add_test(<name> <sources>... [LIBS <libs>...] [DISPLAY] [ONE_PROCESS])
#
# One GoogleTest executable. By default every TEST in it becomes its own
# CTest case and so runs in a fresh process, because the library's tables
# live for the process.
#
# ONE_PROCESS: the whole executable is one CTest case, all its TESTs in one
# process (in random order, so that a case leaning on another's leftovers
# shows). For pure suites: no window, no library table, seed, clock or other
# process-wide state that one case changes and another could see. A failing
# case is named in the case's output. Under Wine every process costs a start,
# so pure suites should say it.
#
# DISPLAY cases share the one virtual display: they run one at a time, so
# that no other window overlaps theirs or takes the input focus; where the
# test support defines a display fixture (HALVEX_DISPLAY_FIXTURE), they
# require it.
include(GoogleTest)

function(halvex_add_test name)
  cmake_parse_arguments(ARG "DISPLAY;ONE_PROCESS" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE halvex halvex_test_support halvex_warnings
                        ${ARG_LIBS} GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/runtime)
  # Test code is most of the build and halves its compile time unoptimised;
  # the library it checks keeps the build type's flags.
  target_compile_options(${name} PRIVATE -O0)
  set(properties LABELS ${HALVEX_BACKEND})
  if(ARG_DISPLAY)
    list(APPEND properties RESOURCE_LOCK display)
    if(HALVEX_DISPLAY_FIXTURE)
      list(APPEND properties FIXTURES_REQUIRED ${HALVEX_DISPLAY_FIXTURE})
    endif()
  endif()
  if(ARG_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name} PROPERTIES ${properties})
  else()
    # Case names as the suite gives them, without the printed parameter.
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${properties})
  endif()
endfunction()

# halvex_add_test_folder(<prefix> [FAMILIES <folders>...] [ONE_PROCESS [STATEFUL <files>...]] ...)
#
# Every *_test.cpp of the calling folder (or, with FAMILIES, of each named
# sub-folder, one per family of entry points) becomes <prefix>_<file>; further
# arguments (DISPLAY, ONE_PROCESS, LIBS ...) go to halvex_add_test. With
# ONE_PROCESS, the files named after STATEFUL (without .cpp) keep a process
# per case: suites of a mostly pure folder whose cases change process-wide
# state.
function(halvex_add_test_folder prefix)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "STATEFUL;FAMILIES" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(ARG_FAMILIES)
    list(TRANSFORM ARG_FAMILIES APPEND /*_test.cpp OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    set(processes)
    if(ARG_ONE_PROCESS AND NOT name IN_LIST ARG_STATEFUL)
      set(processes ONE_PROCESS)
    endif()
    halvex_add_test(${prefix}_${name} ${source} ${processes} ${ARG_UNPARSED_ARGUMENTS})
  endforeach()
endfunction()
