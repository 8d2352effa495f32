/*
 * Puts the text form of corrections through both directions and checks what they amount to once
 * grouped by sheet. A table of good lines is parsed, compared with a Correction built by hand,
 * written out and parsed again; a table of bad lines must raise an input error that names the
 * right line. The remaining tests feed several lines at once to see which one wins, append to a
 * real file in a temporary directory, and read a fresh time stamp back.
 */
#include "recognisers/scoring/corrections.h"

#include <gtest/gtest.h>

#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/test_support/input_errors.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace scoring {
namespace {

// One bit per option, so a set of letters is the OR of its bits: A | C is 1 + 4 = 5, and 0 stands
// for no letter at all.
constexpr Options A = 1, B = 2, C = 4, D = 8, E = 16;
using Kind = Correction::Kind;

// A correction with the given fields set; the others as a fresh one has them.
struct Fields {
    Kind kind = Kind::answer;
    int sheet = 0;
    int question = 0;
    // One entry per answer group on the line: one for a single question, several for a whole
    // sheet, none for a student or a skip.
    std::vector<Options> answers = {};
    std::string album = {};
    std::string stamp = {};
    std::string reading = {};
};

// The line number is not among the fields: the test of good lines sets it itself.
Correction made(const Fields& f) {
    Correction c;
    c.kind = f.kind;
    c.sheet = f.sheet;
    c.question = f.question;
    c.answers = f.answers;
    c.album = f.album;
    c.stamp = f.stamp;
    c.reading = f.reading;
    return c;
}

struct LineCase {
    const char* name;
    const char* line;
    Correction expected;  // line 1
    const char* written;  // as formatCorrection writes it back
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in a
// failure instead of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CorrectionLine : public ::testing::TestWithParam<LineCase> {};

// The written text need not equal the input: "ca" comes back as "AC", commas become blanks, and a
// remark that is not a reading is dropped. Parsing the written text must still give an equal
// Correction, so writing loses nothing that the struct holds.
TEST_P(CorrectionLine, IsReadAndWrittenBackInTheReviewsForm) {
    const LineCase& c = GetParam();
    const Corrections read = readCorrections(c.line, "poprawki.txt");
    // An assertion, not an expectation, because the checks below index lines[0].
    ASSERT_EQ(read.lines.size(), 1u);
    Correction expected = c.expected;
    expected.line = 1;
    EXPECT_EQ(read.lines[0], expected);
    EXPECT_EQ(formatCorrection(read.lines[0]), c.written);
    EXPECT_EQ(readCorrections(c.written, "poprawki.txt").lines[0], expected);
}

// In "A C BD - E" the blanks part five groups: 1, 4, 2 | 8 = 10, 0 for the dash, and 16. In "A,C,
// ABCDE" the comma and the blank after it part two groups without an empty one between them. The
// student's remark lacks "odczyt:", so the expected reading stays empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, CorrectionLine,
    ::testing::Values(
        LineCase{"oneAnswer", "karta 7 pytanie 12 = B",
                 made({.kind = Kind::answer, .sheet = 7, .question = 12, .answers = {B}}),
                 "karta 7 pytanie 12 = B"},
        LineCase{"twoLettersAndAStamp", "2027-01-20 10:14 karta 7 pytanie 12 = ca   # odczyt: C",
                 made({.kind = Kind::answer,
                       .sheet = 7,
                       .question = 12,
                       .answers = {A | C},
                       .stamp = "2027-01-20 10:14",
                       .reading = "C"}),
                 "2027-01-20 10:14 karta 7 pytanie 12 = AC  # odczyt: C"},
        LineCase{"noAnswerWithSeconds", "2027-01-20 10:14:59 KARTA 3 Pytanie 1 = -  # odczyt: -",
                 made({.kind = Kind::answer,
                       .sheet = 3,
                       .question = 1,
                       .answers = {0},
                       .stamp = "2027-01-20 10:14:59",
                       .reading = "-"}),
                 "2027-01-20 10:14:59 karta 3 pytanie 1 = -  # odczyt: -"},
        LineCase{"wholeSheet", "karta 9 odpowiedzi = A C BD - E   # odczyt: brak",
                 made({.kind = Kind::answers,
                       .sheet = 9,
                       .answers = {A, C, B | D, 0, E},
                       .reading = "brak"}),
                 "karta 9 odpowiedzi = A C BD - E  # odczyt: brak"},
        LineCase{"wholeSheetWithCommas", "karta 9 odpowiedzi = A,C, ABCDE",
                 made({.kind = Kind::answers, .sheet = 9, .answers = {A, C, A | B | C | D | E}}),
                 "karta 9 odpowiedzi = A C ABCDE"},
        LineCase{"student", "karta 9 student = 123456  # przepisany numer",
                 made({.kind = Kind::student, .sheet = 9, .album = "123456"}),
                 "karta 9 student = 123456"},
        LineCase{"skip", "karta 11 pomin", made({.kind = Kind::skip, .sheet = 11}),
                 "karta 11 pomin"}),
    testsupport::CaseName());

struct ErrorCase {
    const char* name;
    const char* line;
    const char* problem;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class BadCorrection : public ::testing::TestWithParam<ErrorCase> {};

// The remark put in front makes the bad line number 2, so a reader that counted only corrections,
// or counted from 0, would report 1 and fail.
TEST_P(BadCorrection, IsRefusedNamingTheLineAndWhatIsWrong) {
    const ErrorCase& c = GetParam();
    expectInputError(
        [&] { readCorrections(std::string("# poprawki\n") + c.line + "\n", "poprawki.txt"); },
        "poprawki.txt", 2, c.problem);
}

// Shared by the cases whose words after the sheet number fit none of the four forms, be it for an
// unknown word, a missing value or a value too many.
const char* const unknownCorrection =
    "nieznana poprawka: po „karta N” może stać „pytanie P = ODP”, „odpowiedzi = ODP ...”, "
    "„student = NUMER_ALBUMU” albo „pomin”";

// Numbers are tried just outside their range: sheet 0 and question 51. An empty answer list is
// reported as 0 groups, whereas an empty album number makes the whole line unknown. The byte 0xB3
// can only continue a UTF-8 sequence, so it is invalid after the plain letter J.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCorrection,
    ::testing::Values(
        ErrorCase{"noSheet", "pytanie 12 = B",
                  "poprawka musi zaczynać się od „karta NUMER” (po dacie i godzinie)"},
        ErrorCase{"sheetNotANumber", "karta siedem pytanie 1 = A",
                  "„siedem” nie jest numerem karty"},
        ErrorCase{"sheetZero", "karta 0 pomin", "„0” nie jest numerem karty"},
        ErrorCase{"questionBeyondTheSheet", "karta 7 pytanie 51 = A",
                  "„51” nie jest numerem pytania 1–50"},
        ErrorCase{"unknownLetter", "karta 7 pytanie 1 = F",
                  "nieznana litera „F” (litery A–E) w odpowiedzi „F”"},
        ErrorCase{"repeatedLetter", "karta 7 odpowiedzi = A BB",
                  "litera „B” powtórzona w odpowiedzi „BB”"},
        ErrorCase{"noAnswers",
                  "karta 7 odpowiedzi =", "0 grup odpowiedzi (karta ma od 1 do 50 pytań)"},
        ErrorCase{"noAlbum", "karta 7 student =", unknownCorrection},
        ErrorCase{"unknownWord", "karta 7 usun", unknownCorrection},
        ErrorCase{"skipWithValue", "karta 7 pomin = tak", unknownCorrection},
        ErrorCase{"questionWithoutValue", "karta 7 pytanie 3", unknownCorrection},
        ErrorCase{"notUtf8", "karta 7 student = J\xB3", "tekst nie jest zapisany w UTF-8"}),
    testsupport::CaseName());

// Sheet 7 gets the same question and the album number twice, sheet 9 has one question changed
// after being keyed in whole, and sheet 8 is keyed in again after a single answer.
TEST(Corrections, TheLaterLineWinsForEachSheetAndQuestion) {
    const Corrections read = readCorrections(
        "karta 7 pytanie 2 = B\n"
        "karta 9 odpowiedzi = A B C\n"
        "karta 7 pytanie 2 = C\n"
        "karta 9 pytanie 2 = E\n"
        "karta 7 student = 11\n"
        "karta 7 student = 12\n"
        "karta 8 odpowiedzi = A\n"
        "karta 8 pytanie 1 = B\n"
        "karta 8 odpowiedzi = D E\n"
        "karta 11 pomin\n",
        "poprawki.txt");
    const auto bySheet = correctionsBySheet(read);
    ASSERT_EQ(bySheet.size(), 4u);
    const SheetCorrections& seven = bySheet.at(7);
    // Answers are indexed from 0, so question 2 is at index 1, while line numbers count from 1.
    EXPECT_EQ(seven.answers[1], C);
    EXPECT_EQ(seven.answerLines[1], 3);
    // nullopt means that no correction touches the question, which differs from 0, a correction
    // saying that nothing is marked.
    EXPECT_EQ(seven.answers[0], std::nullopt);
    EXPECT_EQ(seven.album, "12");
    EXPECT_EQ(seven.albumLine, 6);
    EXPECT_FALSE(seven.keyedIn);
    const SheetCorrections& nine = bySheet.at(9);
    EXPECT_TRUE(nine.keyedIn);
    EXPECT_EQ(nine.keyedInCount, 3);
    EXPECT_EQ(nine.answers[0], A);
    EXPECT_EQ(nine.answers[1], E);
    EXPECT_EQ(nine.answers[2], C);
    // Question 4 lies past the three groups, yet it has a value: keying in a sheet also settles
    // the questions that the line does not reach, as unanswered.
    EXPECT_EQ(nine.answers[3], Options{0});
    const SheetCorrections& eight = bySheet.at(8);
    EXPECT_EQ(eight.answers[0], D);
    EXPECT_EQ(eight.answers[1], E);
    EXPECT_EQ(eight.keyedInLine, 9);
    EXPECT_TRUE(bySheet.at(11).skipped);
    EXPECT_FALSE(seven.skipped);
}

TEST(Corrections, AreAppendedAfterTheLinesAlreadyWritten) {
    testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("poprawki.txt").string();
    const Correction first = made({.kind = Kind::answer,
                                   .sheet = 7,
                                   .question = 12,
                                   .answers = {B},
                                   .stamp = "2027-01-20 10:14",
                                   .reading = "C"});
    appendCorrections(path, {first});
    // Leaves the file without a final line end. The next append has to supply it, or its first
    // correction would become part of the remark.
    testsupport::writeFile(path, testsupport::readFile(path) + "# bez końca wiersza");
    appendCorrections(path, {made({.kind = Kind::skip, .sheet = 11}),
                             made({.kind = Kind::student, .sheet = 9, .album = "123"})});
    EXPECT_EQ(testsupport::readFile(path),
              "2027-01-20 10:14 karta 7 pytanie 12 = B  # odczyt: C\n"
              "# bez końca wiersza\n"
              "karta 11 pomin\n"
              "karta 9 student = 123\n");
    // Three and not four, since the remark is no correction.
    EXPECT_EQ(readCorrectionsFile(path).lines.size(), 3u);
}

// A stamp such as "2027-01-20 10:14" has 10 + 1 + 5 = 16 characters, with no seconds. Reading it
// back in front of a correction shows that the parser accepts what timeStamp makes.
TEST(Corrections, TimeStampsAreMinutesOfTheLocalTime) {
    const std::string stamp = timeStamp(std::time(nullptr));
    ASSERT_EQ(stamp.size(), 16u);
    const Corrections read = readCorrections(stamp + " karta 1 pomin", "poprawki.txt");
    EXPECT_EQ(read.lines.at(0).stamp, stamp);
}

}  // namespace
}  // namespace scoring
