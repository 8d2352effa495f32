/*
 * Marks deliberate skips by way of a GoogleTest listener, which looks at each finished case and
 * prints the marker line.
 */
#include "testsupport/skip_report.h"

#include <gtest/gtest.h>

#include <iostream>

namespace testsupport {
namespace {

class CleanSkipReporter : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
        const ::testing::TestSuite* suite = unit.current_test_suite();
        // Failures in environment or suite set-up are recorded in these ad hoc results, while the
        // case's own result says no more than skipped.
        const bool setUpFailed = unit.ad_hoc_test_result().Failed() ||
                                 (suite != nullptr && suite->ad_hoc_test_result().Failed());
        if (test.result()->Skipped() && !setUpFailed)
            std::cout << cleanSkipMarker << std::endl;
    }
};

}  // namespace

void reportCleanSkips() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanSkipReporter);
}

}  // namespace testsupport
