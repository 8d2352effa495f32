/*
 * Checks the finding of doubts and the wording doubtText gives them. The table builds a coded
 * sheet from a few marks and an exam from a key text, then compares the complete list from
 * sheetDoubts, order included. Further tests vary what the table holds fixed: the variant and its
 * key, the check of the numbers, the status, and several rows together through anyCodedSheet and
 * findDoubts. The last table feeds doubts straight to doubtText in both languages.
 */
#include "recognisers/sheetreview/sheet_doubts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/sheetreview/doubt_text.h"
#include "testsupport/case_name.h"

namespace sheetreview {
namespace {

// The same bits as optionsWith builds, the first option lowest, so B | D is 2 + 8 = 10.
constexpr OptionBits A = 1, B = 2, C = 4, D = 8, E = 16;

// A recognised sheet of the coded numbers of serial 7, variant 1, with the marks given as
// (question from 1, option bits, value).
struct Mark {
    int question;
    OptionBits options;
    // Written into the answers as it is: 1 for a clear mark, -1 for an ambiguous one.
    int value;
};

SheetRow sheetWith(const std::vector<Mark>& marks) {
    SheetRow row;
    row.number = 3;
    row.lastNumber = 3;
    row.status = SheetStatus::recognised;
    row.numbers = scoring::encodeSheetCode({7, 1});
    row.answers.assign(sheetQuestions * optionsPerQuestion, 0);
    // Options not named keep their 0, and marks of one question add up: {5, A, 1} and {5, B, -1}
    // put 1 at index 20 and -1 at index 21.
    for (const Mark& m : marks)
        for (int o = 0; o < optionsPerQuestion; ++o)
            if (m.options & (1u << o))
                row.answers[static_cast<std::size_t>((m.question - 1) * 5 + o)] = m.value;
    return row;
}

// An exam of `count` questions in variants 0 and 1 that take one answer, A, but those given,
// which take two, B and D.
ExamQuestions examOf(int count, const std::vector<int>& severalAnswerQuestions = {}) {
    std::string groups;
    // Builds one group per question; with three questions and the third in the list the groups are
    // " A A BD". Both variants get the same text, so the variant of the sheet makes no difference
    // in the table.
    for (int q = 1; q <= count; ++q) {
        const bool several = std::find(severalAnswerQuestions.begin(), severalAnswerQuestions.end(),
                                       q) != severalAnswerQuestions.end();
        groups += several ? " BD" : " A";
    }
    ExamQuestions exam = examQuestionsOf(
        scoring::readAnswerKey("pytania = " + std::to_string(count) + "\nwariant 0 =" + groups +
                                   "\nwariant 1 =" + groups + "\n",
                               "klucz.txt"));
    exam.variants.mapped = true;
    // The check of the numbers applies, and sheetWith's numbers pass it, so the table cases list
    // no failedCheck.
    exam.codedSheets = true;
    return exam;
}

struct DoubtCase {
    const char* name;
    std::vector<Mark> marks;
    ExamQuestions exam;
    std::vector<Doubt> doubts;
};

void PrintTo(const DoubtCase& c, std::ostream* os) {
    *os << c.name;
}

// With 30 questions, question 30 is the last inside and raises nothing, while 31 is already
// beyond. The ambiguous mark in question 46 is expected as beyond the exam, not as ambiguous. A
// single mark in question 40 also keeps the sheet from counting as empty.
const DoubtCase doubtCases[] = {
    {"ClearMarksRaiseNoDoubt", {{1, A, 1}, {2, C, 1}, {50, E, 1}}, examOf(50), {}},
    {"AnAmbiguousAnswerIsNamedWithItsQuestionAndOptions",
     {{1, A, 1}, {12, C, -1}, {13, B | D, -1}},
     examOf(50),
     {{DoubtKind::ambiguousAnswer, 12, C, {}}, {DoubtKind::ambiguousAnswer, 13, B | D, {}}}},
    {"TwoMarksInAOneAnswerQuestionAreADoubleMark",
     {{3, B | D, 1}, {4, A, 1}},
     examOf(50),
     {{DoubtKind::doubleMark, 3, B | D, {}}}},
    {"SeveralMarksInASeveralAnswerQuestionAreNoDoubleMark",
     {{3, B | D, 1}, {4, A | B | C, 1}},
     examOf(50, {3, 4}),
     {}},
    {"AMarkAndAnAmbiguousOneAreNoDoubleMark",
     {{5, A, 1}, {5, B, -1}},
     examOf(50),
     {{DoubtKind::ambiguousAnswer, 5, B, {}}}},
    {"ASheetWithoutAnyMarkIsEmpty", {}, examOf(50), {{DoubtKind::noAnswer, 0, 0, {}}}},
    {"MarksBeyondTheExamsQuestionsAreNamedPerQuestion",
     {{30, A, 1}, {31, B, 1}, {45, C | D, 1}, {46, E, -1}},
     examOf(30),
     {{DoubtKind::beyondQuestions, 31, B, {}},
      {DoubtKind::beyondQuestions, 45, C | D, {}},
      {DoubtKind::beyondQuestions, 46, E, {}}}},
    {"OnlyMarksBeyondTheExamAreStillMarks",
     {{40, A, 1}},
     examOf(30),
     {{DoubtKind::beyondQuestions, 40, A, {}}}},
};

class SheetDoubtsTest : public testing::TestWithParam<DoubtCase> {};

TEST_P(SheetDoubtsTest, NamesEachDoubtWithItsQuestion) {
    const DoubtCase& c = GetParam();
    EXPECT_EQ(sheetDoubts(sheetWith(c.marks), c.exam), c.doubts);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetDoubtsTest, testing::ValuesIn(doubtCases),
                         testsupport::CaseName());

TEST(SheetDoubts, TheKeyOfTheSheetsVariantTellsWhichMarksAreADoubleMark) {
    // Question 3 takes one answer in variant 0, two in variant 1; question 4 is cancelled.
    const scoring::AnswerKey key = scoring::readAnswerKey(
        "pytania = 4\nanulowane = 4\nwariant 0 = A B C D\nwariant 1 = A B CE D\n", "klucz.txt");
    // Two marks in cancelled question 4 must raise nothing in each round; a plain count of marks
    // would report them, so this also shows that the score decides.
    SheetRow row = sheetWith({{3, C | E, 1}, {4, A | B, 1}});
    const Doubt doubleMark{DoubtKind::doubleMark, 3, C | E, {}};
    // Each round gives the coded variant, the two settings of exam.variants and the doubts
    // expected. C and E are a double mark under variant 0's key and the right pair under variant
    // 1's. The third round carries variant 1 in its code but is not mapped, so variant 0's key
    // applies; the last one sets the number to 3 and expects variant 1's key again.
    for (const auto& [variant, mapped, variantNumber, doubts] :
         {std::tuple{0, true, 0, std::vector<Doubt>{doubleMark}},
          std::tuple{1, true, 0, std::vector<Doubt>{}},
          std::tuple{1, false, 0, std::vector<Doubt>{doubleMark}},  // blank forms: variant A
          std::tuple{1, false, 3, std::vector<Doubt>{}}}) {
        row.numbers = scoring::encodeSheetCode({7, variant});
        ExamQuestions exam = examQuestionsOf(key);
        exam.variants = {mapped, variantNumber};
        EXPECT_EQ(sheetDoubts(row, exam), doubts)
            << "variant " << variant << (mapped ? " coded" : " blank, number ") << variantNumber;
    }
}

TEST(SheetDoubts, ASheetOfAVariantWithoutAKeyHasADoubleMarkAtTwoMarks) {
    // The key covers variant 0 only, and there question 3 does take C and E. Falling back to that
    // key would hide the doubt; counting the marks finds two and reports it.
    ExamQuestions exam =
        examQuestionsOf(scoring::readAnswerKey("pytania = 4\nwariant 0 = A B CE D\n", "klucz.txt"));
    exam.variants.mapped = true;
    const SheetRow row = sheetWith({{3, C | E, 1}});  // variant 1
    EXPECT_EQ(sheetDoubts(row, exam), (std::vector<Doubt>{{DoubtKind::doubleMark, 3, C | E, {}}}));
}

TEST(SheetDoubts, NumbersThatFailTheCheckAreADoubtOnCodedSheetsOnly) {
    SheetRow row = sheetWith({{1, A, 1}});
    // Flips a single bit of the second number, so the four no longer decode as a sheet code.
    row.numbers[1] ^= 4;  // one box of the check number misread
    const Doubt failed{DoubtKind::failedCheck, 0, 0, {}};
    EXPECT_EQ(sheetDoubts(row, examOf(50)), std::vector<Doubt>{failed});
    ExamQuestions blankForms = examOf(50);
    // The same row with the check switched off: its one mark is clear, so no doubt is left.
    blankForms.codedSheets = false;
    EXPECT_EQ(sheetDoubts(row, blankForms), std::vector<Doubt>{});
}

TEST(SheetDoubts, SheetsThatWereNotReadHaveOneDoubtEach) {
    // These rows have no answers at all, so sheetDoubts has to return before it looks at any
    // question.
    for (const auto& [status, kind] : {std::pair{SheetStatus::refused, DoubtKind::refused},
                                       std::pair{SheetStatus::unreadable, DoubtKind::unreadable}}) {
        SheetRow row;
        row.status = status;
        const std::vector<Doubt> expected = {Doubt{kind, 0, 0, {}}};
        EXPECT_EQ(sheetDoubts(row, examOf(50)), expected) << statusName(status);
    }
    // A default row has the status missing, which raises no doubt of its own.
    EXPECT_EQ(sheetDoubts(SheetRow{}, examOf(50)), std::vector<Doubt>{}) << "missing";
}

TEST(SheetDoubts, OneCodedSheetMakesTheCheckApply) {
    SheetRow uncoded = sheetWith({{1, A, 1}});
    uncoded.numbers = {};
    // Two sheets without a valid code are not enough; adding one that has it turns the answer for
    // the whole exam.
    std::vector<SheetRow> rows = {uncoded, uncoded};
    EXPECT_FALSE(anyCodedSheet(rows));
    rows.push_back(sheetWith({{1, A, 1}}));
    EXPECT_TRUE(anyCodedSheet(rows));
}

TEST(SheetDoubts, SheetsWithTheSameNumbersNameEachOther) {
    std::vector<SheetRow> rows;
    for (const int number : {1, 2, 3, 4, 5}) {
        SheetRow row = sheetWith({{1, A, 1}});
        row.number = row.lastNumber = number;
        rows.push_back(row);
    }
    // Sheet 4 gets a serial of its own and sheets 2 and 5 share zeros, which leaves 1 and 3 as the
    // only pair.
    rows[3].numbers = scoring::encodeSheetCode({8, 1});
    rows[1].numbers = rows[4].numbers = {};  // numbers not printed: never duplicates
    ExamQuestions exam = examOf(50);
    // With the check on, the zeroed numbers of sheets 2 and 5 would add failedCheck doubts and
    // blur what is compared here.
    exam.codedSheets = false;
    findDoubts(rows, exam);
    const auto duplicateOf = [](std::vector<int> sheets) {
        return std::vector<Doubt>{{DoubtKind::duplicateNumbers, 0, 0, sheets}};
    };
    EXPECT_EQ(rows[0].doubts, duplicateOf({3}));
    EXPECT_EQ(rows[2].doubts, duplicateOf({1}));
    // These are indexes, so they stand for sheets 2, 4 and 5.
    for (const int i : {1, 3, 4})
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].doubts, std::vector<Doubt>{}) << i;
}

