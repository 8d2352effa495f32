# Helpers that give every folder the same kinds of targets.

# add_tool_program(name SOURCES ... [LIBS ...] [INSTALL component [ON_PATH]])
# A program of the suite, placed in the shared tool directory; it links `platform`. INSTALL: installed
# into the installed tool directory as part of `component`; ON_PATH: with a link in bin/.
function(add_tool_program name)
  cmake_parse_arguments(ARG "ON_PATH" "INSTALL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} platform)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOOL_DIR})
  if(ARG_INSTALL)
    install(TARGETS ${name} RUNTIME DESTINATION ${INSTALL_TOOL_DIR} COMPONENT ${ARG_INSTALL})
  endif()
  if(ARG_ON_PATH)
    install_path_link(${name} ${ARG_INSTALL})
  endif()
endfunction()

# install_path_link(name component)
# Installs bin/<name> as a relative link to the program of the installed tool directory.
function(install_path_link name component)
  file(RELATIVE_PATH target ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
       ${CMAKE_INSTALL_PREFIX}/${INSTALL_TOOL_DIR}/${name})
  install_link(${name} ${target} ${CMAKE_INSTALL_BINDIR} ${component})
endfunction()

# install_link(name target destination component)
# Installs destination/<name> as a symbolic link to `target`.
function(install_link name target destination component)
  set(dir ${CMAKE_BINARY_DIR}/install_links/${destination})
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${target} ${dir}/${name} SYMBOLIC)
  install(FILES ${dir}/${name} DESTINATION ${destination} COMPONENT ${component})
endfunction()

# Time limits of one test case in seconds, by kind, about five times what the slowest case
# of the kind takes on an idle machine, and at least twice what it took beside a parallel build. Past its limit the test main's hang watch prints the
# stacks of the case's processes and aborts it; ctest ends it a minute later should even that
# not happen. A program whose cases need longer names its own limit (TIME_LIMIT).
set(TEST_TIME_LIMIT_unit 60)
set(TEST_TIME_LIMIT_e2e 180)
set(TEST_TIME_LIMIT_office 300)
set(TEST_TIME_LIMIT_sane 60)

# test_time_limit(seconds out): the test properties ("NAME value ...") of that limit, three
# times longer in the sanitizer build, which runs that much slower.
function(test_time_limit seconds out)
  if(SANITIZE)
    math(EXPR seconds "${seconds} * 3")
  endif()
  math(EXPR backstop "${seconds} + 60")
  set(${out} TIMEOUT ${backstop} ENVIRONMENT TEST_TIME_LIMIT=${seconds} PARENT_SCOPE)
endfunction()

# The GoogleTest program behind add_unit_test and add_e2e_test; its cases get `label` and
# the time limit `seconds`.
function(_add_gtest_program name label seconds sources libs depends)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${libs} testsupport_main)
  target_compile_definitions(${name} PRIVATE TOOL_DIR="${TOOL_DIR}"
                             TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                             SOURCE_ROOT_DIR="${PROJECT_SOURCE_DIR}")
  if(depends)
    add_dependencies(${name} ${depends})
  endif()
  test_time_limit(${seconds} limits)
  # A case counts as skipped only on the marker of testsupport/skip_report.h, not on
  # GoogleTest's own SKIPPED line, which a case also prints when its suite's set-up failed.
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} ${limits}
                       SKIP_REGULAR_EXPRESSION "testsupport: skipped on purpose" DISCOVERY_TIMEOUT 60)
  set_property(GLOBAL APPEND PROPERTY GTEST_PROGRAMS ${name})
endfunction()

# The test `test_names`: every case of every GoogleTest program has a readable name.
function(add_test_name_check)
  get_property(programs GLOBAL PROPERTY GTEST_PROGRAMS)
  set(files)
  foreach(program IN LISTS programs)
    list(APPEND files $<TARGET_FILE:${program}>)
  endforeach()
  add_test(NAME test_names COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_test_names.sh ${files})
  set_tests_properties(test_names PROPERTIES LABELS unit)
endfunction()

# The test `test_report_test`: the end-of-run report of scripts/test.sh (scripts/test_report.py)
# made from sample logs.
function(add_test_report_check)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME test_report_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/test_report_test.py)
  set_tests_properties(test_report_test PROPERTIES LABELS unit)
endfunction()

# The tests `long_functions`, which fails on a production function over 60 lines anywhere in the
# tree (scripts/long_functions.py, on this build's compile commands), and `long_functions_test`,
# the script's own test on a small repository of its own.
function(add_long_function_check)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME long_functions
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/long_functions.py --root ${PROJECT_SOURCE_DIR}
                   --build ${CMAKE_BINARY_DIR})
  set_tests_properties(long_functions PROPERTIES LABELS lint)
  add_test(NAME long_functions_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/long_functions_test.py)
  set_tests_properties(long_functions_test PROPERTIES LABELS unit)
endfunction()

