/*
 * Tests the answer key from text to grade: what a full and a minimal key yield, how each kind of
 * mistake is reported, and which grade a score gets. Keys are written inline and read through the
 * key helper, so the tests cover line reading and interpretation together. The two parameterised
 * suites, BadKey and Grade, run one check over a table of named cases.
 */
#include "recognisers/scoring/answer_key.h"

#include <gtest/gtest.h>

#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/test_support/input_errors.h"
#include "testsupport/case_name.h"

namespace scoring {
namespace {

// The bits of the options, so that B | D stands for the group "BD", which is 10.
constexpr Options A = 1, B = 2, C = 4, D = 8, E = 16;

// The file name is fixed because error cases expect to find it in the InputError.
AnswerKey key(const std::string& text) {
    return readAnswerKey(text, "klucz.txt");
}

// The key gives only the two things that are required, the number of questions and one variant;
// all else must come from the defaults.
TEST(AnswerKey, TakesTheDefaultsOfEverySettingNotGiven) {
    const AnswerKey k = key("pytania = 3\nwariant 0 = A BD E\n");
    EXPECT_EQ(k.questionCount, 3);
    EXPECT_EQ(k.wrongPenalty, Points{});
    EXPECT_EQ(k.several, SeveralAnswers::allOrNothing);
    EXPECT_EQ(k.cancelledMode, CancelledQuestions::everyone);
    ASSERT_EQ(k.thresholds.size(), 5u);
    EXPECT_EQ(k.thresholds[0].grade, "dst");
    EXPECT_EQ(k.thresholds[0].from, Percent{500000});
    EXPECT_EQ(k.thresholds[4].grade, "bdb");
    EXPECT_EQ(k.thresholds[4].from, Percent{900000});
    ASSERT_NE(k.variant(0), nullptr);
    // A variant without a key is a null pointer, not an empty key.
    EXPECT_EQ(k.variant(1), nullptr);
    const auto& q = k.variant(0)->questions;
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].correct, A);
    EXPECT_EQ(q[1].correct, B | D);
    EXPECT_TRUE(q[1].severalAnswers());
    // "E" is one bit, so clearing the lowest set bit leaves 0; for "BD" it leaves D.
    EXPECT_FALSE(q[2].severalAnswers());
    EXPECT_EQ(q[2].points, Points::whole(1));
    // Three questions at the default 1 point each.
    EXPECT_EQ(maximumOf(k, *k.variant(0)), Points::whole(3));
}

