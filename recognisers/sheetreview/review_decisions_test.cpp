/*
 * Feeds forms to readDecision and applyDecision over a small made-up review. The refused forms
 * come from a table and need no file, as reading a form writes nothing. The other tests pass forms
 * through decide() to a corrections file in a temporary directory, then read it back with
 * currentCorrections. Scope supplies the common ground: two sheets, an exam of five questions and
 * a map with one student.
 */
#include "recognisers/sheetreview/review_decisions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_code.h"
#include "recognisers/sheetreview/sheet_doubts.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace sheetreview {
namespace {

using scoring::Correction;

// Sheet 1 read with question 2 marked B and question 3 ambiguous C; sheet 2 refused.
std::vector<SheetRow> reviewRows() {
    SheetRow read;
    read.number = read.lastNumber = 1;
    read.status = SheetStatus::recognised;
    read.numbers = scoring::encodeSheetCode({1, 0});
    // Five entries to a question, A to E, so option o of question q, both counted from 0, is at 5
    // * q + o. Entry 5 + 1 is B of question 2, and 10 + 2 is C of question 3; 1 means marked, -1
    // ambiguous.
    read.answers.assign(250, 0);
    read.answers[5 + 1] = 1;
    read.answers[10 + 2] = -1;
    // Answers and numbers are left unfilled, so code that reads this row has to look at the status
    // first.
    SheetRow refused;
    refused.number = refused.lastNumber = 2;
    refused.status = SheetStatus::refused;
    return {read, refused};
}

// `scope` points at the `rows` and `map` of the same object. A copy would still point into the
// original, so the tests pass it by reference.
struct Scope {
    std::vector<SheetRow> rows = reviewRows();
    scoring::SheetMap map;
    DecisionScope scope;
    Scope() {
        scoring::MappedSheet page;
        // The code whose encoding sheet 1 of reviewRows carries as its numbers.
        page.sheet.code = {1, 0};
        page.sheet.student = {"123456", "Nowak", "Anna"};
        page.file = "karty.csv";
        page.line = 2;
        map.add({page});
        scope.rows = &rows;
        scope.map = &map;
        scope.questions = 5;
        scope.keyedCount = true;
    }
};

struct RefusedCase {
    const char* name;
    FormFields form;
    std::string message;  // how the message starts
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// Each form should fail at one particular check, told by how the message begins. A form without
// `karta` fails as a wrong number, since a missing field reads as empty text. The short list of
// answers ends in "3/5": three groups given, five wanted.
const RefusedCase refusedCases[] = {
    {"NoSheet", {{"pomin", "tak"}}, "błędny numer karty: "},
    {"ASheetNotInTheReview",
     {{"karta", "9"}, {"pomin", "tak"}},
     "nie ma takiej karty w przeglądzie: 9"},
    {"ASheetNumberWithLetters", {{"karta", "1x"}, {"pomin", "tak"}}, "błędny numer karty: 1x"},
    {"NoDecision", {{"karta", "1"}}, "formularz nie zawiera decyzji"},
    {"AQuestionBeyondTheExam", {{"karta", "1"}, {"przelacz", "6:A"}}, "błędny numer pytania: 6"},
    {"AnOptionBeyondE", {{"karta", "1"}, {"przelacz", "2:F"}}, "błędna opcja: F"},
    {"AnAnswerWithAnUnknownLetter",
     {{"karta", "1"}, {"ustaw", "2:AX"}},
     "błędne opcje: nieznana litera „X”"},  // the library's reason follows
    {"TooFewAnswersKeyedIn",
     {{"karta", "2"}, {"odpowiedzi", "A B C"}},
     "liczba odpowiedzi nie zgadza się z liczbą pytań: 3/5"},
    {"AStudentNoMapHas",
     {{"karta", "1"}, {"student", "999999"}},
     "w mapie kart nie ma numeru albumu 999999"},
    {"ATakeBackOfNothingKnown",
     {{"karta", "1"}, {"cofnij", "wszystko"}},
     "nie wiadomo, co cofnąć: wszystko"},
};

class RefusedDecisionTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDecisionTest, SaysWhyAndWritesNothing) {
    const RefusedCase& c = GetParam();
    const Scope s;
    try {
        readDecision(c.form, s.scope);
        // Reached only when the form was accepted. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "taken";
    } catch (const DecisionError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedDecisionTest, testing::ValuesIn(refusedCases),
                         testsupport::CaseName());

// The form is read completely before applyDecision runs, so a refused one never gets to the file.
std::string decide(const Scope& s, const FormFields& form, const std::string& path) {
    return applyDecision(readDecision(form, s.scope), s.scope, path);
}

TEST(ReviewDecisions, ATogglePassesFromTheReadingToTheCorrectedAnswer) {
    const testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("poprawki.txt").string();
    const Scope s;
    decide(s, {{"karta", "1"}, {"przelacz", "2:D"}}, path);  // read B: now B and D
    decide(s, {{"karta", "1"}, {"przelacz", "2:B"}}, path);  // from the correction: D
    decide(s, {{"karta", "1"}, {"przelacz", "3:C"}}, path);  // ambiguous C counts as empty: C
    const scoring::Corrections c = currentCorrections(path);
    // Each toggle appends a line, even a second one for the same question; the second toggle could
    // only give D alone by starting from the first one's line.
    ASSERT_EQ(c.lines.size(), 3u);
    EXPECT_EQ(c.lines[0].answers, std::vector<scoring::Options>{2 | 8});
    EXPECT_EQ(c.lines[0].reading, "B");
    EXPECT_EQ(c.lines[1].answers, std::vector<scoring::Options>{8});
    EXPECT_EQ(c.lines[2].answers, std::vector<scoring::Options>{4});
    EXPECT_EQ(c.lines[2].reading, "- (C niejednoznaczne)");
}

TEST(ReviewDecisions, ATakeBackRemovesEveryLineOfItsTargetAndNoOther) {
    const testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("poprawki.txt").string();
    // The file starts with a byte order mark, a comment and a correction of question 2 typed by
    // hand, to see which of them outlast the take-back.
    testsupport::writeFile(path, "\xEF\xBB\xBF# by hand\nkarta 1 pytanie 2 = A\n");
    const Scope s;
    decide(s, {{"karta", "1"}, {"ustaw", "3:E"}}, path);
    // Question 2 now has two lines, this one and the one typed by hand; the take-back has to
    // remove both.
    decide(s, {{"karta", "1"}, {"ustaw", "2:C"}}, path);
    decide(s, {{"karta", "2"}, {"odpowiedzi", "A B C D E"}}, path);
    decide(s, {{"karta", "1"}, {"student", "123456 Nowak Anna"}}, path);
    EXPECT_EQ(decide(s, {{"karta", "1"}, {"cofnij", "pytanie 2"}}, path), "");
    const scoring::Corrections c = currentCorrections(path);
    // Of the five corrections, one by hand and four decided, the two of question 2 are gone.
    ASSERT_EQ(c.lines.size(), 3u) << testsupport::readFile(path);
    EXPECT_EQ(c.lines[0].question, 3);
    EXPECT_EQ(c.lines[1].kind, Correction::Kind::answers);
    // Sheet 2 was refused, so there was no automatic reading to record.
    EXPECT_EQ(c.lines[1].reading, "brak");
    EXPECT_EQ(c.lines[2].album, "123456");
    EXPECT_EQ(testsupport::readFile(path).rfind("\xEF\xBB\xBF# by hand\n", 0), 0u)
        << "the rest of the file as it was";
}

}  // namespace
}  // namespace sheetreview
