/*
 * Builds record texts with the local `recordLine` helper, reads them with `readRecords` or
 * `readRecordsFile`, and checks the sheets and warnings that come back. The tests fix the
 * contract: sheets are ordered by number, the last line of a repeated number counts, blank lines
 * are passed over, and a malformed line costs a warning but not its neighbours. The two large
 * tests compare a read in pieces with a plain reference result, so that cutting the text cannot
 * change records, line numbers or warnings.
 */
#include "recognisers/scoring/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "recognisers/scoring/record_line.h"
#include "recognisers/scoring/test_support/record_lines.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace scoring {
namespace {

// A record line with the numbers "A;B;C;D" and the answer values `marks` (answer, value), others 0.
std::string recordLine(int number, const std::string& numbers,
                       const std::vector<std::pair<int, int>>& marks = {}) {
    std::vector<int> values(recordedAnswers, 0);
    for (const auto& [answer, value] : marks)
        values[answer] = value;
    // Zeroed first, so a number that `sscanf` does not find in the text stays 0.
    SheetNumbers parsed{};
    std::sscanf(numbers.c_str(), "%d;%d;%d;%d", &parsed[0], &parsed[1], &parsed[2], &parsed[3]);
    // The qualified name reaches the library's function. Unqualified lookup would stop at this
    // helper, which takes the numbers as a string.
    return scoring::recordLine(number, parsed, values);
}

TEST(Records, ReadTheNumbersAndEveryAnswerValue) {
    // Sheet 7 comes first and ends in "\r\n", sheet 3 follows and ends in "\n", so one text covers
    // both line ends and an order that is not by number.
    const std::string text = recordLine(7, "12;-3;1;0", {{0, 1}, {4, -1}, {5, -1}, {249, 1}}) +
                             "\r\n" + recordLine(3, "0;0;0;0") + "\n";
    const Records records = readRecords(text, "records.txt");
    EXPECT_TRUE(records.warnings.empty());
    ASSERT_EQ(records.sheets.size(), 2u);
    EXPECT_EQ(records.sheets[0].number, 3);
    EXPECT_EQ(records.sheets[0].line, 2);
    const SheetRecord& seven = records.sheets[1];
    EXPECT_EQ(seven.number, 7);
    EXPECT_EQ(seven.image, "skaner7.png");
    EXPECT_EQ(seven.numbers, (SheetNumbers{12, -3, 1, 0}));
    EXPECT_EQ(seven.answers[0], 1);
    EXPECT_EQ(seven.answers[1], 0);
    EXPECT_EQ(seven.answers[4], -1);
    EXPECT_EQ(seven.answers[5], -1);
    // The last of the 250 answers; together with index 0 it shows that neither end of the list is
    // lost or shifted.
    EXPECT_EQ(seven.answers[249], 1);
    EXPECT_EQ(seven.line, 1);
}

TEST(Records, TheLastLineOfARecordNumberCountsAndTheEarlierAreReportedOnce) {
    const std::string text = recordLine(5, "1;0;0;0", {{0, 1}}) + "\n" + recordLine(6, "2;0;0;0") +
                             "\n" + recordLine(5, "1;0;0;0", {{1, 1}}) + "\n" +
                             recordLine(5, "1;0;0;0", {{2, 1}}) + "\n";
    const Records records = readRecords(text, "records.txt");
    ASSERT_EQ(records.sheets.size(), 2u);
    EXPECT_EQ(records.sheets[0].number, 5);
    EXPECT_EQ(records.sheets[0].answers[2], 1);
    EXPECT_EQ(records.sheets[0].answers[0], 0);
    EXPECT_EQ(records.sheets[0].line, 4);
    // Three lines of one sheet give one warning, placed at the line that counts and listing the
    // others.
    ASSERT_EQ(records.warnings.size(), 1u);
    EXPECT_EQ(warningText(records.warnings[0]),
              (Wording{"records.txt, wiersz 4: karta 5 odczytana ponownie: liczy się ten wiersz, "
                       "pominięto wiersze 1, 3",
                       "records.txt, line 4: sheet 5 read again: this line counts, the lines 1, 3 "
                       "were left out"}));
}

struct MalformedCase {
    const char* name;
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedRecord : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRecord, IsNamedByItsLineAndSkipped) {
    const std::string text =
        recordLine(1, "1;0;0;0") + "\n" + GetParam().line + "\n" + recordLine(2, "2;0;0;0") + "\n";
    const Records records = readRecords(text, "records.txt");
    ASSERT_EQ(records.sheets.size(), 2u);
    EXPECT_EQ(records.sheets[0].number, 1);
    EXPECT_EQ(records.sheets[1].number, 2);
    ASSERT_EQ(records.warnings.size(), 1u);
    EXPECT_EQ(records.warnings[0].line, 2);
    EXPECT_EQ(records.warnings[0].problem,
              (Wording{"wiersz nie jest rekordem karty (OBRAZ;NUMER;A;B;C;D;250 odpowiedzi), "
                       "pominięty",
                       "the line is no sheet record (IMAGE;NUMBER;A;B;C;D;250 answers), left "
                       "out"}));
}

// The cases below are edits of this line. It has no marks, so its answers are zeros joined by
// hyphens, and its numbers appear as "1;0;0;0;".
const std::string good = recordLine(9, "1;0;0;0");

// Each case breaks one thing in a valid line. Cutting two characters drops the last "-0" and
// leaves one answer too few, while adding "-0" gives one too many. Where the front is replaced,
// `find("1;0;0;0;") + 8` skips those eight characters, so the untouched answers follow the new
// front. The substring from the first semicolon leaves the image name empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedRecord,
    ::testing::Values(MalformedCase{"cutShort", good.substr(0, good.size() - 2)},
                      MalformedCase{"oneAnswerTooMany", good + "-0"},
                      MalformedCase{"valueTwo", good.substr(0, good.size() - 1) + "2"},
                      MalformedCase{"colonInsteadOfHyphen",
                                    std::string(good).replace(good.find("0-0"), 3, "0:0")},
                      MalformedCase{"noImageName", good.substr(good.find(';'))},
                      MalformedCase{"recordNumberZero",
                                    "a.png;0;1;0;0;0;" + good.substr(good.find("1;0;0;0;") + 8)},
                      MalformedCase{"recordNumberNotANumber",
                                    "a.png;x;1;0;0;0;" + good.substr(good.find("1;0;0;0;") + 8)},
                      MalformedCase{"threeNumbers",
                                    "a.png;9;1;0;0;" + good.substr(good.find("1;0;0;0;") + 8)},
                      MalformedCase{"trailingBlank", good + " "},
                      MalformedCase{"garbage", "FAILURE"}),
    testsupport::CaseName());

