// Each student's marked sheet, checked by its pixels: generated sheets of known answers are read
// by sheetread and scored by sheetscore, and the picture of each shows a wrong mark in red and a
// right one in green at the option's place, a right option left empty outlined in green.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "recognisers/common/test_support/full_disk.h"
#include "recognisers/examreport/marked_sheet.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/scoring/test_support/sheet_map_file.h"
#include "recognisers/sheetpicture/sheet_canvas.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "sheetgeometry/sheet_geometry.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::namesIn;
using testsupport::runProgram;

// TOOL_DIR is set by the build and names the directory of the programs that are run here.
const fs::path tools(TOOL_DIR);

// Question 1 (key A) marked B, question 2 (key B) marked B, question 3 cancelled and marked C,
// question 4 (key CD, all or nothing) marked C alone.
constexpr const char* key = "pytania = 4\nanulowane = 3\nwariant 0 = A B C CD\n";
// One letter per question with a blank between, the form answersOf expects.
const std::string marked = "B B C C";

// Gives five characters per question, '1' for a marked option: "B B C C" sets places 1, 6, 12 and
// 17. Questions beyond the given letters stay unmarked.
std::string answersOf(const std::string& questions) {
    std::string answers(sheetgeometry::questionCount * 5, '0');
    // Steps over the blanks, so q / 2 is the question's number from 0.
    for (std::size_t q = 0; q < questions.size(); q += 2)
        answers[q / 2 * 5 + (questions[q] - 'A')] = '1';
    return answers;
}

// Runs the whole chain once in a temporary directory: template, two drawn sheets, map, key,
// reading, scoring. GoogleTest's ASSERT macros cannot be used in a constructor, so a failed step
// does not stop the later ones; tests that use the pictures therefore first assert that scoring
// succeeded.
struct MarkedExam {
    MarkedExam() {
        EXPECT_EQ(runProgram(tools / "sheetgen", {"template", "wzorzec.bmp"}, dir.path()).status,
                  0);
        // The slash in the second album number makes it unusable as a file name, which the naming
        // test relies on.
        const std::vector<scoring::StudentSheet> students = {{{1, 0}, {"100001", "Żak", "Ewa"}},
                                                             {{2, 0}, {"12/34", "Lis", "Jan"}}};
        for (int n = 1; n <= 2; ++n) {
            // The pair {n, 0} is the one the map gives for student n, so the code printed on the
            // sheet leads back to that student.
            const scoring::SheetNumbers numbers = scoring::encodeSheetCode({n, 0});
            const std::string list = std::to_string(numbers[0]) + "," + std::to_string(numbers[1]) +
                                     "," + std::to_string(numbers[2]) + "," +
                                     std::to_string(numbers[3]);
            // Both sheets carry the same marks; they differ in their image names and sheet codes.
            const auto drawn =
                runProgram(tools / "sheetgen",
                           {"sheet", "skaner000" + std::to_string(n) + ".png", "--answers",
                            answersOf(marked), "--numbers", list, "--clean"},
                           dir.path());
            EXPECT_EQ(drawn.status, 0) << drawn.err;
        }
        scoring::writeSheetMap(dir.file("karty.csv").string(), students);
        // Matches the two images drawn above, skaner0001.png and skaner0002.png.
        testsupport::writeFile(dir.file("lastRecordNumber.txt"), "2\n");
        testsupport::writeFile(dir.file("klucz.txt"), key);
        // Must come before sheetscore, which scores what was read here.
        const auto read = runProgram(tools / "sheetread", {TOOL_DIR}, dir.path());
        EXPECT_EQ(read.status, 0) << read.out;
        scored = runProgram(tools / "sheetscore", {"--key", "klucz.txt", "--map", "karty.csv"},
                            dir.path());
    }
    testsupport::TemporaryDirectory dir;
    testsupport::ProgramResult scored;
};

