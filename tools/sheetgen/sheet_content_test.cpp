/*
 * Tests the content of a sheet and the result text expected from it. Some contents are built by
 * hand and others come from SheetContent::parse; they are read back through the accessors or
 * through expectedResult. A table of faulty inputs checks that parse throws, and a seeded run
 * checks the range of random numbers.
 */
#include "tools/sheetgen/sheet_content.h"

#include <gtest/gtest.h>

#include <ostream>

#include "testsupport/case_name.h"

namespace sheetgen {
namespace {

// The 250 zeros of an unmarked sheet: a colon goes before each group but the first, so the text
// neither starts nor ends with a separator.
std::string allZeroAnswers() {
    std::string text;
    for (int q = 0; q < questionCount; ++q) {
        text += q == 0 ? "0-0-0-0-0" : ":0-0-0-0-0";
    }
    return text;
}

TEST(ExpectedResult, EmptySheetGivesFourZerosAndFiftyEmptyGroups) {
    EXPECT_EQ(expectedResult(SheetContent{}), "0;0;0;0;" + allZeroAnswers());
}

TEST(ExpectedResult, NumbersAndAnswersInTheirPlaces) {
    SheetContent content;
    content.numbers = {511, 9, 7, 1};
    content.answers[0] = true;    // question 1, first option
    // Index 6 is 1 * 5 + 1, and 249 below is 49 * 5 + 4, with questions and options counted from
    // 0.
    content.answers[6] = true;    // question 2, second option
    content.answers[249] = true;  // question 50, last option
    const std::string text = expectedResult(content);
    // The numbers take 10 characters and question 1 with its colon 10 more, so 24 reach the second
    // option of question 2.
    EXPECT_EQ(text.substr(0, 24), "511;9;7;1;1-0-0-0-0:0-1-");
    EXPECT_EQ(text.substr(text.size() - 10), ":0-0-0-0-1");
}

TEST(SheetContentParse, TakesAnswerDigitsAndNumbers) {
    std::string answers(answerCount, '0');
    answers[3] = '1';
    const SheetContent content = SheetContent::parse(answers, {1, 2, 3, 4});
    EXPECT_TRUE(content.answerFilled(0, 3));
    EXPECT_FALSE(content.answerFilled(0, 2));
    // The fourth number is 4, binary 100: bit 2 is set and bit 0, the lowest, is not.
    EXPECT_TRUE(content.bitFilled(3, 2));
    EXPECT_FALSE(content.bitFilled(3, 0));
}

TEST(SheetContentParse, HeavyOutlinesAreUnfilledAndExpectedAsMinusOne) {
    std::string answers(answerCount, '0');
    answers[0] = 'h';
    answers[6] = 'h';
    answers[7] = '1';
    const SheetContent content = SheetContent::parse(answers, {0, 0, 0, 0});
    EXPECT_TRUE(content.heavyOutlines[0]);
    EXPECT_FALSE(content.answerFilled(0, 0));
    EXPECT_FALSE(content.heavyOutlines[7]);
    // The dash between options stays in front of the minus sign, so question 2 starts 0--1.
    EXPECT_EQ(expectedResult(content).substr(0, 30), "0;0;0;0;-1-0-0-0-0:0--1-1-0-0:");
}

struct BadContent {
    const char* name;
    std::string answers;
    std::array<int, numberCount> numbers;
};

void PrintTo(const BadContent& c, std::ostream* os) {
    *os << c.name;
}

class SheetContentParseRefuses : public ::testing::TestWithParam<BadContent> {};

TEST_P(SheetContentParseRefuses, WithInvalidArgument) {
    EXPECT_THROW(SheetContent::parse(GetParam().answers, GetParam().numbers),
                 std::invalid_argument);
}

// Each row breaks one rule and keeps the other values valid. 512 needs a tenth bit and 8 a fourth,
// one more than those numbers have.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetContentParseRefuses,
    ::testing::Values(BadContent{"shortAnswers", std::string(249, '0'), {0, 0, 0, 0}},
                      BadContent{"otherDigit", std::string(249, '0') + "2", {0, 0, 0, 0}},
                      BadContent{"firstNumberTooBig", std::string(250, '0'), {512, 0, 0, 0}},
                      BadContent{"fourthNumberTooBig", std::string(250, '0'), {0, 0, 0, 8}},
                      BadContent{"negativeNumber", std::string(250, '0'), {0, -1, 0, 0}}),
    testsupport::CaseName());

TEST(SheetContentRandom, NumbersFitTheirBits) {
    std::mt19937 rng(3);
    for (int i = 0; i < 50; ++i) {
        const SheetContent content = SheetContent::random(rng);
        for (int n = 0; n < numberCount; ++n) {
            EXPECT_GE(content.numbers[n], 0);
            EXPECT_LT(content.numbers[n], 1 << numberBits[n]);
        }
    }
}

}  // namespace
}  // namespace sheetgen
