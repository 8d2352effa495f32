/*
 * Runs the item analysis end to end on tiny exams: option letters per sheet become record text,
 * which is read, scored against a key and handed to analyseItems. The sheets are small enough to
 * work out the groups, reasons and counts by hand, so each expected number follows from the marks.
 * One five-question key serves the tests on ties and on undefined figures, while those on
 * cancelled questions and on variants read their own.
 */
#include "recognisers/scoring/item_analysis.h"

#include <gtest/gtest.h>

#include "recognisers/scoring/test_support/record_lines.h"

namespace scoring {
namespace {

// The exam of sheets whose question q has the options of marks[s][q] marked, without a map;
// the variant in the third number.
ExamResults examOf(const AnswerKey& key, const std::vector<std::vector<std::string>>& marks,
                   const std::vector<int>& variants = {}) {
    std::string text;
    for (std::size_t s = 0; s < marks.size(); ++s) {
        // Sheets beyond the end of `variants` fall back to variant 0, so tests without variants
        // can leave the argument out.
        const int variant = s < variants.size() ? variants[s] : 0;
        text +=
            recordLine(static_cast<int>(s + 1), {1, 0, variant, 0}, markedValues(marks[s])) + "\n";
    }
    ExamOptions options;
    // Has to agree with the place of `variant` among the four numbers written above, the third;
    // otherwise the sheets would not be scored by the variant meant for them.
    options.variantNumber = 3;
    return scoreExam(key, readRecords(text, "records.txt"), {}, {}, options);
}

// Every right option is A, so rightOf can use B for any wrong answer.
const AnswerKey fiveQuestions = readAnswerKey("pytania = 5\nwariant 0 = A A A A A\n", "klucz.txt");

// A sheet of the five-question key with `right` of its questions answered right.
std::vector<std::string> rightOf(int right) {
    // The right answers come first: rightOf(3) is A A A B B. Question q is therefore right exactly
    // for the students with at least q right, which makes the groups' difficulties easy to count.
    // `right` must lie in 0 to 5, as resize would cut a longer sheet.
    std::vector<std::string> sheet(right, "A");
    sheet.resize(5, "B");
    return sheet;
}

TEST(ItemAnalysis, StudentsTiedWithTheLastOfAGroupAllJoinIt) {
    std::vector<std::vector<std::string>> marks;
    // A group starts from 3 students, since 27 % of 10 is 2.7. The top three have 5, 4, 4 and the
    // remaining 4 ties with the last of them; the bottom three have 0, 1, 1 and the remaining 1
    // ties likewise, so both groups grow to four.
    for (int right : {5, 4, 4, 4, 3, 2, 1, 1, 1, 0})
        marks.push_back(rightOf(right));
    const ItemAnalysis a = analyseItems(fiveQuestions, examOf(fiveQuestions, marks));
    EXPECT_EQ(a.groups.size, 3) << "27 % of 10, rounded up";
    EXPECT_EQ(a.groups.upper, 4);
    EXPECT_EQ(a.groups.lower, 4);
    EXPECT_EQ(a.groups.upperFrom, Points::whole(4));
    EXPECT_EQ(a.groups.lowerTo, Points::whole(1));
    EXPECT_FALSE(a.groups.overlap);
    // Question 4 is right for the 5 and 4s of the upper group, for nobody of the lower group.
    EXPECT_DOUBLE_EQ(a.questions[3].discrimination.value, 1.0);
    // Only the student with 5 has the last question right: 1 of 4 in the upper group minus 0 of 4
    // in the lower.
    EXPECT_DOUBLE_EQ(a.questions[4].discrimination.value, 0.25);
}

struct UndefinedCase {
    const char* name;
    std::vector<std::vector<std::string>> marks;
    Undefined deviation, alpha, discrimination, correlation;
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is reported by its name
// rather than as raw bytes.
void PrintTo(const UndefinedCase& c, std::ostream* os) {
    *os << c.name;
}

class UndefinedFigures : public ::testing::TestWithParam<UndefinedCase> {};

TEST_P(UndefinedFigures, CarryTheirReasonInsteadOfAValue) {
    const UndefinedCase& c = GetParam();
    const ItemAnalysis a = analyseItems(fiveQuestions, examOf(fiveQuestions, c.marks));
    EXPECT_EQ(a.exam.deviation.undefined, c.deviation);
    EXPECT_EQ(a.exam.alpha.undefined, c.alpha);
    // The error of measurement is computed from alpha, so it must be missing whenever alpha is.
    EXPECT_EQ(a.exam.measurementError.defined(), c.alpha == Undefined::none);
    EXPECT_EQ(a.questions[0].discrimination.undefined, c.discrimination);
    EXPECT_EQ(a.questions[0].correlation.undefined, c.correlation);
    // The flag follows noVariance alone: with no student or just one, the question is not called
    // the same for everyone.
    EXPECT_EQ(a.questions[0].flagged(QuestionFlag::sameForEveryone),
              c.correlation == Undefined::noVariance);
}

// In everyoneAlike the deviation is a real 0, not an undefined figure, but all three students tie
// into both groups, and the question's own lack of variance is reported ahead of the equal sums of
// the others. In firstQuestionRightForAll the groups are {5, 3} and {2, 1}, so the first
// question's discrimination is defined as 1 - 1 = 0 although its correlation is not.
INSTANTIATE_TEST_SUITE_P(Exams, UndefinedFigures,
                         ::testing::Values(UndefinedCase{"noStudents",
                                                         {},
                                                         Undefined::noStudents,
                                                         Undefined::noStudents,
                                                         Undefined::noStudents,
                                                         Undefined::noStudents},
                                           UndefinedCase{"oneStudent",
                                                         {rightOf(3)},
                                                         Undefined::oneStudent,
                                                         Undefined::oneStudent,
                                                         Undefined::oneStudent,
                                                         Undefined::oneStudent},
                                           UndefinedCase{"everyoneAlike",
                                                         {rightOf(2), rightOf(2), rightOf(2)},
                                                         Undefined::none,
                                                         Undefined::noSpreadOfTotal,
                                                         Undefined::groupsOverlap,
                                                         Undefined::noVariance},
                                           UndefinedCase{
                                               "firstQuestionRightForAll",
                                               {rightOf(1), rightOf(3), rightOf(5), rightOf(2)},
                                               Undefined::none,
                                               Undefined::none,
                                               Undefined::none,
                                               Undefined::noVariance}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemAnalysis, CancelledQuestionsLeaveTheTestsFiguresButKeepTheirCounts) {
    const AnswerKey key =
        readAnswerKey("pytania = 3\nanulowane = 2\nwariant 0 = A B C\n", "klucz.txt");
    const ItemAnalysis a = analyseItems(key, examOf(key, {{"A", "B", "C"}, {"B", "AB", ""}}));
    EXPECT_EQ(a.exam.questions, 2);
    const QuestionAnalysis& cancelled = a.questions[1];
    EXPECT_EQ(cancelled.difficulty.undefined, Undefined::cancelled);
    EXPECT_EQ(cancelled.alphaWithout.undefined, Undefined::cancelled);
    EXPECT_EQ(cancelled.flags, std::vector<QuestionFlag>{QuestionFlag::cancelled});
    // The sheet marked AB counts once under A and once under B, so the options add up to 3 for two
    // students; `several` tells that one of them marked more than one.
    EXPECT_EQ(cancelled.all.options, (std::array<int, optionCount>{1, 2, 0, 0, 0}));
    EXPECT_EQ(cancelled.all.several, 1);
    EXPECT_EQ(a.questions[2].all.empty, 1);
    // Two questions still count, and leaving this one out would keep a single question, too few
    // for alpha.
    EXPECT_EQ(a.questions[0].alphaWithout.undefined, Undefined::tooFewQuestions);
}

TEST(ItemAnalysis, AWrongOptionIsJudgedByTheKeyOfEachStudentsVariant) {
    // Question 1 is A in variant 0 and B in variant 1 (asked second there); question 2 sorts the
    // students: the upper half answers it right.
    const AnswerKey key = readAnswerKey(
        "pytania = 2\nwariant 0 = A A\nwariant 1 = A B\nwariant 1 kolejnosc = 2 1\n", "klucz.txt");
    std::vector<std::vector<std::string>> marks;
    std::vector<int> variants;
    for (int s = 0; s < 8; ++s) {
        const bool strong = s < 4;
        const int variant = s % 2;
        const std::string first = strong ? (variant == 0 ? "A" : "B") : "C";
        // Variant 1 asks the exam's question 2 first, so its sheets hold the same two answers in
        // swapped places. Each half of the students has two sheets of either variant.
        marks.push_back(variant == 0 ? std::vector<std::string>{first, strong ? "A" : "E"}
                                     : std::vector<std::string>{strong ? "A" : "E", first});
        variants.push_back(variant);
    }
    const ItemAnalysis right = analyseItems(key, examOf(key, marks, variants));
    EXPECT_EQ(right.questions[0].upperDrawn, 0) << "B is right for the variant 1 students";
    EXPECT_FALSE(right.questions[0].sameKeyInEveryVariant());
    // The strong students of variant 0 now choose B, which is wrong for them.
    marks[0][0] = marks[2][0] = "B";
    const ItemAnalysis wrong = analyseItems(key, examOf(key, marks, variants));
    // In variant 0 the exam's question 1 is in the first place, so marks[0][0] and marks[2][0] are
    // answers to it. Those two students drop to one point but tie for the third place of the upper
    // group, so all four strong students stay in it. B is now wrong for two of them while nobody
    // there chose A; Options{2} is the bit of B.
    EXPECT_EQ(wrong.questions[0].upperDrawn, Options{2});
    EXPECT_TRUE(wrong.questions[0].flagged(QuestionFlag::upperPrefersWrong));
}

}  // namespace
}  // namespace scoring
