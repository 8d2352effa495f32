/*
 * Checks that taking a correction back removes each line of its target and leaves the rest of the
 * file unchanged to the byte. One hand-edited text feeds a table of targets, and each row is run
 * twice: on the text in memory and on a file in a temporary directory, where the returned count is
 * checked too. Single tests then cover what a sheet's decisions become after a take-back, a
 * missing file, and a file with a line that can't be read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "recognisers/scoring/corrections.h"
#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/test_support/input_errors.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace scoring {
namespace {

using Kind = Correction::Kind;

// A file as the review and a person wrote it: a byte-order mark, comments, blank lines, CR LF
// line ends on one line, and a last line without a line end.
constexpr const char* handEdited =
    "\xEF\xBB\xBF# poprawki egzaminu z fizyki\n"
    "2027-01-20 10:14 karta 7 pytanie 2 = B  # odczyt: - (B niejednoznaczne)\n"
    "\n"
    "karta 9 odpowiedzi = A B C\r\n"
    "   # sprawdzone z oryginałem\n"
    "karta 7 student = 100001\n"
    "karta 7 pytanie 3 = D\n"
    "karta 11 pomin\n"
    "karta 7 pytanie 2 = C   # druga poprawka tego samego pytania\n"
    "karta 7 student = 100002";

struct TakeBackCase {
    const char* name;
    CorrectionTarget target;
    const char* kept;  // the file after the take-back
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const TakeBackCase& c, std::ostream* os) {
    *os << c.name;
}

// In the student case the file's last line, which has no line end, is removed, so the text kept
// ends with the line end of the line before it. In the answers case the CR goes with its line.
const TakeBackCase takeBackCases[] = {
    {"AQuestionsAnswerGoesWithEveryLineOfIt",
     {7, Kind::answer, 2},
     "\xEF\xBB\xBF# poprawki egzaminu z fizyki\n"
     "\n"
     "karta 9 odpowiedzi = A B C\r\n"
     "   # sprawdzone z oryginałem\n"
     "karta 7 student = 100001\n"
     "karta 7 pytanie 3 = D\n"
     "karta 11 pomin\n"
     "karta 7 student = 100002"},
    {"AnotherQuestionOfTheSheetLeavesTheOthers",
     {7, Kind::answer, 3},
     "\xEF\xBB\xBF# poprawki egzaminu z fizyki\n"
     "2027-01-20 10:14 karta 7 pytanie 2 = B  # odczyt: - (B niejednoznaczne)\n"
     "\n"
     "karta 9 odpowiedzi = A B C\r\n"
     "   # sprawdzone z oryginałem\n"
     "karta 7 student = 100001\n"
     "karta 11 pomin\n"
     "karta 7 pytanie 2 = C   # druga poprawka tego samego pytania\n"
     "karta 7 student = 100002"},
    {"AStudentAssignmentGoesWithTheOneItOverrode",
     {7, Kind::student, 0},
     "\xEF\xBB\xBF# poprawki egzaminu z fizyki\n"
     "2027-01-20 10:14 karta 7 pytanie 2 = B  # odczyt: - (B niejednoznaczne)\n"
     "\n"
     "karta 9 odpowiedzi = A B C\r\n"
     "   # sprawdzone z oryginałem\n"
     "karta 7 pytanie 3 = D\n"
     "karta 11 pomin\n"
     "karta 7 pytanie 2 = C   # druga poprawka tego samego pytania\n"},
    {"AKeyedInSheetKeepsItsLineEndsAroundIt",
     {9, Kind::answers, 0},
     "\xEF\xBB\xBF# poprawki egzaminu z fizyki\n"
     "2027-01-20 10:14 karta 7 pytanie 2 = B  # odczyt: - (B niejednoznaczne)\n"
     "\n"
     "   # sprawdzone z oryginałem\n"
     "karta 7 student = 100001\n"
     "karta 7 pytanie 3 = D\n"
     "karta 11 pomin\n"
     "karta 7 pytanie 2 = C   # druga poprawka tego samego pytania\n"
     "karta 7 student = 100002"},
    {"ALeaveOutGoesAlone",
     {11, Kind::skip, 0},
     "\xEF\xBB\xBF# poprawki egzaminu z fizyki\n"
     "2027-01-20 10:14 karta 7 pytanie 2 = B  # odczyt: - (B niejednoznaczne)\n"
     "\n"
     "karta 9 odpowiedzi = A B C\r\n"
     "   # sprawdzone z oryginałem\n"
     "karta 7 student = 100001\n"
     "karta 7 pytanie 3 = D\n"
     "karta 7 pytanie 2 = C   # druga poprawka tego samego pytania\n"
     "karta 7 student = 100002"},
    {"ATargetWithNoLineLeavesTheFileAsItWas", {9, Kind::skip, 0}, handEdited},
};

class CorrectionTakeBack : public testing::TestWithParam<TakeBackCase> {};

TEST_P(CorrectionTakeBack, RemovesEveryLineOfItsTargetAndKeepsEveryOtherByte) {
    const TakeBackCase& c = GetParam();
    EXPECT_EQ(withoutTarget(handEdited, c.target, "poprawki.txt"), c.kept);

    const testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("poprawki.txt").string();
    testsupport::writeFile(path, handEdited);
    // Counts corrections, not lines of text: handEdited has 10 lines but 7 corrections. Taking
    // back question 2 of sheet 7 removes 2, so 5 must be left.
    const std::size_t before = readCorrectionsFile(path).lines.size();
    const int removed = takeBackCorrections(path, c.target);
    EXPECT_EQ(testsupport::readFile(path), c.kept);
    const Corrections after = readCorrectionsFile(path);
    EXPECT_EQ(after.lines.size() + static_cast<std::size_t>(removed), before);
    for (const Correction& line : after.lines)
        EXPECT_NE(targetOf(line), c.target) << "line " << line.line;
}

// The prefix makes the suite HandEditedFile/CorrectionTakeBack, so the plain TESTs below can use
// the name CorrectionTakeBack as well.
INSTANTIATE_TEST_SUITE_P(HandEditedFile, CorrectionTakeBack, testing::ValuesIn(takeBackCases),
                         testsupport::CaseName());

// The text corrects question 2 of sheet 7 twice, first to B, then to C. Removing just the later
// line would bring B back, so both go and the question has no correction at all.
TEST(CorrectionTakeBack, ATakenBackAnswerLeavesTheReadingNotAnEarlierCorrection) {
    const Corrections taken =
        readCorrections(withoutTarget(handEdited, {7, Kind::answer, 2}, "poprawki.txt"), "p");
    const auto before = correctionsBySheet(readCorrections(handEdited, "p")).at(7);
    const auto after = correctionsBySheet(taken).at(7);
    // Index 1 is question 2. C reads as Options{4} and D as Options{8}.
    EXPECT_EQ(before.answers[1], Options{4}) << "the later line wins before the take-back";
    EXPECT_EQ(after.answers[1], std::nullopt);
    EXPECT_EQ(after.answers[2], Options{8});
    EXPECT_EQ(after.album, "100002");
}

// The count is 0, and no empty file may appear as a side effect of the call.
TEST(CorrectionTakeBack, AMissingFileIsNotCreated) {
    const testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("poprawki.txt").string();
    EXPECT_EQ(takeBackCorrections(path, {1, Kind::skip, 0}), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(CorrectionTakeBack, AFileThatIsNoCorrectionsFileIsRefusedAndKept) {
    const testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("poprawki.txt").string();
    const std::string text = "karta 1 pomin\nkarta 2 usun\n";
    testsupport::writeFile(path, text);
    expectInputError(
        [&] {
            takeBackCorrections(path, {1, Kind::skip, 0});
        },
        path, 2,
        "nieznana poprawka: po „karta N” może stać „pytanie P = ODP”, "
        "„odpowiedzi = ODP ...”, „student = NUMER_ALBUMU” albo „pomin”");
    EXPECT_EQ(testsupport::readFile(path), text);
}

}  // namespace
}  // namespace scoring
