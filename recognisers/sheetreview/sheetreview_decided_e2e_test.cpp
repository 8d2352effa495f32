// The static page of an exam whose poprawki.txt already decides some sheets: the corrections
// shown beside the readings, the decided sheets out of "Do decyzji" and in "Rozstrzygnięte".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "recognisers/sheetreview/test_support/headless_chromium.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

// Sheet 1: its ambiguous question set; sheet 2: one of its two double marks set; sheet 4 left
// out, which settles sheet 5 of the same numbers; sheet 7 (blotted) keyed in and assigned;
// sheet 6 (numbers failing the check) corrected twice in a question, but not assigned.
constexpr const char* corrections =
    "# z oryginałów\n"
    "2027-01-20 10:14 karta 1 pytanie 12 = B  # odczyt: - (C niejednoznaczne)\n"
    "karta 2 pytanie 3 = B\n"
    "karta 4 pomin\n"
    "karta 7 odpowiedzi = A B C D E A B C D E - - - - - - - - - -  # odczyt: brak\n"
    "karta 7 student = 100005\n"
    "karta 6 pytanie 1 = B\n"
    "karta 6 pytanie 1 = C\n";

// What one row must show. A decided sheet has to be hidden under #doubtful and visible under
// #decided, and an undecided one the other way round, so the one flag settles both checks. Each of
// the texts must appear in the row of the unfiltered page; an empty list leaves only the filters
// to check.
struct ShownSheet {
    const char* name;
    int number;
    bool decided;
    std::vector<std::string> texts;  // in its row
};

void PrintTo(const ShownSheet& s, std::ostream* os) {
    *os << s.name;
}

// The cases follow the corrections above line by line. Sheet 6 has two lines for question 1, B and
// then C, and the page must show C: the later line wins. Sheet 5 has no line of its own and is
// decided through sheet 4. Sheet 3 is the control, with no correction at all.
const ShownSheet shownSheets[] = {
    {"AnAmbiguousAnswerSetShowsTheCorrectionBesideTheReading",
     1,
     true,
     {"poprawka: pytanie 12: B (odczyt: - (C niejednoznaczne))", "rozstrzygnięte"}},
    {"OneDoubleMarkOfTwoSetLeavesTheSheetToDecide", 2, false, {"poprawka: pytanie 3: B"}},
    {"ALeftOutSheetIsDecided", 4, true, {"poprawka: karta pominięta"}},
    {"TheOtherSheetOfTheSameNumbersIsDecidedWithIt", 5, true, {"rozstrzygnięte"}},
    {"ACorrectedAnswerAloneLeavesFailingNumbersToDecide",
     6,
     false,
     {"poprawka: pytanie 1: C", "numery karty nie przechodzą sprawdzenia"}},
    {"ARefusedSheetKeyedInAndAssignedIsDecided",
     7,
     true,
     {"poprawka: wpisane odpowiedzi: A B C D E A B C D E - - - - - - - - - - (odczyt: brak)",
      "poprawka: student 100005"}},
    {"AnEmptySheetWithoutACorrectionStaysToDecide", 3, false, {}},
};

// Keeps the directory together with the results, because the screenshot test loads the page from
// it again after the dumps are made.
struct ReviewedWithCorrections {
    testsupport::TemporaryDirectory dir;
    testsupport::ProgramResult run;
    std::string dom;
    std::string doubtfulDom;
    std::string decidedDom;
};

// Built on the first call and shared by the tests that ask for it, so the program runs once and
// the browser dumps the page three times, however many cases there are.
const ReviewedWithCorrections& reviewed() {
    static const std::unique_ptr<ReviewedWithCorrections> r = [] {
        auto made = std::make_unique<ReviewedWithCorrections>();
        sheetreview_testing::writeDoubtfulExam(made->dir.path());
        // Has to be in place before the program runs: the static page takes in the corrections as
        // it is written and does not look at the file again.
        testsupport::writeFile(made->dir.file("poprawki.txt"), corrections);
        // TOOL_DIR is used twice, as the place of the program itself and as the argument that
        // tells it where the converters are.
        made->run = testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", {TOOL_DIR},
                                            made->dir.path());
        const std::string page = "file://" + made->dir.file("review/index.html").string();
        // One dump for each view. Rows are hidden by the browser according to the fragment, so the
        // two filters cannot be checked from the first dump.
        made->dom = sheetreview_testing::dumpedDom(page);
        made->doubtfulDom = sheetreview_testing::dumpedDom(page + "#doubtful");
        made->decidedDom = sheetreview_testing::dumpedDom(page + "#decided");
        return made;
    }();
    return *r;
}

class DecidedSheetTest : public testing::TestWithParam<ShownSheet> {};

}  // namespace

