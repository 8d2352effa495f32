// The served review in a real browser: Chromium, driven through its DevTools protocol, takes a
// reviewer's decisions with clicks and typing; poprawki.txt then holds exactly those decisions,
// and sheetscore grades with them.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "recognisers/scoring/answer_key.h"
#include "recognisers/scoring/corrections.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/sheetreview/test_support/headless_chromium.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "recognisers/sheetreview/test_support/served_review_process.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using scoring::Correction;

using Exam = sheetreview_testing::GeneratedExam;

// One point for each question whose answer is the key's letter alone.
int pointsOf(const std::map<int, std::string>& answers) {
    // An answer of several letters, an empty one or one beyond the last question earns nothing.
    // The bool is added as 0 or 1.
    int points = 0;
    for (const auto& [q, answer] : answers)
        points += q <= Exam{}.questions && answer == std::string(1, Exam::keyLetter(q));
    return points;
}

// The texts go into the JSON unescaped, so they must hold no double quotes or backslashes. This is
// why the selectors quote their attribute values with single quotes.
std::string step(const std::string& action, const std::string& key, const std::string& value) {
    return "{\"do\":\"" + action + "\",\"" + key + "\":\"" + value + "\"}";
}

// A typing step has two values, a selector and a text, so step cannot build it; the same limit on
// quotes holds.
std::string typing(const std::string& selector, const std::string& text) {
    return "{\"do\":\"type\",\"sel\":\"" + selector + "\",\"text\":\"" + text + "\"}";
}

// Chromium takes the steps (cdp_steps.py) from a file in `dir`.
testsupport::ProgramResult runSteps(const fs::path& dir, const std::vector<std::string>& steps) {
    std::string script = "[";
    // The script starts as "[", so a size above 1 means that a step is already there and a comma
    // is due.
    for (const std::string& s : steps)
        script += (script.size() > 1 ? "," : "") + s;
    testsupport::writeFile(dir / "steps.json", script + "]");
    return sheetreview_testing::runBrowserSteps((dir / "steps.json").string());
}

}  // namespace

