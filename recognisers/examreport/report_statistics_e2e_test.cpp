// The report's figures against an independent computation: exams of generated answers
// (test_support/item_statistics.py) scored by sheetscore, and every figure of pytania.csv and
// egzamin.csv computed again with numpy and scipy from the answers drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

const fs::path sheetscore = fs::path(TOOL_DIR) / "sheetscore";
const fs::path statistics = fs::path(TEST_SOURCE_DIR) / "test_support/item_statistics.py";

// The parameter is the name of a generated exam; item_statistics.py must know it for both "make"
// and "check".
class ReportFigures : public ::testing::TestWithParam<const char*> {};

// Three programs share one directory: the script draws the answers, sheetscore scores them, and
// the script recomputes the figures and compares. The first two are asserted, because the next
// step needs their files.
TEST_P(ReportFigures, AgreeWithNumpyAndScipy) {
    const testsupport::TemporaryDirectory dir;
    const std::string directory = dir.path().string();
    const auto made = testsupport::runProgram("/usr/bin/python3",
                                              {statistics.string(), "make", GetParam(), directory});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto scored = testsupport::runProgram(
        sheetscore, {"--key", "klucz.txt", "--variant-number", "3"}, dir.path());
    ASSERT_EQ(scored.status, 0) << scored.err;
    const auto checked = testsupport::runProgram(
        "/usr/bin/python3", {statistics.string(), "check", GetParam(), directory});
    // Not fatal, so the script's output is still printed below when the comparison fails.
    EXPECT_EQ(checked.status, 0) << checked.err;
    // Exit status 0 alone would not show that a comparison took place, so its summary must be in
    // the output too.
    EXPECT_NE(checked.out.find("largest difference"), std::string::npos) << checked.out;
    std::cout << GetParam() << ": " << checked.out;
}

// Several of the exams aim at figures that become undefined or degenerate, such as one student or
// everyone answering alike. The lambda uses the exam's name as the test's suffix, so names must be
// unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Exams, ReportFigures,
                         ::testing::Values("oneAnswerTwoVariants", "severalAnswersInPart",
                                           "severalAnswersAllOrNothing", "cancelledForEveryone",
                                           "cancelledLeftOut", "tiesAtTheCuts",
                                           "aQuestionEveryoneGotRight", "twoStudents",
                                           "twoThousandStudents", "oneStudent",
                                           "everyoneAnsweredAlike"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