// Built at the first call and shared by the tests in this process. A test that runs sheetscore
// again therefore works in a directory of its own or gives a separate --out, so that wyniki stays
// as the first run left it.
const MarkedExam& exam() {
    static const MarkedExam made;
    return made;
}

// How many pixels of the colour lie on the outline of the option's square (a band two pixels
// either side of it, which no neighbour's square reaches).
int colourAround(const sheetreview_testing::RgbImage& image, int question, int option,
                 unsigned colour) {
    // The place comes from the sheet's geometry, not from what sheetread found, so a picture drawn
    // at a wrongly read place would fail.
    const sheetgeometry::Point centre = sheetgeometry::answerMark(question, option).centre;
    const int cx = sheetpicture::imageX(centre.x);
    const int cy = sheetpicture::imageY(centre.y, sheetgeometry::pageHeight);
    const int half = examreport::markHalf;
    int count = 0;
    for (int y = cy - half - 2; y <= cy + half + 2; ++y) {
        for (int x = cx - half - 2; x <= cx + half + 2; ++x) {
            // The larger of the two offsets is the same all along a square's outline. With half =
            // 19 the pixels at distance 17 to 21 are counted, which is the full width of a 5-pixel
            // line.
            const int distance = std::max(std::abs(x - cx), std::abs(y - cy));
            // Only exact colours count; pixels blended with the paper at a line's edge do not.
            count += distance >= half - 2 && image.pixel(x, y) == colour;
        }
    }
    return count;
}

// Checks both directions: the expected colour is there in sufficient amount, and colours that do
// not belong are absent.
TEST(MarkedSheet, ShowsAWrongMarkInRedAndARightOneInGreenAtTheirOptions) {
    ASSERT_EQ(exam().scored.status, 0) << exam().scored.err;
    const auto image =
        sheetreview_testing::readPng(exam().dir.file("wyniki/raport/karty/100001.png"));
    using examreport::cancelledColour;
    using examreport::rightColour;
    using examreport::wrongColour;
    const int ring = 4 * 2 * examreport::markHalf;  // about a square's outline, one pixel wide
    struct Expected {
        int question, option;
        unsigned colour;
        int least;
    };
    // In question 4 the marked C is green although the question as a whole is not answered right,
    // and the D left empty gets the dashed outline: colours go by option, not by the question's
    // points.
    for (const Expected& e :
         {Expected{0, 1, wrongColour, ring}, Expected{0, 0, rightColour, ring / 2},
          Expected{1, 1, rightColour, ring}, Expected{2, 2, cancelledColour, ring},
          Expected{3, 2, rightColour, ring}, Expected{3, 3, rightColour, ring / 2}}) {
        EXPECT_GE(colourAround(image, e.question, e.option, e.colour), e.least)
            << "question " << e.question + 1 << " option " << char('A' + e.option);
    }
    // Here the count must be exactly zero and `least` is not used. The list covers the opposite
    // colour at marked options, both colours at an option neither marked nor right, and red on the
    // cancelled question.
    for (const Expected& e : {Expected{0, 1, rightColour, 0}, Expected{1, 1, wrongColour, 0},
                              Expected{1, 0, wrongColour, 0}, Expected{1, 0, rightColour, 0},
                              Expected{2, 2, wrongColour, 0}, Expected{3, 4, rightColour, 0}}) {
        EXPECT_EQ(colourAround(image, e.question, e.option, e.colour), 0)
            << "question " << e.question + 1 << " option " << char('A' + e.option);
    }
}