// Follows decisions all the way through: clicks in the page, lines in poprawki.txt, and points
// from sheetscore. The server is stopped before the corrections are read and scored.
TEST(ServedReviewInABrowser, TakesTheReviewersDecisionsIntoTheCorrectionsAndTheScores) {
    const testsupport::TemporaryDirectory dir;
    const auto exam = sheetreview_testing::writeDoubtfulExam(dir.path());
    // sheetread stops at a file that is no image: it reads the others without it.
    fs::rename(dir.file("skaner0010.bmp"), dir.file("aside.bmp"));
    const auto read =
        testsupport::runProgram(std::string(TOOL_DIR) + "/sheetread", {TOOL_DIR}, dir.path());
    ASSERT_EQ(read.status, 0) << read.out;
    // The damaged file is put back before the server starts, so the review covers the complete
    // exam.
    fs::rename(dir.file("aside.bmp"), dir.file("skaner0010.bmp"));
    sheetreview_testing::ServedReviewProcess server(dir.path());

    // The screenshots go outside the temporary directory so that they are still there after the
    // test.
    fs::create_directories(SCREENSHOT_DIR);
    const std::string before = std::string(SCREENSHOT_DIR) + "/served_before.png";
    const std::string after = std::string(SCREENSHOT_DIR) + "/served_after.png";
    const fs::path dom = dir.file("after.html");
    const fs::path keyedDom = dir.file("keyed.html");
    // Ten letters and ten dashes, one entry for each question; a dash stands for no answer.
    const std::string keyedIn = "A B C D E A B C D E - - - - - - - - - -";
    // The order matters, since the corrections are checked by position below. The page is saved
    // between keying in sheet 7 and assigning it, to catch its score while it has no student. The
    // last decision, on question 3 of sheet 2, is taken back and must leave no trace.
    const std::vector<std::string> steps = {
        step("open", "url", server.url()),
        step("shot", "file", before),
        step("clickAndLoad", "sel", "#q1_12 button[value='12:B']"),
        typing("tr#n7 form.keyin input[name=odpowiedzi]", keyedIn),
        step("clickAndLoad", "sel", "tr#n7 form.keyin button"),
        step("html", "file", keyedDom.string()),
        // A sheet without numbers takes the variant of the student it is assigned to.
        typing("tr#n7 form.assign input[name=student]", "100005"),
        step("clickAndLoad", "sel", "tr#n7 form.assign button"),
        typing("tr#n6 form.assign input[name=student]", "100006 Nazwisko6 Imię6"),
        step("clickAndLoad", "sel", "tr#n6 form.assign button"),
        step("clickAndLoad", "sel", "#q2_3 button[value='3:D']"),
        step("clickAndLoad", "sel", "tr#n2 form.takeback button[value='pytanie 3']"),
        step("shot", "file", after),
        step("html", "file", dom.string()),
    };
    const auto browser = runSteps(dir.path(), steps);
    // The steps have to succeed before anything is checked, as the files read below come from
    // them.
    ASSERT_EQ(browser.status, 0) << browser.err;
    // The band of a blotted sheet's picture, kept beside the pages for a look.
    fs::copy_file(dir.file("review/skaner0007.png"),
                  std::string(SCREENSHOT_DIR) + "/blotted_sheet_image.png",
                  fs::copy_options::overwrite_existing);
    // Ending the server also checks that it stops with status 0 when asked to by SIGTERM.
    EXPECT_EQ(server.end(SIGTERM), 0) << server.errors();

    const scoring::Corrections corrections =
        scoring::readCorrectionsFile(dir.file("poprawki.txt").string());
    // Five decisions were made and one was taken back, which leaves four lines in the order they
    // were made.
    ASSERT_EQ(corrections.lines.size(), 4u) << testsupport::readFile(dir.file("poprawki.txt"));
    const Correction& answer = corrections.lines[0];
    EXPECT_EQ(answer.kind, Correction::Kind::answer);
    EXPECT_EQ(answer.sheet, 1);
    EXPECT_EQ(answer.question, 12);
    EXPECT_EQ(answer.answers, std::vector<scoring::Options>{2});
    // A correction keeps what the program had read beside what the reviewer chose: here no answer,
    // with C ambiguous.
    EXPECT_EQ(answer.reading, "- (C niejednoznaczne)");
    EXPECT_EQ(answer.stamp.size(), 16u) << answer.stamp;
    const Correction& keyed = corrections.lines[1];
    EXPECT_EQ(keyed.kind, Correction::Kind::answers);
    EXPECT_EQ(keyed.sheet, 7);
    // The dashes count too: the line has an entry for each question and not only for the ten
    // answered.
    EXPECT_EQ(keyed.answers.size(), static_cast<std::size_t>(exam.questions));
    EXPECT_EQ(keyed.reading, "brak");
    for (const auto& [line, sheet, album] :
         {std::tuple{2, 7, "100005"}, std::tuple{3, 6, "100006"}}) {
        const Correction& assigned = corrections.lines[static_cast<std::size_t>(line)];
        EXPECT_EQ(assigned.kind, Correction::Kind::student) << line;
        EXPECT_EQ(assigned.sheet, sheet) << line;
        // For sheet 6 the number was typed together with a name, and only the number may be kept
        // as the album.
        EXPECT_EQ(assigned.album, album) << line;
    }
    // The expected reading is rebuilt from the true code of sheet 6 by flipping the lowest bit of
    // its check number, so no check value is written out by hand here.
    const scoring::SheetNumbers misread = scoring::encodeSheetCode({6, 0});
    EXPECT_EQ(corrections.lines[3].reading, "6;" + std::to_string(misread[1] ^ 1) + ";0;0")
        << "the numbers as read, one box of the check number misread";

    // No option names the corrections; sheetscore has to pick up poprawki.txt from its working
    // directory.
    const auto score =
        testsupport::runProgram(std::string(TOOL_DIR) + "/sheetscore",
                                {"--key", "klucz.txt", "--map", "karty.csv"}, dir.path());
    ASSERT_EQ(score.status, 0) << score.err;
    const auto results = sheetreview_testing::resultsBySheet(dir.file("wyniki/wyniki.csv"));
    std::map<int, std::string> keyedAnswers;
    // Questions 1 to 10 are the ones that were keyed in with letters; the dashes after them can
    // earn no points.
    for (int q = 1; q <= 10; ++q)
        keyedAnswers[q] = std::string(1, Exam::keyLetter(q));
    // Sheet 1 has its A as read and the B decided for question 12. Sheet 6 has its one read
    // answer, which counts once a student is assigned. Sheet 7 has only what was keyed in.
    const std::map<int, int> expected = {{1, pointsOf({{1, "A"}, {12, "B"}})},
                                         {6, pointsOf({{1, "A"}})},
                                         {7, pointsOf(keyedAnswers)}};
    for (const auto& [sheet, points] : expected) {
        // Asserted first because the lookup below throws for a sheet that is absent from the
        // results.
        ASSERT_TRUE(results.count(sheet)) << "no result row for sheet " << sheet;
        EXPECT_EQ(results.at(sheet).at("punkty"), std::to_string(points)) << "sheet " << sheet;
    }
    EXPECT_EQ(results.at(6).at("numerAlbumu"), "100006");
    EXPECT_EQ(results.at(7).at("numerAlbumu"), "100005");
    // Keyed in and not yet assigned, the refused sheet is scored under the key's only variant.
    const std::string keyedRow = sheetreview_testing::pageRow(testsupport::readFile(keyedDom), 7);
    // The score shown before the assignment must equal the one sheetscore gives later, so the
    // assignment changes the student and not the points.
    EXPECT_NE(keyedRow.find("punkty: " + std::to_string(expected.at(7)) + " / " +
                            std::to_string(exam.questions) + ", wariant A"),
              std::string::npos)
        << keyedRow;
    // This page was saved after the last step, so it must show sheet 1 with the points of its
    // decided answer.
    const std::string page = testsupport::readFile(dom);
    EXPECT_NE(page.find("punkty: " + std::to_string(expected.at(1)) + " / " +
                        std::to_string(exam.questions)),
              std::string::npos);
}

