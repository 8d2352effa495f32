// The review and sheetscore count the same double marks: an exam of two variants, whose
// questions take one answer or several or are cancelled, read by sheetread, scored by
// sheetscore and reviewed by sheetreview.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/scoring/test_support/sheet_map_file.h"
#include "recognisers/sheetreview/test_support/headless_chromium.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;

// Question 3 takes C and D in variant A but E alone in variant B; question 4 is cancelled.
constexpr const char* key =
    "pytania = 5\nanulowane = 4\nwariant 0 = A B CD E A\nwariant 1 = B A E CD A\n";

// One mark to draw on a sheet. The case of the letter chooses between a filled box and an outline
// that should not count as a clear answer.
struct Mark {
    int question;  // from 1
    char option;   // 'A'..'E'; a small letter for an outline gone over without a fill
};

// One sheet of the exam with the count that both programs must reach. The position in
// agreementCases gives the record number, so inserting a case renumbers the later sheets.
struct AgreementCase {
    const char* name;
    int variant;  // of the sheet's code; its serial is its record number
    std::vector<Mark> marks;
    int doubleMarks;  // under the key of the variant
    // Defaulted so that the cases with valid numbers can leave it out.
    bool failsCheck = false;
};

// The same C and D on question 3 count as 0 under variant 0, whose key is CD, and as 1 under
// variant 1, whose key is E. Three marks on one question are still one double mark, so the case
// with three on question 1 and two on question 2 expects 2. Question 7 lies beyond the five of the
// key, and question 4 is cancelled, so neither adds to the count.
const std::vector<AgreementCase> agreementCases = {
    {"TwoMarksOnAOneAnswerQuestion", 0, {{1, 'A'}, {1, 'B'}, {2, 'B'}}, 1},
    {"TwoMarksOnASeveralAnswerQuestion", 0, {{3, 'C'}, {3, 'D'}}, 0},
    {"TwoMarksOnACancelledQuestion", 0, {{4, 'A'}, {4, 'B'}}, 0},
    {"TheSameTwoMarksWhereTheVariantTakesOne", 1, {{3, 'C'}, {3, 'D'}}, 1},
    {"ThreeMarksAndTwoMarks", 1, {{1, 'A'}, {1, 'B'}, {1, 'C'}, {2, 'A'}, {2, 'E'}}, 2},
    {"NumbersFailingTheCheckTakeTheVariantOfTheirThirdNumber", 1, {{3, 'C'}, {3, 'D'}}, 1, true},
    {"TwoMarksBeyondTheExam", 0, {{1, 'A'}, {7, 'A'}, {7, 'B'}}, 0},
    {"AMarkAndAnAmbiguousOne", 0, {{1, 'A'}, {1, 'b'}}, 0},
};

struct ScoredAndReviewed {
    testsupport::TemporaryDirectory dir;
    // Empty when all three programs succeeded; results and dom are filled only then.
    std::string problem;  // of a program that failed
    // From sheet number to column name to the text of that column.
    std::map<int, std::map<std::string, std::string>> results;
    std::string dom;
};

std::string sheetFile(const fs::path& dir, int number) {
    char name[32];
    // The number is padded to four digits, so sheet 1 becomes skaner0001.bmp.
    std::snprintf(name, sizeof name, "skaner%04d.bmp", number);
    return (dir / name).string();
}

// Writes one sheet image for each case into a single exam, along with its template, student map,
// key and last record number.
void writeExam(const fs::path& dir) {
    sheetgen::writeBmp(sheetgen::drawTemplate(), (dir / "wzorzec.bmp").string());
    std::vector<scoring::StudentSheet> map;
    for (std::size_t i = 0; i < agreementCases.size(); ++i) {
        const AgreementCase& c = agreementCases[i];
        const int serial = static_cast<int>(i) + 1;
        sheetgen::SheetContent content;
        const scoring::SheetNumbers numbers = scoring::encodeSheetCode({serial, c.variant});
        std::copy(numbers.begin(), numbers.end(), content.numbers.begin());
        // Flipping the lowest bit of the check number makes the code fail its check. The third
        // number is left as encoded, and the variant is expected to be taken from it.
        if (c.failsCheck)
            content.numbers[1] ^= 1;
        for (const Mark& m : agreementCases[i].marks) {
            const bool heavy = m.option >= 'a';
            // Options lie question after question, so D on question 3 is at 2 * optionsPerQuestion
            // + 3. The letter is counted from 'a' or 'A' to match its case.
            const auto at = static_cast<std::size_t>(
                (m.question - 1) * sheetgen::optionsPerQuestion + (m.option - (heavy ? 'a' : 'A')));
            (heavy ? content.heavyOutlines : content.answers)[at] = true;
        }
        sheetgen::writeImage(
            sheetgen::drawSheet(content, sheetgen::Distortion::none(), sheetgen::Defect::None),
            sheetFile(dir, serial));
        // The map keeps the correct code even for the sheet whose printed check number was
        // altered. Album numbers start at 200001, so they cannot be confused with serials.
        map.push_back(
            {{serial, c.variant},
             {std::to_string(200000 + serial), "Nazwisko" + std::to_string(serial), "Imię"}});
    }
    scoring::writeSheetMap((dir / "karty.csv").string(), map);
    testsupport::writeFile(dir / "klucz.txt", key);
    testsupport::writeFile(dir / "lastRecordNumber.txt",
                           std::to_string(agreementCases.size()) + "\n");
}

