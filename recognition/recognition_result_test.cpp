/*
 * Checks the text composed by recognitionResult against written-out expectations. Each case names
 * only the entries that differ from 0, and answers() builds the long tail of 250 values in the
 * same way, so a case shows just what matters to it.
 */
#include "recognition/recognition_result.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"

namespace recognition {

namespace {

// 250 answer values "0" with their separators, the values given replaced.
std::string answers(const std::vector<std::pair<int, const char*>>& values = {}) {
    std::vector<std::string> text(250, "0");
    for (auto [i, value] : values)
        text[i] = value;
    std::string joined;
    // A colon closes each group of five and a dash separates values within it; the last value has
    // neither. Index 4 gets \":\", index 5 gets \"-\".
    for (int i = 0; i < 250; ++i)
        joined += text[i] + (i == 249 ? "" : (i + 1) % 5 == 0 ? ":" : "-");
    return joined;
}

struct ResultCase {
    const char* name;
    std::vector<std::pair<int, int>> verdicts;  // entry, verdict; all others 0
    int answerCount;
    std::string expected;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class RecognitionResultTest : public testing::TestWithParam<ResultCase> {};

}  // namespace

TEST_P(RecognitionResultTest, ComposesNumbersAndAnswers) {
    // 279 entries, one more than the text uses, so that a case can set entry 278 and show that it
    // has no effect.
    std::vector<int> verdicts(279, 0);
    for (auto [entry, verdict] : GetParam().verdicts)
        verdicts[entry] = verdict;
    EXPECT_EQ(recognitionResult(verdicts, GetParam().answerCount), GetParam().expected);
}

// The numbers are read lowest bit first: entries 9 and 17 give 1 + 256 = 257, and 272 and 274 give
// 1 + 4 = 5. A verdict of -1 is subtracted: 276 at 1 and 277 at -1 give 2 - 4 = -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecognitionResultTest,
    testing::Values(
        ResultCase{"AllEmpty", {}, 250, "0;0;0;0;" + answers()},
        ResultCase{"FirstNumberFromEntries0To8", {{0, 1}, {3, 1}}, 250, "9;0;0;0;" + answers()},
        ResultCase{"MinusOneEntersWithItsSign", {{0, -1}}, 250, "-1;0;0;0;" + answers()},
        ResultCase{
            "SecondNumberFromEntries9To17", {{9, 1}, {17, 1}}, 250, "0;257;0;0;" + answers()},
        ResultCase{"ThirdAndFourthNumbers",
                   {{272, 1}, {274, 1}, {276, 1}, {277, -1}},
                   250,
                   "0;0;5;-2;" + answers()},
        ResultCase{
            "PlaceholdersAppearNowhere", {{18, 1}, {21, 1}, {278, 1}}, 250, "0;0;0;0;" + answers()},
        ResultCase{"AnswersFromEntry22On",
                   {{22, 1}, {271, 1}, {24, -1}},
                   250,
                   "0;0;0;0;" + answers({{0, "1"}, {249, "1"}, {2, "-1"}})},
        ResultCase{"AnswersBeyondTheCountAreZero",
                   {{22, 1}, {23, 1}},
                   1,
                   "0;0;0;0;" + answers({{0, "1"}})}),
    testsupport::CaseName());

TEST(RecognitionResultTest, GroupWithMinusOneReadsWithDoubleDash) {
    std::vector<int> verdicts(279, 0);
    verdicts[23] = 1;
    verdicts[24] = -1;
    // The prefix \"0;0;0;0;\" takes 8 characters, so the first group of answers starts at 8; its
    // minus sign makes it 11 long.
    EXPECT_EQ(recognitionResult(verdicts, 250).substr(8, 11), "0-1--1-0-0:");
}

}  // namespace recognition
