# Which headers of a library other targets may include. The whole repository is one include
# root, so the compiler cannot keep anyone out; the test `private_includes` does.

# library_headers(target [PUBLIC header...] [PRIVATE header...])
# Declares the headers of a library, named relative to its folder, after all its sources: the
# PUBLIC ones are its interface; the PRIVATE ones are for its own sources and the tests beside it
# (its *_test.cpp and *_benchmark.cpp, test_support/ and fuzz/) only. Every header outside
# test_support/ and fuzz/ belongs to exactly one library.
function(library_headers target)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
  set(entries "library ${target} ${folder}")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      list(APPEND entries "source ${target} ${folder}/${source}")
    endforeach()
  endif()
  foreach(header IN LISTS ARG_PUBLIC)
    list(APPEND entries "public ${target} ${folder}/${header}")
  endforeach()
  foreach(header IN LISTS ARG_PRIVATE)
    list(APPEND entries "private ${target} ${folder}/${header}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY LIBRARY_HEADER_ENTRIES ${entries})

  set(public_scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(public_scope INTERFACE)
  endif()
  if(ARG_PUBLIC)
    target_sources(${target} ${public_scope} FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}
                   FILES ${ARG_PUBLIC})
  endif()
  if(ARG_PRIVATE)
    target_sources(${target} PRIVATE FILE_SET private_headers TYPE HEADERS
                   BASE_DIRS ${PROJECT_SOURCE_DIR} FILES ${ARG_PRIVATE})
  endif()
endfunction()

# The tests `private_includes`, which holds every file of the repository to the declarations
# of library_headers, and `private_includes_check_test`, the check's own test.
function(add_private_include_check)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_property(entries GLOBAL PROPERTY LIBRARY_HEADER_ENTRIES)
  list(JOIN entries "\n" text)
  set(manifest ${CMAKE_BINARY_DIR}/library_headers.txt)
  file(WRITE ${manifest} "${text}\n")
  add_test(NAME private_includes
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_private_includes.py
                   ${manifest} ${PROJECT_SOURCE_DIR})
  add_test(NAME private_includes_check_test
           COMMAND ${Python3_EXECUTABLE}
                   ${PROJECT_SOURCE_DIR}/scripts/check_private_includes_test.py)
  set_tests_properties(private_includes private_includes_check_test PROPERTIES LABELS unit)
endfunction()
