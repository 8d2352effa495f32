// The sheetreview program on a directory with sheets of every kind: what it writes, what it
// leaves alone, and what its images show.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "recognisers/sheetreview/review_image.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/sheet_layout.h"

namespace {

namespace fs = std::filesystem;
using sheetreview_testing::readPng;
using sheetreview_testing::reviewedDirectory;
using sheetreview_testing::RgbImage;

// Runs the program on a directory of six records and checks its output, the files it leaves and
// the pixels of its images. The tests of successful runs share the one run held by
// reviewedDirectory() and only read from it, while the error cases copy single files from it into
// directories of their own. Expected positions in the images are worked out with the generator's
// layout and the program's own imageX, imageY and fieldStyle, so a change of scale or colour there
// carries over to the checks.
constexpr int sheetRows = sheetgen::pageHeight;

// The colours found in the square of 2 * reach + 1 pixels about (x, y).
std::vector<unsigned> coloursAround(const RgbImage& image, int x, int y, int reach) {
    // Holds one entry for each pixel, repeats included: a reach of 2 gives 25. The caller has to
    // choose a square that lies inside the image.
    std::vector<unsigned> colours;
    for (int j = y - reach; j <= y + reach; ++j)
        for (int i = x - reach; i <= x + reach; ++i)
            colours.push_back(image.pixel(i, j));
    return colours;
}

bool contains(const std::vector<unsigned>& colours, unsigned colour) {
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

}  // namespace

// Standard output must be the path and a newline and nothing more, while progress and summary go
// to standard error. The four statuses in the summary add up to the total, 2 + 2 + 1 + 1 = 6; the
// remaining counts overlap them.
TEST(SheetreviewRun, PrintsThePagePathAndTheSummary) {
    const auto& r = reviewedDirectory();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, (fs::absolute(r.dir) / "review" / "index.html").string() + "\n");
    EXPECT_TRUE(fs::is_regular_file(r.review("index.html")));
    // Whole lines are expected because standard error is captured here; on a terminal the program
    // rewrites a single counter instead.
    EXPECT_NE(r.err.find("1/6 skaner0001.bmp odczytana\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("4/6 - brak obrazu\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("6/6 skaner0006.bmp nieczytelna\n"), std::string::npos) << r.err;
    // Sheets 1 and 2 carry random marks, double ones among them; 3, 5 and 6 were not read.
    EXPECT_NE(r.err.find("kart: 6, odczytanych: 2, odrzuconych: 2, nieczytelnych: 1, bez obrazu: "
                         "1, z niejednoznacznymi zaznaczeniami: 1, do decyzji: 5, "
                         "rozstrzygniętych: 0, różnych od records.txt: 1\n"),
              std::string::npos)
        << r.err;
}

// records.txt is compared with the text the fixture kept, so even a rewrite with small changes
// would show. The last three checks make sure that no log and no intermediate bitmap is left,
// either beside the records or in the review directory.
TEST(SheetreviewRun, LeavesTheRecognisersFilesAlone) {
    const auto& r = reviewedDirectory();
    EXPECT_EQ(testsupport::readFile(r.dir / "records.txt"), r.records);
    EXPECT_EQ(testsupport::readFile(r.dir / "lastRecordNumber.txt"), "6\n");
    EXPECT_FALSE(fs::exists(r.dir / "log.txt"));
    EXPECT_FALSE(fs::exists(r.dir / "scanned.bmp"));
    EXPECT_FALSE(fs::exists(r.review(".scanned.bmp")));
}

TEST(SheetreviewRun, WritesOneSmallImagePerSheetRead) {
    const auto& r = reviewedDirectory();
    // The refused sheets 3 and 5 get an image as well as the two that were read. Sheet 4 has no
    // scan and sheet 6 could not be read, so there is nothing to draw for them.
    for (const char* name :
         {"skaner0001.png", "skaner0002.png", "skaner0003.png", "skaner0005.png"}) {
        ASSERT_TRUE(fs::exists(r.review(name))) << name;
        EXPECT_LE(fs::file_size(r.review(name)), 300u * 1024) << name;
        const RgbImage image = readPng(r.review(name));
        EXPECT_EQ(image.width, sheetgen::pageWidth / 2) << name;
        // The sheet is drawn at half size in both directions, under a header of fixed height.
        EXPECT_EQ(image.height, sheetreview::headerHeight + sheetRows / 2) << name;
    }
    EXPECT_FALSE(fs::exists(r.review("skaner0004.png")));
    EXPECT_FALSE(fs::exists(r.review("skaner0006.png")));
}

TEST(SheetreviewRun, EveryAnswerBoxHasItsVerdictColour) {
    const auto& r = reviewedDirectory();
    const RgbImage image = readPng(r.review("skaner0001.png"));
    EXPECT_EQ(image.pixel(2, 2), 0xf2f2f2u) << "a recognised sheet's band is light";
    // Applies the distortion with which the first sheet was drawn, so the boxes are looked for
    // where the marks really lie in the scan.
    const sheetgen::Placement placement(r.firstDistortion);
    const unsigned colours[] = {sheetreview::markedColour, sheetreview::emptyColour,
                                sheetreview::ambiguousColour};
    int ambiguous = 0;
    for (int i = 0; i < sheetgen::answerCount; ++i) {
        // A heavy outline takes precedence over the answer: -1 stands for ambiguous, 1 for marked
        // and 0 for empty.
        const int verdict = r.first.heavyOutlines[i] ? -1 : r.first.answers[i] ? 1 : 0;
        ambiguous += verdict == -1;
        const sheetreview::FieldStyle style = sheetreview::fieldStyle(verdict);
        // The running index is split into question and option, both from 0; with five options to a
        // question, 57 would be question 11, option 2.
        const sheetgen::Point centre = placement.toScan(
            sheetgen::answerMark(i / sheetgen::optionsPerQuestion, i % sheetgen::optionsPerQuestion)
                .centre);
        // The box's left side, about the recognised centre, which may lie a pixel away.
        const std::vector<unsigned> around =
            coloursAround(image, sheetreview::imageX(centre.x) - style.half,
                          sheetreview::imageY(centre.y, sheetRows), 2);
        // The box's own colour must be present and the other two absent, so a box drawn twice with
        // different verdicts fails as well.
        for (const unsigned colour : colours)
            EXPECT_EQ(contains(around, colour), colour == style.colour)
                << "answer " << i << " verdict " << verdict << " colour " << std::hex << colour;
    }
    // Without an ambiguous answer on the sheet, the loop would pass and never have tried that
    // colour.
    EXPECT_GT(ambiguous, 0);
}

TEST(SheetreviewRun, ABlottedSheetShowsItsFailureBandAndTheBlotsBox) {
    const auto& r = reviewedDirectory();
    const RgbImage image = readPng(r.review("skaner0003.png"));
    // Three points across the width show that the band runs from edge to edge.
    for (const int x : {2, image.width / 2, image.width - 3})
        EXPECT_EQ(image.pixel(x, 2), sheetreview::refusedColour) << "band at x " << x;
    // The blot covers [1050,1149]x[1650,1749]; its box is drawn 6 pixels outside.
    const int left = sheetreview::imageX(1050) - 6;
    const int right = sheetreview::imageX(1149) + 6;
    // Scan rows count upwards and image rows downwards, so the blot's highest row, 1749, gives the
    // top of the box and 1650 the bottom.
    const int top = sheetreview::imageY(1749, sheetRows) - 6;
    const int bottom = sheetreview::imageY(1650, sheetRows) + 6;
    const int middleY = (top + bottom) / 2;
    const int middleX = (left + right) / 2;
    // Tries the middle of each of the four sides, allowing one pixel of rounding.
    for (const auto& [x, y] : {std::pair{left, middleY}, std::pair{right, middleY},
                               std::pair{middleX, top}, std::pair{middleX, bottom}})
        EXPECT_TRUE(contains(coloursAround(image, x, y, 1), sheetreview::refusedColour))
            << "box side at " << x << "," << y;
    EXPECT_FALSE(contains(coloursAround(image, middleX, middleY, 10), sheetreview::refusedColour))
        << "the blot itself is not painted over";
}

namespace {

// The files name what is present, and the case's name says what is left out. The message is
// compared whole, so it includes the program's prefix and the final newline.
struct ErrorCase {
    const char* name;
    std::vector<const char*> files;  // written into the directory
    std::string message;             // the whole standard error
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

const ErrorCase errorCases[] = {
    {"MissingTemplate", {"lastRecordNumber.txt"}, "sheetreview: File wzorzec.bmp not found\n"},
    {"MissingStateFile", {"wzorzec.bmp"}, "sheetreview: File lastRecordNumber.txt missing!\n"},
};

class SheetreviewError : public testing::TestWithParam<ErrorCase> {};

}  // namespace

// Copies the listed files into an empty directory, so that exactly one required file is missing
// when the program starts.
TEST_P(SheetreviewError, EndsWithOneLineAndStatusOneWritingNothing) {
    const ErrorCase& c = GetParam();
    const testsupport::TemporaryDirectory dir;
    const fs::path source = reviewedDirectory().dir;
    for (const char* file : c.files)
        fs::copy_file(source / file, dir.file(file));
    const testsupport::ProgramResult run =
        testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", {TOOL_DIR}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
    // The failure has to come before anything is written, so not even an empty output directory
    // may appear.
    EXPECT_FALSE(fs::exists(dir.file("review")));
}

INSTANTIATE_TEST_SUITE_P(Setup, SheetreviewError, testing::ValuesIn(errorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             return std::string(info.param.name);
                         });