// One key mixes the permitted ways of writing: a byte-order mark, both line endings, names and
// values in other letter cases, points with a comma and with a point, and groups separated by a
// comma or a blank. Variant 1 has an order, so the test also follows points and cancellations
// across variants.
TEST(AnswerKey, ReadsEverySettingWithCommentsBlankLinesAndAnyLetterCase) {
    const AnswerKey k =
        key("\xEF\xBB\xBF# egzamin z fizyki\r\n"
            "Pytania = 6   # sześć\r\n"
            "\r\n"
            "PUNKTY = 2\n"
            "punkty 2-3 = 1,5\n"
            "punkty 5, 6 = 0.25\n"
            "ujemne = 0.5\n"
            "wielokrotne = CZESCIOWO\n"
            "anulowane = 4\n"
            "anulowane_tryb = pomin\n"
            "progi = 40 dst, 55.5 Db, 90 celujący\n"
            "wariant 0 = a,b c ACE - B\n"
            "wariant 1 = B A A E C D\n"
            "wariant 1 kolejnosc = 2 1 3 6 5 4\n");
    EXPECT_EQ(k.questionCount, 6);
    EXPECT_EQ(k.wrongPenalty, Points{Points::unitsPerPoint / 2});
    EXPECT_EQ(k.several, SeveralAnswers::partial);
    EXPECT_EQ(k.cancelledMode, CancelledQuestions::leftOut);
    ASSERT_EQ(k.thresholds.size(), 3u);
    // 55.5% in ten-thousandths of a percent.
    EXPECT_EQ(k.thresholds[1].from, Percent{555000});
    EXPECT_EQ(k.thresholds[1].grade, "db");
    EXPECT_EQ(k.thresholds[2].grade, "celujący");
    const auto& v0 = k.variant(0)->questions;
    EXPECT_EQ(v0[0].correct, A);
    EXPECT_EQ(v0[2].correct, C);
    // A question cancelled through `anulowane` keeps the letters of its group; only "-" leaves it
    // without a right option.
    EXPECT_EQ(v0[3].correct, A | C | E);
    EXPECT_TRUE(v0[3].cancelled);  // anulowane = 4
    EXPECT_TRUE(v0[4].cancelled);  // "-"
    EXPECT_EQ(v0[4].correct, 0);
    EXPECT_EQ(v0[0].points, Points::whole(2));
    // Question 2 falls under "punkty 2-3 = 1,5", which overrides the general 2 points.
    EXPECT_EQ(v0[1].points, Points{Points::unitsPerPoint * 3 / 2});
    EXPECT_EQ(v0[5].points, Points{Points::unitsPerPoint / 4});
    // Questions 1, 2, 3 and 6 count: 2 + 1.5 + 1.5 + 0.25.
    EXPECT_EQ(maximumOf(k, *k.variant(0)), Points{Points::unitsPerPoint * 21 / 4});
    // Variant 1's questions take the points and cancellations of the questions they are.
    const auto& v1 = k.variant(1)->questions;
    EXPECT_TRUE(k.variant(1)->ordered);
    // The order 2 1 3 6 5 4 puts question 2 first, so position 0 is worth 1.5 and position 1,
    // being question 1, is worth 2.
    EXPECT_EQ(v1[0].examQuestion, 2);
    EXPECT_EQ(v1[0].points, Points{Points::unitsPerPoint * 3 / 2});
    EXPECT_EQ(v1[1].points, Points::whole(2));
    EXPECT_FALSE(v1[3].cancelled);  // question 6
    EXPECT_TRUE(v1[4].cancelled);   // question 5, written "-" in variant 0
    EXPECT_TRUE(v1[5].cancelled);   // question 4, cancelled
    // Variant 1 writes a letter for question 5, yet the "-" in variant 0 cancels it here too.
    EXPECT_EQ(v1[4].correct, C);
    // The same questions in another order must be worth the same in total.
    EXPECT_EQ(maximumOf(k, *k.variant(1)), maximumOf(k, *k.variant(0)));
}

// Each case holds a key's text, the line to be blamed and the Polish wording of the problem.
class BadKey : public ::testing::TestWithParam<InputErrorCase> {};

TEST_P(BadKey, IsRefusedNamingTheLineAndWhatIsWrong) {
    const InputErrorCase& c = GetParam();
    // The key is read inside the lambda, so that the exception is thrown within the helper that
    // expects it.
    expectInputError([&] { key(c.text); }, "klucz.txt", c.line, c.problem);
}

const std::string two = "pytania = 2\n";