// The exam is written and the three programs are run on the first call only; later tests share the
// stored result. A failure is stored as well, so each test has to check problem before it uses the
// rest.
const ScoredAndReviewed& scoredAndReviewed() {
    static const std::unique_ptr<ScoredAndReviewed> done = [] {
        auto r = std::make_unique<ScoredAndReviewed>();
        writeExam(r->dir.path());
        const auto run = [&](const std::string& program, const std::vector<std::string>& args) {
            // A failing program does not stop the next ones; their messages are gathered so that
            // one test failure shows them all.
            const auto result =
                testsupport::runProgram(std::string(TOOL_DIR) + "/" + program, args, r->dir.path());
            if (result.status != 0)
                r->problem += program + ": " + result.err + "\n";
        };
        // The order matters: the sheets have to be read before they can be scored, and all three
        // programs work in the same directory.
        run("sheetread", {TOOL_DIR});
        run("sheetscore", {"--key", "klucz.txt", "--map", "karty.csv"});
        run("sheetreview", {TOOL_DIR});
        // After a failure the output files may be absent, so they are not parsed.
        if (r->problem.empty()) {
            r->results = sheetreview_testing::resultsBySheet(r->dir.file("wyniki/wyniki.csv"));
            r->dom = sheetreview_testing::dumpedDom("file://" +
                                                    r->dir.file("review/index.html").string());
        }
        return r;
    }();
    return *done;
}

// Counts the messages in a row that name a question as doubly marked. The number in the pattern
// ties each match to one question.
int doubleMarksNamed(const std::string& row) {
    const std::regex named("pytanie [0-9]+: podwójne zaznaczenie");
    return static_cast<int>(
        std::distance(std::sregex_iterator(row.begin(), row.end(), named), std::sregex_iterator()));
}

class ScoringAgreement : public testing::TestWithParam<std::size_t> {};

}  // namespace

// Both programs are compared with the expected count rather than with each other, so an error they
// share would still be caught.
TEST_P(ScoringAgreement, TheReviewNamesTheDoubleMarksSheetscoreCounts) {
    const ScoredAndReviewed& r = scoredAndReviewed();
    ASSERT_EQ(r.problem, "");
    const AgreementCase& c = agreementCases[GetParam()];
    // The same numbering as in writeExam: parameter 0 is sheet 1.
    const int sheet = static_cast<int>(GetParam()) + 1;
    ASSERT_TRUE(r.results.count(sheet)) << "no result row for sheet " << sheet;
    const std::map<std::string, std::string>& result = r.results.at(sheet);
    // For the sheet with failing numbers this shows that the variant was recovered, without which
    // the double marks would be judged by the wrong key.
    EXPECT_EQ(result.at("wariant"), std::string(1, scoring::variantLetter(c.variant)));
    EXPECT_EQ(result.at("podwojne"), std::to_string(c.doubleMarks)) << "sheetscore";
    const std::string row = sheetreview_testing::pageRow(r.dom, sheet);
    ASSERT_FALSE(row.empty()) << "no row for sheet " << sheet;
    EXPECT_EQ(doubleMarksNamed(row), c.doubleMarks) << "the review: " << row;
}

// The end of Range is excluded, so the parameters are exactly the valid indexes of agreementCases.
INSTANTIATE_TEST_SUITE_P(Sheets, ScoringAgreement,
                         testing::Range(std::size_t{0}, agreementCases.size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(agreementCases[info.param].name);
                         });