TEST(MarkedSheet, IsNamedByTheAlbumNumberOrByTheSheetWhenTheAlbumIsNoSafeName) {
    ASSERT_EQ(exam().scored.status, 0) << exam().scored.err;
    const fs::path sheets = exam().dir.file("wyniki/raport/karty");
    EXPECT_TRUE(fs::exists(sheets / "100001.png"));
    EXPECT_TRUE(fs::exists(sheets / "skaner0002.png")) << "album 12/34 names no file";
    // Counting the entries also rules out a directory "12" made from the album number 12/34.
    EXPECT_EQ(std::distance(fs::directory_iterator(sheets), {}), 2);
    // The page must link to the names the files really have, the fallback name included.
    const std::string page = testsupport::readFile(exam().dir.file("wyniki/raport/index.html"));
    EXPECT_NE(page.find("href=\"karty/100001.png\""), std::string::npos);
    EXPECT_NE(page.find("href=\"karty/skaner0002.png\""), std::string::npos);
}

// Run elsewhere than in the recognisers' working directory: the results and the report are
// written, and the office is told in plain words what is missing and what to do.
TEST(MarkedSheet, IsLeftOutWithAWarningThatSaysWhereToRunWhenTheTemplateIsMissing) {
    // Holds the scoring inputs but neither template nor sheet images, so scoring can succeed while
    // drawing cannot.
    const testsupport::TemporaryDirectory dir;
    for (const char* name : {"klucz.txt", "karty.csv", "records.txt"})
        fs::copy_file(exam().dir.file(name), dir.file(name));
    const std::vector<std::string> polish = {"--key", "klucz.txt", "--map", "karty.csv"};
    // The same run with --english added, so the two warnings differ by language alone.
    std::vector<std::string> english = polish;
    english.emplace_back("--english");
    const std::pair<std::vector<std::string>, const char*> runs[] = {
        {polish,
         "sheetscore: ostrzeżenie: karty z kluczem nie powstały (File wzorzec.bmp not found). "
         "Wyniki i raport są zapisane, brakuje tylko kart z kluczem w wyniki/raport/karty. Żeby "
         "je dostać, uruchom sheetscore w katalogu roboczym rozpoznawania, w którym leżą "
         "wzorzec.bmp i obrazy kart (skanerNNNN.png)\n"},
        {english,
         "sheetscore: warning: no marked sheets were drawn (File wzorzec.bmp not found). The "
         "results and the report are written; only the marked sheets in wyniki/raport/karty are "
         "missing. To get them, run sheetscore in the recognisers' working directory, where "
         "wzorzec.bmp and the sheet images (skanerNNNN.png) are\n"}};
    // Both runs use one directory, the second over the results of the first. Status 0 shows that
    // missing pictures do not make the scoring fail.
    for (const auto& [args, warning] : runs) {
        const auto scored = runProgram(tools / "sheetscore", args, dir.path());
        EXPECT_EQ(scored.status, 0) << scored.err;
        EXPECT_NE(scored.err.find(warning), std::string::npos) << scored.err;
        EXPECT_TRUE(fs::exists(dir.file("wyniki/raport/index.html")));
        // The directory for the pictures must not be left behind empty either.
        EXPECT_FALSE(fs::exists(dir.file("wyniki/raport/karty")));
    }
}

// The exam's working directory copied, so that a test can change it.
void copyExam(const fs::path& to) {
    // These are the inputs; wyniki is left out so that each test starts without results. copy_file
    // throws when a source is missing or the target exists, so `to` must not hold these files yet.
    for (const char* name : {"klucz.txt", "karty.csv", "records.txt", "lastRecordNumber.txt",
                             "wzorzec.bmp", "skaner0001.png", "skaner0002.png"})
        fs::copy_file(exam().dir.file(name), to / name);
}

// Without --out the results go to wyniki under the working directory.
const std::vector<std::string> scoreArgs = {"--key", "klucz.txt", "--map", "karty.csv"};