INSTANTIATE_TEST_SUITE_P(
    Keys, BadKey,
    ::testing::Values(
        InputErrorCase{"unknownLetter", two + "wariant 0 = A F\n", 2,
                       "nieznana litera „F” (litery A–E) w grupie 2"},
        InputErrorCase{"repeatedLetter", two + "wariant 0 = AA B\n", 2,
                       "litera „A” powtórzona w grupie 1"},
        InputErrorCase{"fewerGroups", two + "wariant 0 = A\n", 2,
                       "1 grup odpowiedzi zamiast 2 (pytania = 2)"},
        InputErrorCase{"moreGroups", two + "wariant 0 = A B C\n", 2,
                       "3 grup odpowiedzi zamiast 2 (pytania = 2)"},
        InputErrorCase{"thresholdsOutOfOrder", two + "progi = 50 dst, 40 db\nwariant 0 = A B\n", 2,
                       "progi nie rosną: 40 po 50"},
        InputErrorCase{"equalThresholds", two + "progi = 50 dst, 50 db\nwariant 0 = A B\n", 2,
                       "progi nie rosną: 50 po 50"},
        InputErrorCase{"gradeNotInTheTable", two + "progi = 50 dostateczny\nwariant 0 = A B\n", 2,
                       "ocena „dostateczny” nie występuje w tabeli ocen protokołu"},
        InputErrorCase{"thresholdAboveHundred", two + "progi = 101 dst\nwariant 0 = A B\n", 2,
                       "próg „101” nie jest liczbą procent od 0 do 100"},
        InputErrorCase{"thresholdWithoutGrade", two + "progi = 50\nwariant 0 = A B\n", 2,
                       "próg „50” nie ma postaci „procent ocena”"},
        InputErrorCase{"unknownSetting", two + "punkty_za_pytanie = 2\n", 2,
                       "nieznane ustawienie „punkty_za_pytanie”"},
        InputErrorCase{"unknownQualifier", two + "ujemne 3 = 1\n", 2,
                       "nieznane ustawienie „ujemne 3”"},
        InputErrorCase{"noEqualsSign", two + "wariant 0 A B\n", 2,
                       "brak znaku „=” (wiersze mają postać „nazwa = wartość”)"},
        InputErrorCase{"settingTwice", two + "ujemne = 1\nUjemne = 2\n", 3,
                       "ustawienie „ujemne” podano już w wierszu 2"},
        InputErrorCase{"variantTwice", two + "wariant 0 = A B\nwariant 0 = B A\n", 3,
                       "ustawienie „wariant 0” podano już w wierszu 2"},
        InputErrorCase{"noQuestionCount", "wariant 0 = A B\n", 0,
                       "brak ustawienia „pytania” (liczby pytań egzaminu)"},
        InputErrorCase{"tooManyQuestions", "pytania = 51\n", 1,
                       "liczba pytań „51” poza zakresem 1–50"},
        InputErrorCase{"noVariant", two, 0, "brak klucza odpowiedzi („wariant 0 = ...”)"},
        InputErrorCase{"variantOutOfRange", two + "wariant 8 = A B\n", 2,
                       "wariant 8 poza zakresem 0–7"},
        InputErrorCase{"pointsOfAQuestionBeyondTheExam", two + "punkty 2-3 = 2\nwariant 0 = A B\n",
                       2, "pytanie 3 poza zakresem 1–2 (pytania = 2)"},
        InputErrorCase{"pointsNotANumber", two + "punkty = dwa\nwariant 0 = A B\n", 2,
                       "punkty „dwa” nie są liczbą od 0 do 1000 (najwyżej cztery miejsca po "
                       "przecinku)"},
        InputErrorCase{"pointsWithFiveDecimals", two + "punkty = 0.12345\nwariant 0 = A B\n", 2,
                       "punkty „0.12345” nie są liczbą od 0 do 1000 (najwyżej cztery miejsca po "
                       "przecinku)"},
        InputErrorCase{"negativePenalty", two + "ujemne = -1\nwariant 0 = A B\n", 2,
                       "ujemne „-1” nie są liczbą od 0 do 1000"},
        InputErrorCase{"unknownMode", two + "wielokrotne = czesc\nwariant 0 = A B\n", 2,
                       "wielokrotne = „czesc”: dozwolone czesciowo albo wszystko"},
        InputErrorCase{"cancelledBeyondTheExam", two + "anulowane = 3\nwariant 0 = A B\n", 2,
                       "pytanie 3 poza zakresem 1–2 (pytania = 2)"},
        InputErrorCase{"backwardRange", two + "anulowane = 2-1\nwariant 0 = A B\n", 2,
                       "„2-1” nie jest numerem pytania ani zakresem a-b"},
        InputErrorCase{"orderWithRepeats", two + "wariant 0 = A B\nwariant 0 kolejnosc = 1 1\n", 3,
                       "pytanie 1 występuje w kolejności dwa razy"},
        InputErrorCase{"shortOrder", two + "wariant 0 = A B\nwariant 0 kolejnosc = 1\n", 3,
                       "1 numerów w kolejności zamiast 2 (pytania = 2)"},
        InputErrorCase{"orderWithoutKey", two + "wariant 0 = A B\nwariant 1 kolejnosc = 2 1\n", 3,
                       "kolejność wariantu 1 bez jego klucza („wariant 1 = ...”)"},
        InputErrorCase{"nothingToScore", two + "anulowane_tryb = pomin\nwariant 0 = - -\n", 3,
                       "klucz wariantu 0 nie daje żadnych punktów do zdobycia"},
        InputErrorCase{"notUtf8",
                       two + "progi = 50 celuj\xB9"
                             "cy\n",
                       2, "tekst nie jest zapisany w UTF-8"}),
    testsupport::CaseName());

