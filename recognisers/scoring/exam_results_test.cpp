/*
 * Runs scoreExam on small hand-built exams and checks the rows, flags, grades and summary it
 * returns. Helpers build the inputs: record gives marks, recordsOf and mapOf wrap sheets and
 * students, and correctionsOf goes through the real parser. One three-question key serves the
 * whole suite, so expected points can be worked out by comparing a sheet's letters with A B C or C
 * B A. The last, parameterised test checks that a correction the exam cannot use is refused with
 * its file, line and Polish message.
 */
#include "recognisers/scoring/exam_results.h"

#include <gtest/gtest.h>

#include "recognisers/scoring/test_support/input_errors.h"
#include "testsupport/case_name.h"

namespace scoring {
namespace {

// Options is a set of bits, one per letter from bit 0, so A is 1, C is 4 and a question marked
// with both reads as A | C = 5.
constexpr Options A = 1, C = 4;

// Three questions; variant 0 is A B C, variant 1 is C B A; 50% dst, 100% bdb.
const AnswerKey key = readAnswerKey(
    "pytania = 3\nprogi = 50 dst, 100 bdb\nwariant 0 = A B C\nwariant 1 = C B A\n", "klucz.txt");

// A record of sheet `number` with the numbers and the marks per question (value of each option).
SheetRecord record(int number, SheetNumbers numbers, const std::vector<std::string>& questions) {
    // Boxes not named in `questions` keep the value SheetRecord starts with. The number also
    // serves as line and image name, so a sheet can be told apart wherever it is reported.
    SheetRecord r;
    r.number = number;
    r.image = "skaner" + std::to_string(number) + ".png";
    r.numbers = numbers;
    r.line = number;
    // Answers lie flat, five boxes to a question: "B" for the second question sets index 1 * 5 + 1
    // = 6. A string may name several boxes, as "AC" does for a double mark, and an empty one
    // leaves the question unmarked.
    for (std::size_t q = 0; q < questions.size(); ++q) {
        for (char c : questions[q]) {
            if (c >= 'A' && c <= 'E')
                r.answers[q * 5 + (c - 'A')] = 1;
            if (c >= 'a' && c <= 'e')
                r.answers[q * 5 + (c - 'a')] = -1;  // lower case: ambiguous
        }
    }
    return r;
}

// The file name matters: the message about a sheet without a record quotes records.txt.
Records recordsOf(std::vector<SheetRecord> sheets) {
    Records records;
    records.file = "records.txt";
    records.sheets = std::move(sheets);
    return records;
}

// The order of `pages` is the order in which students are expected in the results. An album given
// twice stands for one student with two sheets, as with 13 in the first test.
SheetMap mapOf(const std::vector<std::pair<SheetCode, std::string>>& pages) {
    std::vector<MappedSheet> mapped;
    int line = 2;
    for (const auto& [code, album] : pages)
        mapped.push_back(
            {{code, {album, "Nazwisko" + album, "Imię" + album}}, "karty.csv", line++});
    SheetMap map;
    map.add(mapped);
    return map;
}

// Parsing real text gives the corrections true line numbers, which the refusal cases compare.
Corrections correctionsOf(const std::string& text) {
    return readCorrections(text, "poprawki.txt");
}

// The reference points into `results`, which must outlive it. A sheet without a row throws, so the
// test fails with the sheet's number instead of reading a wrong row.
const ResultRow& rowOfSheet(const ExamResults& results, int sheet) {
    for (const ResultRow& row : results.rows) {
        if (row.sheet == sheet)
            return row;
    }
    throw std::logic_error("no row of sheet " + std::to_string(sheet));
}

TEST(ExamResults, ListsEveryStudentOfTheMapAndEverySheetWithoutOne) {
    // A code is the pair of sheet number and variant. Code 4 has no record below, which makes
    // student 14 absent, while codes 3 and 14 both belong to student 13.
    const SheetMap map =
        mapOf({{{1, 0}, "11"}, {{2, 1}, "12"}, {{3, 0}, "13"}, {{4, 0}, "14"}, {{14, 0}, "13"}});
    // The change spoils the check but leaves the variant readable, so the sheet can still be
    // scored although nobody can be given it.
    SheetNumbers misread = encodeSheetCode({5, 1});
    misread[1] += 1;  // one box of the check number read as filled
    const Records records = recordsOf({
        record(1, encodeSheetCode({1, 0}), {"A", "B", "D"}),  // 11: 2 of 3
        record(2, encodeSheetCode({2, 1}), {"C", "B", "A"}),  // 12: variant B, 3 of 3
        record(3, encodeSheetCode({3, 0}), {"A", "", ""}),    // 13, first sheet
        record(4, encodeSheetCode({14, 0}), {"A", "B", ""}),  // 13, reprinted sheet
        record(5, misread, {"C", "B", "A"}),
        record(6, encodeSheetCode({99, 0}), {"A", "B", "C"}),  // a code no map has
    });
    const ExamResults results = scoreExam(key, records, map, {}, {});
    // Seven rows: one each for 11, 12 and the absent 14, two for 13, and two for the sheets of
    // nobody. ASSERT stops the test here, since the lines below index up to 6.
    ASSERT_EQ(results.rows.size(), 7u);
    // Students in the map's order, then the sheets of nobody by record number.
    EXPECT_EQ(results.rows[0].student->album, "11");
    // 2 of 3 points is about 67%, over the 50% for dst and under the 100% for bdb.
    EXPECT_EQ(results.rows[0].grade, "dst");
    EXPECT_EQ(results.rows[0].score->total, Points::whole(2));
    EXPECT_EQ(results.rows[1].student->album, "12");
    EXPECT_EQ(results.rows[1].variant, 1);
    EXPECT_EQ(results.rows[1].grade, "bdb");
    EXPECT_EQ(results.rows[2].sheet, 3);
    EXPECT_EQ(results.rows[2].flags.otherSheets, std::vector<int>{4});
    // With two sheets for one student neither is graded, as it is not known which one counts. Both
    // keep their scores.
    EXPECT_EQ(results.rows[2].grade, std::nullopt);
    // `sheet` is the record number, not the number in the code: record 4 carries code 14.
    EXPECT_EQ(results.rows[3].sheet, 4);
    EXPECT_EQ(results.rows[3].flags.otherSheets, std::vector<int>{3});
    EXPECT_TRUE(results.rows[3].score.has_value());
    EXPECT_EQ(results.rows[4].student->album, "14");
    EXPECT_TRUE(results.rows[4].flags.absent);
    EXPECT_EQ(results.rows[4].grade, std::nullopt);
    const ResultRow& five = results.rows[5];
    EXPECT_EQ(five.sheet, 5);
    EXPECT_FALSE(five.student.has_value());
    EXPECT_TRUE(five.flags.unassigned && five.flags.codeFailsCheck);
    EXPECT_EQ(five.variant, 1);  // scored under the variant its numbers give
    EXPECT_EQ(five.score->total, Points::whole(3));
    EXPECT_EQ(five.grade, std::nullopt);
    EXPECT_TRUE(results.rows[6].flags.codeNotInMap);
    EXPECT_EQ(results.rows[6].grade, std::nullopt);

    const ExamSummary& s = results.summary;
    // Scored counts sheets and graded counts students: the six records include the two of student
    // 13 and the two without a student, and only 11 and 12 get a grade.
    EXPECT_EQ(s.sheetsScored, 6);
    EXPECT_EQ(s.studentsGraded, 2);
    EXPECT_EQ(s.absent, 1);
    EXPECT_EQ(s.unassigned, 2);
    // The pair of sheets of student 13 counts once, not twice.
    EXPECT_EQ(s.duplicates, 1);
    // Four fits the two sheets of student 13 and the two unassigned ones; the absent student is
    // not among them.
    EXPECT_EQ(s.forReview, 4);
    // The mean is over graded students, (2 + 3) / 2. Over the six scored sheets it would be 14 /
    // 6, about 2.33.
    EXPECT_DOUBLE_EQ(s.meanPoints, 2.5);
    ASSERT_EQ(s.grades.size(), 2u);
    EXPECT_EQ(s.grades[0].grade, "dst");
    EXPECT_EQ(s.grades[1].grade, "bdb");
}

TEST(ExamResults, AbsentStudentsGetTheAbsentGradeOnlyWhenAsked) {
    const SheetMap map = mapOf({{{1, 0}, "11"}});
    ExamOptions options;
    // Given in capitals to show that the grade comes out in small letters. It fills the row's
    // grade, yet the student does not count as graded.
    options.absentGrade = "NIEOBECNY";
    const ExamResults results = scoreExam(key, recordsOf({}), map, {}, options);
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_EQ(results.rows[0].grade, "nieobecny");
    EXPECT_EQ(results.summary.studentsGraded, 0);
    // An unknown word is a wrong option, not a wrong input file, hence std::invalid_argument and
    // not InputError.
    options.absentGrade = "obecny";
    EXPECT_THROW(scoreExam(key, recordsOf({}), map, {}, options), std::invalid_argument);
}

TEST(ExamResults, CorrectionsKeyInARefusedSheetAndFixAnswersKeepingTheReading) {
    const SheetMap map = mapOf({{{1, 0}, "11"}, {{2, 1}, "12"}, {{3, 0}, "13"}});
    // Sheet 1 has an ambiguous A and a double mark for the corrections to settle. Sheet 4 repeats
    // the code of sheet 3, so student 13 would have two sheets if it were not skipped.
    const Records records = recordsOf({
        record(1, encodeSheetCode({1, 0}), {"a", "B", "AC"}),
        record(3, encodeSheetCode({3, 0}), {"A", "B", "C"}),
        record(4, encodeSheetCode({3, 0}), {"", "", ""}),
    });
    // Sheet 9 has no record, so its answers are given whole and its student by album. The text
    // after # is a comment and plays no part in scoring.
    const Corrections corrections = correctionsOf(
        "karta 1 pytanie 1 = A  # odczyt: -\n"
        "karta 1 pytanie 3 = C\n"
        "karta 9 odpowiedzi = C B -  # odczyt: brak\n"
        "karta 9 student = 12\n"
        "karta 4 pomin\n");
    ExamOptions options;
    // Sheets are numbered up to 9, which is how those with no record can be noticed.
    options.lastRecordNumber = 9;
    const ExamResults results = scoreExam(key, records, map, corrections, options);
    const ResultRow& one = rowOfSheet(results, 1);
    EXPECT_EQ(one.score->total, Points::whole(3));
    // Ambiguous and double marks are counted on the corrected answers, so none is left on this
    // sheet.
    EXPECT_EQ(one.score->ambiguous, 0);
    EXPECT_EQ(one.score->doubleMarks, 0);
    EXPECT_TRUE(one.questions[0].corrected);
    // QuestionMarks holds the clear marks first and the ambiguous ones second. `read` keeps what
    // the scanner saw while `answer` holds the corrected value.
    EXPECT_EQ(one.questions[0].read, (QuestionMarks{0, A}));
    EXPECT_EQ(one.questions[0].answer, A);
    EXPECT_FALSE(one.questions[1].corrected);
    EXPECT_EQ(one.questions[2].read, (QuestionMarks{A | C, 0}));
    EXPECT_EQ(one.grade, "bdb");
    const ResultRow& nine = rowOfSheet(results, 9);
    EXPECT_EQ(nine.student->album, "12");
    EXPECT_EQ(nine.variant, 1);  // the variant of the student's line in the map
    EXPECT_TRUE(nine.flags.keyedIn && nine.flags.unread && nine.flags.studentCorrected);
    // Under variant 1 (C B A) the keyed-in C B - has two right and one empty: 2 of 3, so dst.
    EXPECT_EQ(nine.score->total, Points::whole(2));
    EXPECT_EQ(nine.grade, "dst");
    // The skipped sheet no longer makes a duplicate of student 13.
    EXPECT_EQ(rowOfSheet(results, 3).grade, "bdb");
    EXPECT_EQ(results.summary.skipped, 1);
    // Sheets 2, 5 to 8 were scanned but have no record.
    EXPECT_EQ(results.summary.unread, 5);
    EXPECT_EQ(results.warnings.size(), 5u);
}

// Rows given up are released on several threads: what is copied, moved or assigned keeps its
// own rows whole.
TEST(ExamResults, CopiedMovedAndAssignedKeepTheirOwnRows) {
    // Thousands of rows make the release of a replaced result large enough to matter; the one-row
    // result below covers the small case.
    std::vector<SheetRecord> sheets;
    for (int n = 1; n <= 9000; ++n)
        sheets.push_back(record(n, {1, 0, 0, 0}, {n % 2 == 0 ? "A" : "C", "B", "C"}));
    const ExamResults large = scoreExam(key, recordsOf(sheets), {}, {}, {});
    const ExamResults small =
        scoreExam(key, recordsOf({record(4, {1, 0, 0, 0}, {"A", "B", "C"})}), {}, {}, {});
    // Folds the sheet and its question count into one number, 13 for sheet 1 with three questions,
    // so the comparison also reads the vector nested in each row's score.
    const auto sheetsOf = [](const ExamResults& results) {
        std::vector<int> numbers;
        for (const ResultRow& row : results.rows)
            numbers.push_back(row.sheet * 10 + static_cast<int>(row.score->questions.size()));
        return numbers;
    };
    ExamResults copy = large;
    EXPECT_EQ(sheetsOf(copy), sheetsOf(large));
    ExamResults moved = std::move(copy);
    EXPECT_EQ(sheetsOf(moved), sheetsOf(large));
    // Here 9000 rows are replaced by one, and on line with the next assignment one by 9000; the
    // source must stay whole both times.
    moved = small;
    EXPECT_EQ(sheetsOf(moved), sheetsOf(small));
    moved = ExamResults(large);
    EXPECT_EQ(sheetsOf(moved), sheetsOf(large));
    // A second name for `moved`, so the next line assigns the object to itself; its rows must
    // survive that.
    const ExamResults& same = moved;
    moved = same;
    EXPECT_EQ(sheetsOf(moved), sheetsOf(large));
    EXPECT_EQ(moved.summary.sheetsScored, 9000);
}

TEST(ExamResults, WithoutAMapEverySheetIsScoredUnderItsRecordNumber) {
    // The three sheets have equal marks and differ only in their fourth number, so any difference
    // in the scores comes from the variant chosen.
    const Records records = recordsOf({
        record(1, {0, 0, 0, 1}, {"C", "B", "A"}),
        record(2, {0, 0, 0, 0}, {"C", "B", "A"}),
        record(3, {0, 0, 0, 2}, {"C", "B", "A"}),
    });
    const ExamResults byDefault = scoreExam(key, records, {}, {}, {});
    ASSERT_EQ(byDefault.rows.size(), 3u);
    for (const ResultRow& row : byDefault.rows) {
        EXPECT_FALSE(row.student.has_value());
        EXPECT_FALSE(row.flags.unassigned);
        EXPECT_EQ(row.variant, 0);
        // Without a variant number variant 0 applies: C B A against A B C agrees only in B, one
        // point.
        EXPECT_EQ(row.score->total, Points::whole(1));
    }
    ExamOptions options;
    // Numbers are counted from 1, so 4 picks the last of the four. Record 1 then falls under
    // variant 1 and all three answers are right.
    options.variantNumber = 4;
    const ExamResults byNumber = scoreExam(key, records, {}, {}, options);
    EXPECT_EQ(byNumber.rows[0].variant, 1);
    EXPECT_EQ(byNumber.rows[0].score->total, Points::whole(3));
    EXPECT_EQ(byNumber.rows[0].grade, "bdb");
    EXPECT_EQ(byNumber.rows[1].variant, 0);
    // The key has no variant 2. The row keeps the number that was read but has no score, and goes
    // to review.
    EXPECT_EQ(byNumber.rows[2].variant, 2);
    EXPECT_TRUE(byNumber.rows[2].flags.noKey);
    EXPECT_FALSE(byNumber.rows[2].score.has_value());
    EXPECT_TRUE(byNumber.rows[2].forReview());
}

// One refused correction: `line` and `problem` are the place and the Polish text expected in the
// error, and `withMap` chooses between a map with student 11 and an empty one.
struct CorrectionErrorCase {
    const char* name;
    const char* corrections;
    bool withMap;
    int line;
    const char* problem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise a failing case would be printed as raw bytes.
void PrintTo(const CorrectionErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class UnusableCorrection : public ::testing::TestWithParam<CorrectionErrorCase> {};

TEST_P(UnusableCorrection, IsRefusedNamingItsLine) {
    const CorrectionErrorCase& c = GetParam();
    const SheetMap map = c.withMap ? mapOf({{{1, 0}, "11"}}) : SheetMap();
    const Records records = recordsOf({record(1, encodeSheetCode({1, 0}), {"A"})});
    // Parsing runs inside the lambda too, so a refusal counts whether it comes from
    // readCorrections or from scoreExam.
    expectInputError([&] { scoreExam(key, records, map, correctionsOf(c.corrections), {}); },
                     "poprawki.txt", c.line, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, UnusableCorrection,
    ::testing::Values(
        CorrectionErrorCase{"questionBeyondTheKey", "karta 1 pomin\nkarta 1 pytanie 4 = A\n", true,
                            2, "pytanie 4 poza egzaminem (pytania = 3 w klucz.txt)"},
        CorrectionErrorCase{"keyedInOfTheWrongLength", "karta 2 odpowiedzi = A B\n", true, 1,
                            "2 grup odpowiedzi zamiast 3 (pytania = 3 w klucz.txt)"},
        CorrectionErrorCase{"albumNotInTheMap", "karta 1 student = 99\n", true, 1,
                            "numeru albumu 99 nie ma w mapie kart"},
        CorrectionErrorCase{"studentWithoutAMap", "karta 1 student = 11\n", false, 1,
                            "przypisanie karty do studenta wymaga mapy kart (--map)"},
        CorrectionErrorCase{"answerOfASheetWithoutARecord", "karta 2 pytanie 1 = A\n", true, 1,
                            "karta 2 nie ma odczytu w records.txt: podaj wszystkie jej "
                            "odpowiedzi („karta 2 odpowiedzi = ...”)"}),
    testsupport::CaseName());

}  // namespace
}  // namespace scoring