// Student 100001 is absent at the second run (the sheet left out by a correction): the picture
// the first run drew of the sheet goes, as do the pictures an older run left; what sheetscore
// does not name like a marked sheet stays, and so does everything outside karty/.
TEST(MarkedSheet, TheDirectoryHoldsExactlyTheMarkedSheetsOfTheLatestRun) {
    // A first run draws both pictures, files are then planted beside them, and a second run with a
    // correction must clear out exactly the stale pictures.
    const testsupport::TemporaryDirectory dir;
    copyExam(dir.path());
    ASSERT_EQ(runProgram(tools / "sheetscore", scoreArgs, dir.path()).status, 0);
    const fs::path sheets = dir.file("wyniki/raport/karty");
    ASSERT_EQ(namesIn(sheets), (std::vector<std::string>{"100001.png", "skaner0002.png"}));
    // The first two are named like marked sheets, by album number or by a four-digit sheet image,
    // and must go. The others miss that pattern by their extension, a leading dot, too few digits
    // or a blank, and must stay.
    for (const char* planted : {"999999.png", "skaner0042.png", "notatki.txt", "zdjecie.jpg",
                                ".100001.png.Ab12Cd", "skaner12.png", "a b.png"})
        testsupport::writeFile(sheets / planted, "planted");
    // Named like a picture but a directory, so it must be kept.
    fs::create_directory(sheets / "podpisane.png");
    // Three levels up from karty is the working directory, so the link points at the key file. The
    // link must go while the key stays unchanged.
    fs::create_symlink("../../../klucz.txt", sheets / "777777.png");
    testsupport::writeFile(dir.file("wyniki/raport/123456.png"), "outside");
    // Leaves sheet 1 out of the second run, which makes 100001.png stale.
    testsupport::writeFile(dir.file("poprawki.txt"), "karta 1 pomin\n");
    const auto again = runProgram(tools / "sheetscore", scoreArgs, dir.path());
    ASSERT_EQ(again.status, 0) << again.err;
    // Besides the planted files to be kept, only skaner0002.png remains; 100001.png, 999999.png,
    // skaner0042.png and the link are gone.
    EXPECT_EQ(namesIn(sheets), (std::vector<std::string>{
                                   ".100001.png.Ab12Cd", "a b.png", "notatki.txt", "podpisane.png",
                                   "skaner0002.png", "skaner12.png", "zdjecie.jpg"}));
    EXPECT_TRUE(fs::is_directory(sheets / "podpisane.png"));
    EXPECT_EQ(testsupport::readFile(dir.file("klucz.txt")), key) << "a link's target stays";
    EXPECT_EQ(testsupport::readFile(dir.file("wyniki/raport/123456.png")), "outside");
    // The size tells a real picture from an empty or cut-off file.
    EXPECT_GT(fs::file_size(sheets / "skaner0002.png"), 1000u);
}

// A run that cannot write its results draws nothing into karty/ and removes nothing there: the
// earlier run's pictures stay as they were, though this run would have removed one.
TEST(MarkedSheet, AFailedRunLeavesTheEarlierMarkedSheetsAsTheyWere) {
    // Two runs again, but the second is made to fail; names and inode then show that it did not
    // touch karty.
    const testsupport::TemporaryDirectory dir;
    copyExam(dir.path());
    ASSERT_EQ(runProgram(tools / "sheetscore", scoreArgs, dir.path()).status, 0);
    const fs::path sheets = dir.file("wyniki/raport/karty");
    struct stat before {};
    ASSERT_EQ(stat((sheets / "skaner0002.png").c_str(), &before), 0);
    // With this correction a successful run would remove 100001.png, so finding it afterwards
    // shows that the failed run cleaned nothing up.
    testsupport::writeFile(dir.file("poprawki.txt"), "karta 1 pomin\n");
    fs::remove(dir.file("wyniki/oceny.txt"));
    // A file cannot be renamed onto a directory, so writing oceny.txt fails whatever rights the
    // test runs with.
    fs::create_directory(dir.file("wyniki/oceny.txt"));
    const auto failed = runProgram(tools / "sheetscore", scoreArgs, dir.path());
    EXPECT_EQ(failed.status, 3) << failed.err;
    EXPECT_EQ(namesIn(sheets), (std::vector<std::string>{"100001.png", "skaner0002.png"}));
    struct stat after {};
    ASSERT_EQ(stat((sheets / "skaner0002.png").c_str(), &after), 0);
    // A picture written anew and renamed into place would have another inode even with the same
    // content, so the inode tells more than comparing bytes.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the picture was replaced";
}