struct TextCase {
    const char* name;
    DoubtKind kind;
    int question;
    OptionBits options;
    int firstSheet;   // of a duplicate
    int secondSheet;  // of a duplicate of two, else 0
    std::string polish;
    std::string english;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// Two options are listed in option order with a comma, and the word for sheet turns plural when a
// duplicate names two of them, in Polish as in English.
const TextCase textCases[] = {
    {"Ambiguous", DoubtKind::ambiguousAnswer, 12, C, 0, 0, "pytanie 12: C niejednoznaczne",
     "question 12: C ambiguous"},
    {"AmbiguousTwo", DoubtKind::ambiguousAnswer, 1, A | E, 0, 0, "pytanie 1: A, E niejednoznaczne",
     "question 1: A, E ambiguous"},
    {"DoubleMark", DoubtKind::doubleMark, 3, B | D, 0, 0, "pytanie 3: podwójne zaznaczenie B, D",
     "question 3: double mark B, D"},
    {"Beyond", DoubtKind::beyondQuestions, 45, C, 0, 0,
     "pytanie 45: C zaznaczone poza pytaniami egzaminu",
     "question 45: C marked beyond the exam's questions"},
    {"DuplicateOfOne", DoubtKind::duplicateNumbers, 0, 0, 9, 0, "te same cztery numery co karta 9",
     "the same four numbers as sheet 9"},
    {"DuplicateOfTwo", DoubtKind::duplicateNumbers, 0, 0, 9, 12,
     "te same cztery numery co karty 9, 12", "the same four numbers as sheets 9, 12"},
};

class DoubtTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DoubtTextTest, ReadsInBothLanguages) {
    const TextCase& c = GetParam();
    Doubt doubt{c.kind, c.question, c.options, {}};
    // A 0 stands for no sheet, so the same loop builds a duplicate of one, a duplicate of two and
    // the doubts that name none.
    for (const int sheet : {c.firstSheet, c.secondSheet})
        if (sheet != 0)
            doubt.sheets.push_back(sheet);
    EXPECT_EQ(doubtText(doubt, Language::polish), c.polish);
    EXPECT_EQ(doubtText(doubt, Language::english), c.english);
}

INSTANTIATE_TEST_SUITE_P(Doubts, DoubtTextTest, testing::ValuesIn(textCases),
                         testsupport::CaseName());

}  // namespace
}  // namespace sheetreview
