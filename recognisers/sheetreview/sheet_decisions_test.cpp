/*
 * Checks which doubts of a row a set of correction lines decides. Each table case pairs a
 * hand-built row of sheet 4 with corrections text, reads that text with scoring::readCorrections
 * and compares one flag per doubt; what settled and open should say follows from the same flags.
 * Separate tests cover taking a correction back, a row without doubts and which lines are kept for
 * a sheet. The doubts are constants rather than derived from marks, so the flags stand in the
 * order given to sheetWith.
 */
#include "recognisers/sheetreview/sheet_decisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"

namespace sheetreview {
namespace {

// Sheet 4 with the doubts given; sheet 5 carries the same numbers.
SheetRow sheetWith(std::vector<Doubt> doubts, SheetStatus status = SheetStatus::recognised) {
    SheetRow row;
    // Both ends are 4, so count() gives 1 and the row stands for a single sheet.
    row.number = row.lastNumber = 4;
    row.status = status;
    row.doubts = std::move(doubts);
    return row;
}

// The fields are kind, question from 1, option bits and other sheets. The bits run from A = 1, so
// 4 is C, 3 is A and B, and 17 (1 + 16) is A and E.
const Doubt ambiguous12{DoubtKind::ambiguousAnswer, 12, 4, {}};
const Doubt double3{DoubtKind::doubleMark, 3, 3, {}};
const Doubt double7{DoubtKind::doubleMark, 7, 17, {}};
const Doubt refused{DoubtKind::refused, 0, 0, {}};
const Doubt empty{DoubtKind::noAnswer, 0, 0, {}};
const Doubt beyond40{DoubtKind::beyondQuestions, 40, 1, {}};
const Doubt failedCheck{DoubtKind::failedCheck, 0, 0, {}};
// Names sheet 5 as the other one, which is why some cases correct sheet 5 and expect a doubt of
// sheet 4 to be decided.
const Doubt sameAs5{DoubtKind::duplicateNumbers, 0, 0, {5}};

struct DecidedCase {
    const char* name;
    SheetRow row;
    // Matters for the refused sheet: the same keyed-in answers decide it when this is false and
    // leave it open when it is true, until a student is assigned too.
    bool withMap;
    const char* corrections;
    std::vector<bool> decided;  // per doubt
};

// GoogleTest finds this by argument lookup and prints the case's name on failure instead of its
// raw bytes.
void PrintTo(const DecidedCase& c, std::ostream* os) {
    *os << c.name;
}

// In the double mark case the second line sets question 8, which is neither doubt's question, so
// question 7 stays open and the flags are {true, false}. In the empty sheet case setting question
// 1 to "-" is enough for both doubts, though one of them is about question 40.
const DecidedCase decidedCases[] = {
    {"NoCorrectionDecidesNothing", sheetWith({ambiguous12, double3}), true, "", {false, false}},
    {"AnAmbiguousAnswerSetIsDecided",
     sheetWith({ambiguous12}),
     true,
     "karta 4 pytanie 12 = B\n",
     {true}},
    {"AnotherSheetsAnswerDecidesNothing",
     sheetWith({ambiguous12}),
     true,
     "karta 3 pytanie 12 = B\n",
     {false}},
    {"EachDoubleMarkIsDecidedByItsOwnQuestion",
     sheetWith({double3, double7}),
     true,
     "karta 4 pytanie 3 = A\nkarta 4 pytanie 8 = A\n",
     {true, false}},
    {"KeyedInAnswersDecideEveryQuestion",
     sheetWith({double3, double7}),
     true,
     "karta 4 odpowiedzi = A B C D E A B\n",
     {true, true}},
    {"LeavingTheSheetOutDecidesAll",
     sheetWith({double3, failedCheck, sameAs5}),
     true,
     "karta 4 pomin\n",
     {true, true, true}},
    {"ARefusedSheetKeyedInOfBlankFormsIsDecided",
     sheetWith({refused}, SheetStatus::refused),
     false,
     "karta 4 odpowiedzi = A B\n",
     {true}},
    {"ARefusedSheetKeyedInOfPerStudentFormsWantsItsStudent",
     sheetWith({refused}, SheetStatus::refused),
     true,
     "karta 4 odpowiedzi = A B\n",
     {false}},
    {"ARefusedSheetKeyedInAndAssignedIsDecided",
     sheetWith({refused}, SheetStatus::refused),
     true,
     "karta 4 odpowiedzi = A B\nkarta 4 student = 100004\n",
     {true}},
    {"AStudentAloneDecidesNoRefusedSheet",
     sheetWith({refused}, SheetStatus::refused),
     true,
     "karta 4 student = 100004\n",
     {false}},
    {"AnEmptySheetWithAnAnswerSetIsDecided",
     sheetWith({empty, beyond40}),
     true,
     "karta 4 pytanie 1 = -\n",
     {true, true}},
    {"NumbersFailingTheCheckAreDecidedByTheStudent",
     sheetWith({failedCheck, ambiguous12}),
     true,
     "karta 4 student = 100004\n",
     {true, false}},
    {"TheSameNumbersAreDecidedWhenTheOtherSheetIsLeftOut",
     sheetWith({sameAs5}),
     true,
     "karta 5 pomin\n",
     {true}},
    {"TheSameNumbersAreDecidedWhenTheOtherSheetIsAssigned",
     sheetWith({sameAs5}),
     true,
     "karta 5 student = 100005\n",
     {true}},
    {"TheSameNumbersStayWhileTheOtherSheetIsOnlyCorrected",
     sheetWith({sameAs5}),
     true,
     "karta 5 pytanie 1 = A\n",
     {false}},
};

class SheetDecisionsTest : public testing::TestWithParam<DecidedCase> {};

TEST_P(SheetDecisionsTest, DecideTheDoubtsTheCorrectionsAnswer) {
    const DecidedCase& c = GetParam();
    const SheetDecisions decisions(scoring::readCorrections(c.corrections, "poprawki.txt"),
                                   c.withMap);
    EXPECT_EQ(decisions.decided(c.row), c.decided);
    // True when no flag is false. An empty list would also give true while settled is false for a
    // row without doubts, so each case here needs at least one doubt; that situation has its own
    // test below.
    const bool all = std::find(c.decided.begin(), c.decided.end(), false) == c.decided.end();
    EXPECT_EQ(decisions.settled(c.row), all);
    EXPECT_EQ(decisions.open(c.row), !all);
}

INSTANTIATE_TEST_SUITE_P(Doubts, SheetDecisionsTest, testing::ValuesIn(decidedCases),
                         testsupport::CaseName());

TEST(SheetDecisions, ATakeBackPutsTheSheetBackAmongThoseToDecide) {
    // Both lines set question 12. Taking the target back has to remove the two of them: if only
    // the later one went, the B line would count again and the row would stay settled.
    const std::string written = "karta 4 pytanie 12 = B\nkarta 4 pytanie 12 = C\n";
    const SheetRow row = sheetWith({ambiguous12});
    EXPECT_TRUE(SheetDecisions(scoring::readCorrections(written, "p"), true).settled(row));
    const std::string taken =
        scoring::withoutTarget(written, {4, scoring::Correction::Kind::answer, 12}, "p");
    const SheetDecisions after(scoring::readCorrections(taken, "p"), true);
    EXPECT_TRUE(after.open(row));
    EXPECT_FALSE(after.settled(row));
}

TEST(SheetDecisions, ASheetWithoutDoubtsIsNeitherOpenNorSettled) {
    // Leaving the sheet out decides every kind of doubt, so even the strongest correction must not
    // turn an empty list of doubts into a settled row.
    const SheetDecisions decisions(scoring::readCorrections("karta 4 pomin\n", "p"), true);
    EXPECT_FALSE(decisions.open(sheetWith({})));
    EXPECT_FALSE(decisions.settled(sheetWith({})));
}

TEST(SheetDecisions, TheLinesOfASheetAreTheLastOfEachTargetInFileOrder) {
    const SheetDecisions decisions(scoring::readCorrections("karta 4 pytanie 2 = A\n"
                                                            "karta 4 student = 11\n"
                                                            "karta 9 pomin\n"
                                                            "karta 4 pytanie 2 = C\n"
                                                            "karta 4 pytanie 3 = D\n",
                                                            "p"),
                                   true);
    const std::vector<scoring::Correction> lines = decisions.linesOf(4);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].line, 2);
    EXPECT_EQ(lines[1].line, 4);
    EXPECT_EQ(lines[2].line, 5);
    EXPECT_TRUE(decisions.linesOf(7).empty());
}

}  // namespace
}  // namespace sheetreview
