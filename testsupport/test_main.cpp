// The main of every test program. A write to a child or an engine that has gone
// fails as an error instead of ending the test by SIGPIPE; with TEST_TIME_LIMIT
// set (seconds, by ctest), a case that runs past it names itself with its stacks; a case skipped
// because its suite's set-up failed fails instead of passing as skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/write_failures.h"
#include "testsupport/hang_watch.h"
#include "testsupport/skip_report.h"

int main(int argc, char** argv) {
    platform::reportWriteFailuresAsErrors();
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::reportCleanSkips();
    if (const char* limit = std::getenv("TEST_TIME_LIMIT"); limit != nullptr && *limit != '\0')
        testsupport::watchForHangs(std::chrono::seconds(std::stoi(limit)));
    return RUN_ALL_TESTS();
}
