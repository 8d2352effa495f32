# lock_office_tests(target): the discovered tests of a GoogleTest target share
# the office engine and so never run at the same time as other such tests; they
# get the time limit of office tests.
function(lock_office_tests target)
  test_time_limit(${TEST_TIME_LIMIT_office} limits)
  list(JOIN limits " " limits)
  set_discovered_test_properties(${target} office_lock "RESOURCE_LOCK office ${limits}")
endfunction()