// Saves the page before a decision, after it and after taking it back, and expects the third to
// match the first in its counts and in the state of sheet 1.
TEST(ServedReviewInABrowser, ADecidedSheetLeavesTheSheetsToDecideAndATakeBackBringsItBack) {
    const testsupport::TemporaryDirectory dir;
    sheetreview_testing::writeDoubtfulExam(dir.path());
    sheetreview_testing::ServedReviewProcess server(dir.path());
    fs::create_directories(SCREENSHOT_DIR);
    const auto dom = [&](const char* name) { return dir.file(name).string(); };
    // Each click waits for the page to load again, so the saved HTML shows the state after the
    // decision and not before it.
    const std::vector<std::string> steps = {
        step("open", "url", server.url()),
        step("html", "file", dom("before.html")),
        // Sheet 1's one doubt is its ambiguous question 12.
        step("clickAndLoad", "sel", "#q1_12 button[value='12:B']"),
        step("html", "file", dom("decided.html")),
        step("shot", "file", std::string(SCREENSHOT_DIR) + "/served_after_decision.png"),
        step("clickAndLoad", "sel", "tr#n1 form.takeback button[value='pytanie 12']"),
        step("html", "file", dom("taken_back.html")),
    };
    const auto browser = runSteps(dir.path(), steps);
    ASSERT_EQ(browser.status, 0) << browser.err;
    EXPECT_EQ(server.end(SIGTERM), 0) << server.errors();

    // Eleven sheets of the exam need a decision; the clean sheet 11 none.
    for (const auto& [file, toDecide, decided] :
         {std::tuple{"before.html", 11, 0}, std::tuple{"decided.html", 10, 1},
          std::tuple{"taken_back.html", 11, 0}}) {
        const std::string page = testsupport::readFile(dir.file(file));
        const std::string first = sheetreview_testing::pageRow(page, 1);
        // The two counts always add up to 11 here: 11 and 0, then 10 and 1, then 11 and 0 again. A
        // decided sheet moves from one group to the other and is not dropped.
        EXPECT_NE(page.find("Do decyzji (" + std::to_string(toDecide) + ")"), std::string::npos)
            << file;
        EXPECT_NE(page.find("Rozstrzygnięte (" + std::to_string(decided) + ")"), std::string::npos)
            << file;
        // The leading space makes the word match as a further class of the row. The two checks
        // together require exactly one of the states, so a row that is both or neither fails.
        EXPECT_EQ(first.find(" decided") != std::string::npos, decided == 1) << file << first;
        EXPECT_EQ(first.find(" doubtful") != std::string::npos, decided == 0) << file << first;
    }
    // Taking a decision back has to remove its line from the file as well, not only change what
    // the page shows.
    EXPECT_TRUE(scoring::readCorrectionsFile(dir.file("poprawki.txt").string()).lines.empty());
}