// A run whose writes fail (a full disk) leaves no directory it made, however deep.
TEST(MarkedSheet, AFailedRunLeavesNoNewDirectoryBehind) {
    const testsupport::TemporaryDirectory dir;
    copyExam(dir.path());
    std::vector<std::string> args = scoreArgs;
    // Neither level of nowe/wyniki exists beforehand, so the run has to create both and remove
    // both again.
    args.insert(args.end(), {"--out", "nowe/wyniki", "--copies-pdf"});
    const auto failed =
        testsupport::runOnFullDisk(4096, (tools / "sheetscore").string(), args, dir.path());
    EXPECT_EQ(failed.status, 3) << failed.err;
    EXPECT_NE(failed.err.find("nie zapisano wyników (poprzednie zostają bez zmian)"),
              std::string::npos)
        << failed.err;
    // Checking the topmost new directory covers everything below it.
    EXPECT_FALSE(fs::exists(dir.file("nowe"))) << failed.err;
}

// Runs in the shared exam directory but writes to kopie, so the results other tests look at stay
// as they are.
TEST(MarkedSheet, WithCopiesPdfEveryMarkedSheetIsOneA4Page) {
    ASSERT_EQ(exam().scored.status, 0) << exam().scored.err;
    const auto scored =
        runProgram(tools / "sheetscore",
                   {"--key", "klucz.txt", "--map", "karty.csv", "--out", "kopie", "--copies-pdf"},
                   exam().dir.path());
    ASSERT_EQ(scored.status, 0) << scored.err;
    // With a page range pdfinfo prints a size for each page in it; a last page beyond the end is
    // harmless, so 9 covers the two expected.
    const auto info =
        runProgram("/usr/bin/pdfinfo",
                   {"-f", "1", "-l", "9", exam().dir.file("kopie/raport/kopie.pdf").string()});
    ASSERT_EQ(info.status, 0) << info.err;
    // Two pages for two sheets, the one named by its image included.
    EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
    // The same size in points as the page constants in copies_pdf.cpp.
    EXPECT_NE(info.out.find("Page    1 size:  595.276 x 841.89 pts (A4)"), std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("Page    2 size:  595.276 x 841.89 pts (A4)"), std::string::npos)
        << info.out;
}

// Plants a copy from an earlier run and a file with a similar name, then scores without
// --copies-pdf: the match must be on the full name, not on the beginning "kopie".
TEST(MarkedSheet, ARunWithoutCopiesPdfRemovesTheCopiesAnEarlierRunLeft) {
    ASSERT_EQ(exam().scored.status, 0) << exam().scored.err;
    const fs::path report = exam().dir.file("bez_kopii/raport");
    fs::create_directories(report);
    testsupport::writeFile(report / "kopie.pdf", "an earlier run's copies");
    testsupport::writeFile(report / "kopie-podpisane.pdf", "the examiner's own");
    const auto scored = runProgram(
        tools / "sheetscore", {"--key", "klucz.txt", "--map", "karty.csv", "--out", "bez_kopii"},
        exam().dir.path());
    ASSERT_EQ(scored.status, 0) << scored.err;
    EXPECT_FALSE(fs::exists(report / "kopie.pdf"));
    EXPECT_EQ(testsupport::readFile(report / "kopie-podpisane.pdf"), "the examiner's own");
    // Shows that the run did write its report into this directory, so the missing kopie.pdf is its
    // doing.
    EXPECT_TRUE(fs::exists(report / "index.html"));
}

}  // namespace