struct GradeCase {
    const char* name;
    long long total;  // in ten-thousandths of a point
    long long maximum;
    const char* grade;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const GradeCase& c, std::ostream* os) {
    *os << c.name;
}

class Grade : public ::testing::TestWithParam<GradeCase> {};

// Checks scores at and right beside a threshold, where rounding a percentage before comparing
// would give another grade.
TEST_P(Grade, IsTheLastThresholdReachedExactly) {
    const GradeCase& c = GetParam();
    // 66.6667 has all four decimals in use and lies just above two thirds.
    const AnswerKey k = key("pytania = 1\nprogi = 50 dst, 60 +dst, 66.6667 db\nwariant 0 = A\n");
    const auto points = [](long long tenThousandths) {
        // Scales ten-thousandths of a point to the units of Points: 150000 is 15 points, half of
        // the 300000 that make up 30.
        return Points{tenThousandths * (Points::unitsPerPoint / 10000)};
    };
    EXPECT_EQ(gradeFor(k, points(c.total), points(c.maximum)), c.grade);
}

// Half of 300000 is 150000, so 149999 must stay below the first threshold. At the upper one,
// 200001 of 300000 is 66.667%, which passes 66.6667% although it is only one ten-thousandth of a
// point above two thirds.
INSTANTIATE_TEST_SUITE_P(Scores, Grade,
                         ::testing::Values(GradeCase{"zero", 0, 300000, "ndst"},
                                           GradeCase{"justBelowHalf", 149999, 300000, "ndst"},
                                           GradeCase{"exactlyHalf", 150000, 300000, "dst"},
                                           GradeCase{"exactlySixtyPercent", 180000, 300000, "+dst"},
                                           // Two thirds is 66.666...%, below 66.6667%.
                                           GradeCase{"twoThirdsBelowARoundedThreshold", 200000,
                                                     300000, "+dst"},
                                           GradeCase{"justAboveTwoThirds", 200001, 300000, "db"},
                                           GradeCase{"full", 300000, 300000, "db"}),
                         testsupport::CaseName());

TEST(GradeTable, AcceptsTheProtocolsGradeTextsInAnyLetterCase) {
    EXPECT_EQ(gradeTableText("bdb"), "bdb");
    EXPECT_EQ(gradeTableText(" +DB "), "+db");
    // The capital Ą lies outside ASCII, so matching has to fold Polish letters as well.
    EXPECT_EQ(gradeTableText("CELUJĄCY"), "celujący");
    EXPECT_EQ(gradeTableText("nieobecny"), "nieobecny");
    EXPECT_EQ(gradeTableText("5"), std::nullopt);
    EXPECT_EQ(gradeTableText(""), std::nullopt);
    // Its letters all exist in CP1250, so this is refused for not being in the table and not for
    // failing to convert.
    EXPECT_EQ(gradeTableText("żółty"), std::nullopt);
}

// The empty set is written as "-", the same sign that optionsOf reads as no option.
TEST(Options, AreWrittenAsTheirLetters) {
    EXPECT_EQ(optionsText(0), "-");
    EXPECT_EQ(optionsText(A), "A");
    EXPECT_EQ(optionsText(B | D), "BD");
    EXPECT_EQ(optionsText(A | B | C | D | E), "ABCDE");
}

}  // namespace
}  // namespace scoring
