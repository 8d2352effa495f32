/*
 * Checks the rules at three levels: single questions from a table of cases, whole sheets with
 * totals and flags worked out by hand, and SheetScorer against scoreSheet on random keys and
 * sheets. Keys are written as text and read by readAnswerKey, so these tests also depend on the
 * key format. The random comparison only shows that both ways agree; the worked numbers of the
 * other tests tie them to the rules.
 */
#include "recognisers/scoring/sheet_scoring.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testsupport/case_name.h"

namespace scoring {
namespace {

constexpr Options A = 1, B = 2, C = 4, D = 8, E = 16;
constexpr long long unit = Points::unitsPerPoint;

struct QuestionCase {
    const char* name;
    const char* settings;  // key lines before the variant
    Options correct;       // 0: cancelled
    Options marked;
    Options ambiguous;
    // 60 divides evenly by 1 to 5, so halves and thirds of a point stay whole: 180 is 3 points, 90
    // is 1.5 and -30 is minus 0.5.
    long long pointsTimes60;  // the expected points times 60
    Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes.
void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionRule : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionRule, GivesThePointsAndOutcomeOfTheRule) {
    const QuestionCase& c = GetParam();
    // A key of a single question worth 3 points. When `correct` is 0, the text that optionsText
    // gives has to be read as a cancelled question; an empty `settings` leaves a blank line.
    const AnswerKey key = readAnswerKey(std::string("pytania = 1\npunkty = 3\n") + c.settings +
                                            "\nwariant 0 = " + optionsText(c.correct) + "\n",
                                        "klucz.txt");
    const QuestionScore score =
        scoreQuestion(key, key.variant(0)->questions[0], {c.marked, c.ambiguous});
    EXPECT_EQ(score.points.units, c.pointsTimes60 * (unit / 60));
    EXPECT_EQ(score.outcome, c.outcome);
    EXPECT_EQ(score.ambiguous, c.ambiguous != 0 && c.outcome != Outcome::cancelled);
}

// Two of the part-points cases worked out: partlyTwoRightOneWrongOfThree is (2 - 1) / 3 x 3 = 1
// point, written 60; partlyOneOfTwo is 1 / 2 x 3 = 1.5, written 90. Both are still `wrong`, as the
// marked set differs from the correct one.
INSTANTIATE_TEST_SUITE_P(
    Rules, QuestionRule,
    ::testing::Values(
        // One-answer questions, 3 points, penalty 0.5.
        QuestionCase{"oneAnswerRight", "ujemne = 0.5", C, C, 0, 180, Outcome::right},
        QuestionCase{"oneAnswerWrongTakesThePenalty", "ujemne = 0.5", C, A, 0, -30, Outcome::wrong},
        QuestionCase{"oneAnswerWrongWithoutPenalty", "", C, A, 0, 0, Outcome::wrong},
        QuestionCase{"oneAnswerBlank", "ujemne = 0.5", C, 0, 0, 0, Outcome::blank},
        QuestionCase{"aDoubleMarkGivesNoPointsAndNoPenalty", "ujemne = 0.5", C, A | C, 0, 0,
                     Outcome::doubleMark},
        QuestionCase{"everyOptionMarkedIsADoubleMark", "ujemne = 0.5", C, A | B | C | D | E, 0, 0,
                     Outcome::doubleMark},
        QuestionCase{"anAmbiguousMarkCountsAsNotMarked", "ujemne = 0.5", C, 0, C, 0,
                     Outcome::blank},
        QuestionCase{"aMarkBesideAnAmbiguousOneStillCounts", "ujemne = 0.5", C, C, A, 180,
                     Outcome::right},
        QuestionCase{"anAmbiguousSecondMarkIsNoDoubleMark", "ujemne = 0.5", C, A, C, -30,
                     Outcome::wrong},
        // Several-answer questions, 3 points, correct B and D.
        QuestionCase{"allOrNothingExactSet", "", B | D, B | D, 0, 180, Outcome::right},
        QuestionCase{"allOrNothingSubset", "", B | D, B, 0, 0, Outcome::wrong},
        QuestionCase{"allOrNothingSuperset", "", B | D, B | D | E, 0, 0, Outcome::wrong},
        QuestionCase{"allOrNothingIgnoresThePenalty", "ujemne = 1", B | D, A, 0, 0, Outcome::wrong},
        QuestionCase{"severalBlank", "", B | D, 0, 0, 0, Outcome::blank},
        QuestionCase{"partlyExactSet", "wielokrotne = czesciowo", B | D, B | D, 0, 180,
                     Outcome::right},
        QuestionCase{"partlyOneOfTwo", "wielokrotne = czesciowo", B | D, D, 0, 90, Outcome::wrong},
        QuestionCase{"partlyRightAndWrongCancel", "wielokrotne = czesciowo", B | D, B | E, 0, 0,
                     Outcome::wrong},
        QuestionCase{"partlyNeverBelowZero", "wielokrotne = czesciowo", B | D, A | C | E, 0, 0,
                     Outcome::wrong},
        QuestionCase{"partlyTwoRightOneWrongOfThree", "wielokrotne = czesciowo", A | B | C,
                     A | B | D, 0, 60, Outcome::wrong},
        QuestionCase{"partlyOneOfThreeIsAThird", "wielokrotne = czesciowo", A | B | C, C, 0, 60,
                     Outcome::wrong},
        // Cancelled questions.
        QuestionCase{"cancelledGivesEveryoneItsPoints", "", 0, 0, 0, 180, Outcome::cancelled},
        QuestionCase{"cancelledGivesItsPointsWhateverIsMarked", "ujemne = 1", 0, A | B, 0, 180,
                     Outcome::cancelled},
        QuestionCase{"cancelledIsNeverFlaggedAmbiguous", "", 0, 0, A, 180, Outcome::cancelled}),
    testsupport::CaseName());

// Positions past the list stay unmarked, because `marks{}` clears the whole array. The list must
// not be longer than the array, as the index is not checked.
SheetMarks marksOf(const std::vector<std::pair<Options, Options>>& questions) {
    SheetMarks marks{};
    for (std::size_t q = 0; q < questions.size(); ++q)
        marks[q] = {questions[q].first, questions[q].second};
    return marks;
}

TEST(SheetRule, AddsTheQuestionsAndCountsEachOutcome) {
    const AnswerKey key = readAnswerKey(
        "pytania = 6\nujemne = 0.25\npunkty 6 = 2\nanulowane = 5\nwariant 0 = A B C DE A B\n",
        "klucz.txt");
    // Against A, B, C, DE, A, B this gives right, wrong, double mark, right with E also ambiguous,
    // cancelled, and blank, since question 6 has only an ambiguous B. Questions 4 and 6 are the
    // two flagged.
    const SheetScore score = scoreSheet(
        key, *key.variant(0), marksOf({{A, 0}, {C, 0}, {A | C, 0}, {D | E, E}, {0, 0}, {0, B}}));
    // 1 - 0.25 + 0 + 1 + 1 (cancelled) + 0.
    EXPECT_EQ(score.total, Points{unit * 11 / 4});
    EXPECT_EQ(score.maximum, Points::whole(7));
    EXPECT_EQ(score.right, 2);
    EXPECT_EQ(score.wrong, 1);
    EXPECT_EQ(score.doubleMarks, 1);
    EXPECT_EQ(score.blank, 1);
    EXPECT_EQ(score.ambiguous, 2);
    EXPECT_FALSE(score.marksBeyond);
    ASSERT_EQ(score.questions.size(), 6u);
    EXPECT_EQ(score.questions[1].points, Points{-unit / 4});
}

TEST(SheetRule, TheTotalIsNeverBelowZero) {
    const AnswerKey key =
        readAnswerKey("pytania = 3\nujemne = 1\nwariant 0 = A A A\n", "klucz.txt");
    const SheetScore score = scoreSheet(key, *key.variant(0), marksOf({{B, 0}, {B, 0}, {0, 0}}));
    // The sum is -2, raised to 0, while each wrong question keeps its own -1.
    EXPECT_EQ(score.total, Points{});
    EXPECT_EQ(score.questions[0].points, Points::whole(-1));
}

TEST(SheetRule, MarksBeyondTheExamsQuestionsAreNeverScoredButFlagged) {
    const AnswerKey key = readAnswerKey("pytania = 2\nwariant 0 = A A\n", "klucz.txt");
    SheetMarks marks = marksOf({{A, 0}, {0, 0}});
    EXPECT_FALSE(scoreSheet(key, *key.variant(0), marks).marksBeyond);
    marks[49].marked = A;
    const SheetScore marked = scoreSheet(key, *key.variant(0), marks);
    EXPECT_TRUE(marked.marksBeyond);
    EXPECT_EQ(marked.total, Points::whole(1));
    EXPECT_EQ(marked.questions.size(), 2u);
    // Replaces the mark by an ambiguous one, which has to raise the flag by itself.
    marks[49] = {0, B};
    EXPECT_TRUE(scoreSheet(key, *key.variant(0), marks).marksBeyond);
}

TEST(SheetRule, ALeftOutQuestionLeavesTheMaximum) {
    const AnswerKey key = readAnswerKey(
        "pytania = 3\nanulowane = 2\nanulowane_tryb = pomin\nwariant 0 = A A A\n", "klucz.txt");
    // Question 2 is marked with the option the key gives, yet adds nothing: 1 + 0 + 1 points out
    // of 2, not 3.
    const SheetScore score = scoreSheet(key, *key.variant(0), marksOf({{A, 0}, {A, 0}, {A, 0}}));
    EXPECT_EQ(score.total, Points::whole(2));
    EXPECT_EQ(score.maximum, Points::whole(2));
    EXPECT_TRUE(score.questions[1].leftOut);
    EXPECT_EQ(score.questions[1].points, Points{});
    EXPECT_EQ(score.questions[1].outcome, Outcome::cancelled);
}

}  // namespace
}  // namespace scoring