TEST(Records, BlankLinesAreNoRecordsAndNoWarnings) {
    const Records records = readRecords("\n" + good + "\n\n", "records.txt");
    EXPECT_EQ(records.sheets.size(), 1u);
    EXPECT_TRUE(records.warnings.empty());
}

}  // namespace
}  // namespace scoring

namespace scoring {
namespace {

// Far more than one thread reads, so that the file is read in slices whose edges fall inside
// lines: every line must come out whole.
TEST(Records, ALargeFileIsReadWholeInSlices) {
    testsupport::TemporaryDirectory dir;
    std::string text;
    // Lines are added until the text reaches 9 MiB. Each number is used once, so no warning about
    // repeated sheets can arise, and the marked answer moves with `n`, which would show up a line
    // joined from two others.
    for (int n = 1; text.size() < (9u << 20); ++n)
        text += recordLine(n, "1;2;3;4", {{n % recordedAnswers, 1}}) + "\n";
    text += "ostatni";  // a last line without a line end, malformed
    testsupport::writeFile(dir.file("records.txt"), text);
    const Records read = readRecordsFile(dir.file("records.txt").string());
    // The reference is the same text read with 1 as the last argument. It gets the path as its
    // file name because warnings carry that name and are compared below.
    const Records expected = readRecords(text, dir.file("records.txt").string(), 1);
    // An assertion that stops the test, since the loop indexes both lists by the same `i`.
    ASSERT_EQ(read.sheets.size(), expected.sheets.size());
    for (std::size_t i = 0; i < read.sheets.size(); ++i) {
        ASSERT_EQ(read.sheets[i].number, expected.sheets[i].number);
        ASSERT_EQ(read.sheets[i].answers, expected.sheets[i].answers) << i;
    }
    EXPECT_EQ(read.warnings, expected.warnings);
    // The unfinished last line gives the one warning, so the end of the file is neither dropped
    // nor reported twice.
    ASSERT_EQ(read.warnings.size(), 1u);
}

// Read in pieces on several threads, a large text gives what its lines give read one by one:
// the same records with the same line numbers, and the same warnings.
TEST(Records, ALargeTextReadInPiecesGivesWhatItsLinesGiveOneByOne) {
    // A UTF-8 byte order mark opens the text, and some lines further down start with one too.
    std::string text = "\xEF\xBB\xBF";
    for (int n = 1; text.size() < (5u << 20); ++n) {
        // Numbers run from 1 to 3000 and then come round again: `n` = 1 and `n` = 3001 both give
        // sheet 2, so lines far apart compete for one number.
        const std::string line = recordLine(n % 3000 + 1, "1;2;3;4", {{n % recordedAnswers, -1}});
        text += n % 101 == 0 ? "zepsuty" : (n % 97 == 0 ? "\xEF\xBB\xBF" + line : line);
        text += n % 89 == 0 ? "\n\r\n \n" : (n % 2 == 0 ? "\r\n" : "\n");
    }
    const Records read = readRecords(text, "records.txt", 7);
    Records expected;
    for (const TextLine& line : splitLines(text)) {
        SheetRecord sheet;
        if (trimmed(line.text).empty())
            continue;
        if (parseRecordLine(line.text, sheet, AnswerReading::valueByValue)) {
            // `parseRecordLine` sees just the text of the line, so the line number has to be set
            // here.
            sheet.line = line.number;
            expected.sheets.push_back(sheet);
        } else {
            // The wording is left empty because malformed lines are compared by line number alone.
            expected.warnings.push_back({"records.txt", line.number, {}});
        }
    }
    // The last line of each number counts: the expected records by number, the last kept.
    std::stable_sort(
        expected.sheets.begin(), expected.sheets.end(),
        [](const SheetRecord& a, const SheetRecord& b) { return a.number < b.number; });
    std::vector<SheetRecord> last;
    for (const SheetRecord& sheet : expected.sheets) {
        // This relies on the stable sort: equal numbers are still in line order, so overwriting
        // the back leaves the latest line. An unstable sort could leave an earlier one.
        if (!last.empty() && last.back().number == sheet.number)
            last.back() = sheet;
        else
            last.push_back(sheet);
    }
    ASSERT_EQ(read.sheets.size(), last.size());
    for (std::size_t i = 0; i < last.size(); ++i) {
        EXPECT_EQ(read.sheets[i].number, last[i].number);
        EXPECT_EQ(read.sheets[i].line, last[i].line);
        EXPECT_EQ(read.sheets[i].image, last[i].image);
        ASSERT_EQ(read.sheets[i].answers, last[i].answers) << i;
    }
    std::vector<int> malformed;
    for (const InputWarning& warning : read.warnings) {
        // The repeated numbers bring warnings of their own, which the reference does not build, so
        // the malformed ones are picked out by the start of their Polish wording.
        if (warning.problem.polish.starts_with("wiersz nie jest rekordem"))
            malformed.push_back(warning.line);
    }
    // Compared position by position below, so the malformed lines must also be reported in line
    // order.
    ASSERT_EQ(malformed.size(), expected.warnings.size());
    for (std::size_t i = 0; i < malformed.size(); ++i)
        EXPECT_EQ(malformed[i], expected.warnings[i].line);
}

}  // namespace
}  // namespace scoring