// Looks for the texts in the unfiltered page, then finds the same row again in both filtered
// dumps. A filtered row is still in the DOM, only marked as hidden, so pageRow can find it in each
// of them.
TEST_P(DecidedSheetTest, ShowsItsCorrectionsAndTheFilterItBelongsTo) {
    const ReviewedWithCorrections& r = reviewed();
    ASSERT_EQ(r.run.status, 0) << r.run.err;
    const ShownSheet& s = GetParam();
    const std::string row = sheetreview_testing::pageRow(r.dom, s.number);
    // Stops here when the row is missing, since the searches below would only repeat that failure
    // once for each text.
    ASSERT_FALSE(row.empty()) << s.number;
    for (const std::string& text : s.texts)
        EXPECT_NE(row.find(text), std::string::npos) << text << " in " << row;
    EXPECT_EQ(sheetreview_testing::rowHidden(sheetreview_testing::pageRow(r.doubtfulDom, s.number)),
              s.decided)
        << "under Do decyzji";
    EXPECT_EQ(sheetreview_testing::rowHidden(sheetreview_testing::pageRow(r.decidedDom, s.number)),
              !s.decided)
        << "under Rozstrzygnięte";
}

INSTANTIATE_TEST_SUITE_P(Sheets, DecidedSheetTest, testing::ValuesIn(shownSheets),
                         testsupport::CaseName());

TEST(DecidedSheets, TheCountsSayHowManyAreLeft) {
    const ReviewedWithCorrections& r = reviewed();
    // Eleven sheets need a decision without corrections; 1, 4, 5 and 7 are decided.
    const std::string counts = "do decyzji: 7, rozstrzygniętych: 4";
    // The same wording is required on standard error and on the page. Sheets 4 and 5 count as two
    // decided sheets although only sheet 4 has a line in the file, which gives 11 - 4 = 7 left.
    EXPECT_NE(r.run.err.find(counts), std::string::npos) << r.run.err;
    EXPECT_NE(r.dom.find(counts), std::string::npos);
    EXPECT_NE(r.dom.find("Do decyzji (7)"), std::string::npos);
    EXPECT_NE(r.dom.find("Rozstrzygnięte (4)"), std::string::npos);
}

// The picture goes to SCREENSHOT_DIR and not to the temporary directory, so that a person can look
// at it afterwards. The test itself checks only that the browser succeeded and that the image has
// the width asked for.
TEST(DecidedSheets, APageIsShotForALook) {
    const ReviewedWithCorrections& r = reviewed();
    const fs::path shot = fs::path(SCREENSHOT_DIR) / "static_decided.png";
    const testsupport::ProgramResult run = sheetreview_testing::screenshot(
        "file://" + r.dir.file("review/index.html").string() + "#decided", shot, 1400, 1400);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(sheetreview_testing::readPng(shot).width, 1400);
}

// A corrections file that cannot be used, named in the page's language.
struct UnusableCorrections {
    const char* name;
    std::vector<std::string> languageArguments;
    // Must appear both on standard error and on the page; the English case gives only the start of
    // the message.
    const char* named;
    // The summary expected when none of the corrections is applied.
    const char* counted;
};

void PrintTo(const UnusableCorrections& c, std::ostream* os) {
    *os << c.name;
}

class AnUnusableCorrectionsFile : public ::testing::TestWithParam<UnusableCorrections> {};

// One bad line makes the whole file unusable. The first line is valid and would decide sheet 1,
// giving 10 and 1, but the expected counts are 11 and 0. Each case writes an exam of its own,
// since the corrections and the language differ from those of reviewed().
TEST_P(AnUnusableCorrectionsFile, IsNamedAndThePageWritten) {
    const UnusableCorrections& c = GetParam();
    const testsupport::TemporaryDirectory dir;
    sheetreview_testing::writeDoubtfulExam(dir.path());
    testsupport::writeFile(dir.file("poprawki.txt"), "karta 1 pytanie 12 = B\nkarta 2 usun\n");
    std::vector<std::string> args = c.languageArguments;
    // The directory comes after the options, as the usage text has it.
    args.push_back(TOOL_DIR);
    const auto run =
        testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", args, dir.path());
    // An unusable corrections file is reported but is no failure: the page is still written and
    // the status stays 0.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    const std::string page = testsupport::readFile(dir.file("review/index.html"));
    // The program escapes the message for HTML. The expected texts hold no character that escaping
    // changes, so they can be searched for as they stand.
    EXPECT_NE(page.find(c.named), std::string::npos);
    EXPECT_NE(page.find(c.counted), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    DecidedSheets, AnUnusableCorrectionsFile,
    ::testing::Values(UnusableCorrections{"polish",
                                          {},
                                          "poprawki.txt, wiersz 2: nieznana poprawka",
                                          "do decyzji: 11, rozstrzygniętych: 0"},
                      UnusableCorrections{"english",
                                          {"--english"},
                                          "poprawki.txt, line 2: ",
                                          "11 needing a decision, 0 decided"}),
    testsupport::CaseName());