namespace scoring {
namespace {

// A key of 30 random questions (one and several answers, random points, cancelled ones) under
// the settings.
AnswerKey randomKey(std::mt19937& random, const std::string& settings) {
    std::string groups;
    std::string points;
    for (int q = 1; q <= 30; ++q) {
        // One set in 32 is empty and goes in as "-", a cancelled question.
        const unsigned correct = random() % 32;
        groups.append(" ").append(correct == 0 ? "-" : optionsText(static_cast<Options>(correct)));
        points.append("punkty ").append(std::to_string(q)).append(" = ");
        // Gives values from 0,0 to 3,9999 with a comma before the decimals; these get no leading
        // zeros, so 2 and 37 make 2,37.
        points.append(std::to_string(random() % 4)).append(",");
        points.append(std::to_string(random() % 10000)).append("\n");
    }
    return readAnswerKey(
        "pytania = 30\n" + settings + "\n" + points + "wariant 0 =" + groups + "\n", "klucz.txt");
}

TEST(SheetScorer, ScoresEverySheetAsTheRulesQuestionByQuestionDo) {
    // With a fixed seed std::mt19937 gives the same sequence on every platform, so a failure can
    // be repeated.
    std::mt19937 random(11);
    for (const char* settings :
         {"", "ujemne = 0.3333", "ujemne = 2\nwielokrotne = czesciowo",
          "wielokrotne = czesciowo\nanulowane = 2, 5\nanulowane_tryb = pomin",
          "ujemne = 0.5\nanulowane = 7\nanulowane_tryb = wszyscy"}) {
        const AnswerKey key = randomKey(random, settings);
        // `scorer` refers to `key`, which is declared first and so outlives it.
        const SheetScorer scorer(key, *key.variant(0));
        for (int sheet = 0; sheet < 400; ++sheet) {
            SheetMarks marks{};
            for (QuestionMarks& question : marks) {
                // The & of two random sets marks each option with a chance of 1/4, so blanks and
                // single marks turn up often beside double marks.
                question.marked = static_cast<Options>(random() % 32 & random() % 32);
                question.ambiguous = static_cast<Options>(random() % 7 == 0 ? random() % 32 : 0);
            }
            // Even sheets are cleared past the key's questions; odd ones keep their random marks
            // there, so marksBeyond is met both ways.
            if (sheet % 2 == 0) {
                for (std::size_t q = key.questionCount; q < marks.size(); ++q)
                    marks[q] = {};
            }
            ASSERT_EQ(scorer.score(marks), scoreSheet(key, *key.variant(0), marks))
                << settings << ", sheet " << sheet;
        }
    }
}

}  // namespace
}  // namespace scoring
