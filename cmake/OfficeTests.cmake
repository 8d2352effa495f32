# lock_office_tests(target): the discovered tests of a GoogleTest target share
# the office engine and so never run at the same time as other such tests.
function(lock_office_tests target)
  set(lock_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_office_lock.cmake)
  file(WRITE ${lock_file}
       "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES RESOURCE_LOCK office)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${lock_file})
endfunction()
