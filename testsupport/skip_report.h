// Tells ctest which skipped cases were skipped on purpose.
#pragma once

namespace testsupport {

// The marker line a case prints when it was skipped (GTEST_SKIP) and nothing around it failed;
// ctest counts a case as skipped only on this line. A case that GoogleTest skips because its
// suite's or the environment's set-up failed prints no marker, so it fails with the program.
inline constexpr const char* cleanSkipMarker = "testsupport: skipped on purpose";

// Adds the listener that prints the marker.
void reportCleanSkips();

}  // namespace testsupport
