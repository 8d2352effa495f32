#!/usr/bin/env bash
# Checks that every case of the given GoogleTest programs has a readable name:
# no parameter printed as a byte dump (a case table without PrintTo) and no
# bare index as a case or instance name (a table without a name generator).
# usage: check_test_names.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
  listing=$("$program" --gtest_list_tests)
  bad=$(awk '
    /^[^ ]/ { suite = $1; next }
    { name = $1
      if ($0 ~ /GetParam\(\) = [0-9]+-byte object/ || suite ~ /^[0-9]+\// || suite ~ /\/[0-9]+\.$/ ||
          name ~ /(^|\/)[0-9]+$/)
        print "  " suite name "  " $0 }' <<<"$listing")
  if [ -n "$bad" ]; then
    echo "$(basename "$program"): cases without a readable name (add a PrintTo and a name generator):"
    echo "$bad"
    status=1
  fi
done
exit $status