# add_unit_test(name SOURCES ... [LIBS ...] [DEPENDS programs...] [TIME_LIMIT seconds])
# A GoogleTest program; its cases run in the release and the sanitizer build.
function(add_unit_test name)
  cmake_parse_arguments(ARG "" "TIME_LIMIT" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(NOT ARG_TIME_LIMIT)
    set(ARG_TIME_LIMIT ${TEST_TIME_LIMIT_unit})
  endif()
  _add_gtest_program(${name} unit ${ARG_TIME_LIMIT} "${ARG_SOURCES}" "${ARG_LIBS}"
                     "${ARG_DEPENDS}")
endfunction()

# add_e2e_test(name SOURCES ... [LIBS ...] [DEPENDS programs...] [OFFICE] [SANE_TEST_BACKEND])
# A GoogleTest program that runs the suite's programs as processes; release build only.
# OFFICE: its cases use the office engine, so they never run beside other such cases.
# SANE_TEST_BACKEND: its cases drive SANE's `test` backend (see label_sane_tests).
function(add_e2e_test name)
  cmake_parse_arguments(ARG "OFFICE;SANE_TEST_BACKEND" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(SANITIZE)
    return()
  endif()
  _add_gtest_program(${name} e2e ${TEST_TIME_LIMIT_e2e} "${ARG_SOURCES}" "${ARG_LIBS}"
                     "${ARG_DEPENDS}")
  if(ARG_OFFICE)
    lock_office_tests(${name})
  endif()
  if(ARG_SANE_TEST_BACKEND)
    label_sane_tests(${name})
  endif()
endfunction()

# label_sane_tests(target): the discovered tests of a GoogleTest target get the label `sane`
# and the time limit of that kind. SANE's `test` backend stops its reader thread by asynchronous
# cancellation; now and then the thread is cancelled inside malloc and the backend's
# sane_cancel then waits for it forever, or a lock of the C library stays held (a later thread
# start or dlclose waits forever). The scanner kit gives up such a session after its time limit
# on sane_cancel, sane_close and sane_exit and the run ends, so those cases fail on their output
# instead of hanging; a thread started elsewhere can still hang. scripts/test.sh gives these
# tests five tries.
function(label_sane_tests target)
  test_time_limit(${TEST_TIME_LIMIT_sane} limits)
  list(JOIN limits " " limits)
  set_discovered_test_properties(${target} sane "LABELS \"e2e;sane\" ${limits}")
endfunction()

# set_discovered_test_properties(target tag properties): the tests that gtest_discover_tests
# finds in `target` get `properties` ("NAME value ..." as set_tests_properties takes them),
# through a test include file named after `tag` that runs after the discovery's own.
function(set_discovered_test_properties target tag properties)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_${tag}.cmake)
  file(WRITE ${file} "if(${target}_TESTS)\n"
                     "  set_tests_properties(\${${target}_TESTS} PROPERTIES ${properties})\n"
                     "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# add_fuzz_target(name SOURCES ... [LIBS ...] SEEDS dir)
# A libFuzzer target, run for FUZZ_SECONDS inside ctest (sanitizer build with clang). It starts
# from its seed files: without them a target rarely gets past a file format's header check.
function(add_fuzz_target name)
  cmake_parse_arguments(ARG "" "SEEDS" "SOURCES;LIBS" ${ARGN})
  file(GLOB seeds "${ARG_SEEDS}/*")
  if(NOT ARG_SEEDS OR NOT seeds)
    message(FATAL_ERROR "fuzz target ${name} needs a SEEDS folder with seed files")
  endif()
  if(NOT BUILD_FUZZERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME ${name}
           COMMAND $<TARGET_FILE:${name}> -max_total_time=${FUZZ_SECONDS} -rss_limit_mb=2048
                   -print_final_stats=1 ${corpus} ${ARG_SEEDS})
  math(EXPR timeout "${FUZZ_SECONDS} + 300")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${timeout})
endfunction()

# add_benchmark_program(name SOURCES ... [LIBS ...] [DEPENDS programs...])
# A Google Benchmark program, built and run by the `bench` target; named FOLDER_benchmark.
function(add_benchmark_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(NOT BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE TOOL_DIR="${TOOL_DIR}"
                             TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  set_property(GLOBAL APPEND PROPERTY BENCH_PROGRAMS ${name})
endfunction()

# The `bench` target: builds every benchmark program and runs each, reporting medians.
function(add_bench_target)
  get_property(programs GLOBAL PROPERTY BENCH_PROGRAMS)
  if(NOT programs)
    return()
  endif()
  set(commands)
  foreach(program IN LISTS programs)
    list(APPEND commands COMMAND $<TARGET_FILE:${program}> --benchmark_repetitions=5
                                 --benchmark_report_aggregates_only=true)
  endforeach()
  add_custom_target(bench ${commands} USES_TERMINAL VERBATIM)
  add_dependencies(bench ${programs})
endfunction()
