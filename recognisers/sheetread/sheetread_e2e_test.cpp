/*
 * Runs the built sheetread program as a child process in a temporary directory and compares its
 * exit status, its output streams, log.txt and records.txt with texts put together here. Sheets
 * are drawn from a seed, and the same seed gives the answer text that their record must hold. A
 * test writes the template, the state file and the sheets before the run, since the program finds
 * its input through the working directory. Some tests start it with recording scripts in place of
 * the converters, or trace its system calls, to see which work is done by which program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/system_calls.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;
using namespace sheetgen;
using testsupport::ProgramResult;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

const std::string sheetreadProgram = std::string(TOOL_DIR) + "/sheetread";
// Printed first, even when the run ends for want of an argument, so every full expected output
// starts with it. The log does not hold it.
const std::string banner = "sheetread ver 2012-05-14 \n";

void writeTemplate(const fs::path& dir) {
    writeBmp(drawTemplate(), (dir / "wzorzec.bmp").string());
}

// The text is written as given, so a test can leave out the final line break or store something
// that is no number.
void writeState(const fs::path& dir, const std::string& text) {
    writeFile(dir / "lastRecordNumber.txt", text);
}

// A sheet with content from the seed; returns the result it must give.
std::string writeSheet(const fs::path& file, unsigned seed, const Distortion& distortion,
                       Defect defect = Defect::None, BmpPalette palette = BmpPalette::WhiteFirst) {
    // Seeded afresh on each call, so files written with one seed show the same answers whatever
    // their format, distortion or palette.
    std::mt19937 rng(seed);
    const SheetContent content = SheetContent::random(rng);
    writeImage(drawSheet(content, distortion, defect), file.string(), palette);
    // Depends on the content alone. A sheet with a defect returns a result too, which its callers
    // drop because no record may come of it.
    return expectedResult(content);
}

class SheetreadRun : public ::testing::Test {
  protected:
    // Must stay above dir, which is initialised from it: members are initialised in the order of
    // their declaration. GoogleTest makes a new fixture object for each test, so no test sees the
    // files of another.
    const testsupport::TemporaryDirectory work;
    const fs::path dir = work.path();

    // Tests that need recording converters, or no argument at all, call runProgram themselves.
    ProgramResult sheetread() const { return runProgram(sheetreadProgram, {TOOL_DIR}, dir); }
};

// The geometry is the caller's choice, while the number of specks is fixed at 150; the seed makes
// them the same in every run of the test.
Distortion scanned(double shiftX, double shiftY, double angle, double scale, unsigned seed) {
    Distortion d;
    d.shiftX = shiftX;
    d.shiftY = shiftY;
    d.angleDegrees = angle;
    d.scale = scale;
    d.specks = 150;
    d.speckSeed = seed;
    return d;
}

// Must match the prompt built by the driver character for character. It ends without a line break
// because the outcome follows on the same line.
std::string progress(int n, const std::string& name) {
    return "Completed reading image " + std::to_string(n) + ":" + name + ".\n Extracting: ";
}

// What the recogniser reports for the clean blot sheet: a 100 x 100 square,
// found after the two lower markers.
const std::string blotReport =
    "  Big component found: 10000.\n"
    "  xSize is 99 ySize is 99.\n"
    "  Enclosing box is [1050,1149]x[1650,1749].\n"
    "  Limit is: 4608.\n"
    "  Weight is: 1.0203.\n"
    "  Thinnes is: 1.\n"
    "  Wrong image. Skipping scan nr 2";

// The bar is 5 pixels wide and 1001 high, so it has 5 x 1001 = 5005 pixels, but the sizes are
// differences of the box's edges: 1104 - 1100 = 4 and 1800 - 800 = 1000. The weight is 5005 / (4 x
// 1000) = 1.25125 and the last ratio 4 / 1000 = 0.004. The blot's figures follow the same way:
// 10000 / (99 x 99) = 1.0203. This report ends with a line break because the success text comes
// after it.
const std::string lineReport =
    "  Big component found: 5005.\n"
    "  xSize is 4 ySize is 1000.\n"
    "  Enclosing box is [1100,1104]x[800,1800].\n"
    "  Limit is: 4608.\n"
    "  Weight is: 1.25125.\n"
    "  Thinnes is: 0.004.\n"
    "  Line suspected. Processing with fingers crossed. 2\n";

const std::string markerReport = "Incorrect number of markers: required 4 markers, found 3";

// One run over eight numbers mixes the three formats, a sheet with a line that is let through, two
// sheets that fail and two gaps. A failing sheet gets no record, but neither ends the run nor
// disturbs the records of the others.
TEST_F(SheetreadRun, RecognisesBitmapPngAndTiffSheetsAndReportsTheRest) {
    writeTemplate(dir);
    writeState(dir, "8\n");
    // A line that is already there shows that the run appends instead of starting the file anew.
    writeFile(dir / "records.txt", "earlier;1;x\n");
    const std::string r1 = writeSheet(dir / "skaner0001.bmp", 1, scanned(25, -20, 0.5, 1.01, 1));
    writeFile(dir / "skaner0001.png", "not read: the bitmap comes first");
    const std::string r2 = writeSheet(dir / "skaner0002.png", 2, scanned(-30, 15, -0.6, 0.99, 2));
    const std::string r3 = writeSheet(dir / "skaner0003.tif", 3, scanned(10, 30, 0.3, 1.015, 3));
    Distortion withLine = Distortion::none();
    withLine.line = true;
    // With black first in the palette the pixel bits have the opposite meaning, so this sheet is
    // read correctly only if the palette is taken into account.
    const std::string r5 =
        writeSheet(dir / "skaner0005.bmp", 5, withLine, Defect::None, BmpPalette::BlackFirst);
    writeSheet(dir / "skaner0006.bmp", 6, Distortion::none(), Defect::MissingMarker);
    writeSheet(dir / "skaner0007.png", 7, Distortion::none(), Defect::Blot);

    // Sheet 3 was supplied as a TIFF but is recorded under the name of the PNG made from it.
    // Sheets 6 and 7 fail and sheets 4 and 8 are missing, so they have no line.
    const std::string records = "skaner0001.bmp;1;" + r1 + "\n" + "skaner0002.png;2;" + r2 + "\n" +
                                "skaner0003.png;3;" + r3 + "\n" + "skaner0005.bmp;5;" + r5 + "\n";
    const std::string expectedOutput =
        banner + progress(1, "skaner0001.bmp") + " success.\n" + progress(2, "skaner0002.png") +
        " success.\n" + progress(3, "skaner0003.png") + " success.\n" +
        "Image 4 missing. Skipping\n" + progress(5, "skaner0005.bmp") + " success.\n" +
        progress(6, "skaner0006.bmp") + markerReport + "\n" + " FAILURE. " + markerReport + "\n" +
        progress(7, "skaner0007.png") + blotReport + "\n" + " FAILURE. " + blotReport + "\n" +
        "Image 8 missing. Skipping\n" + "Finished\n";
    // The log differs from the output in four ways: it has no banner, no closing line and no lines
    // for missing images, it holds the line report that the output lacks, and the marker report
    // stands in it once instead of twice.
    const std::string expectedLog =
        progress(1, "skaner0001.bmp") + " success.\n" + progress(2, "skaner0002.png") +
        " success.\n" + progress(3, "skaner0003.png") + " success.\n" +
        progress(5, "skaner0005.bmp") + lineReport + " success.\n" + progress(6, "skaner0006.bmp") +
        " FAILURE. " + markerReport + "\n" + progress(7, "skaner0007.png") + blotReport + "\n" +
        " FAILURE. " + blotReport + "\n";

    const auto first = sheetread();
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, expectedOutput);
    EXPECT_EQ(readFile(dir / "log.txt"), expectedLog);
    EXPECT_EQ(readFile(dir / "records.txt"), "earlier;1;x\n" + records);
    EXPECT_TRUE(fs::exists(dir / "skaner0003.png")) << "the PNG made from the TIFF stays";
    EXPECT_FALSE(fs::exists(dir / "scanned.bmp"));

    // A second run appends the same records again and starts a new log.
    const auto second = sheetread();
    EXPECT_EQ(second.status, 0);
    // The PNG of sheet 3 now exists and is found before the TIFF, so no second conversion is
    // needed. The output stays the same because the first run showed the PNG's name too.
    EXPECT_EQ(second.out, expectedOutput);
    EXPECT_EQ(readFile(dir / "log.txt"), expectedLog);
    EXPECT_EQ(readFile(dir / "records.txt"), "earlier;1;x\n" + records + records);
}

// The number is padded to at least four digits: 1 gives skaner0001 and 10000 gives skaner10000.
// The walk passes 9999 numbers without an image before it reaches this sheet.
TEST_F(SheetreadRun, RecordNumbersFromTenThousandHaveNoLeadingZeros) {
    writeTemplate(dir);
    writeState(dir, "10000");
    const std::string result = writeSheet(dir / "skaner10000.bmp", 4, Distortion::none());
    const auto run = sheetread();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile(dir / "records.txt"), "skaner10000.bmp;10000;" + result + "\n");
    // Only the seam between the last missing number and the sheet is looked for, instead of
    // spelling out thousands of lines.
    EXPECT_NE(run.out.find(
                  "Image 9999 missing. Skipping\nCompleted reading image 10000:skaner10000.bmp.\n"),
              std::string::npos);
}

// The skip and status stay; standard error gets one line more, naming the TIFF and what
// tiff2png found wrong with it.
TEST_F(SheetreadRun, ADamagedTiffIsSkippedAsMissingAndNamedOnStandardError) {
    writeTemplate(dir);
    writeState(dir, "2\n");
    const std::string result = writeSheet(dir / "skaner0001.bmp", 1, Distortion::none());
    writeSheet(dir / "skaner0002.tif", 2, Distortion::none());
    const std::string tiff = readFile(dir / "skaner0002.tif");
    // The file keeps its name and stays a regular file, so the loader still chooses it and the
    // failure comes from the converter.
    writeFile(dir / "skaner0002.tif", tiff.substr(0, tiff.size() / 2));

    const auto run = sheetread();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, banner + progress(1, "skaner0001.bmp") + " success.\n" +
                           "Image 2 missing. Skipping\n" + "Finished\n");
    // The record of sheet 1 is kept: a failed TIFF conversion lets the walk reach its end, where
    // the records are written, unlike the unreadable bitmaps in the table of early ends below.
    EXPECT_EQ(readFile(dir / "records.txt"), "skaner0001.bmp;1;" + result + "\n");
    // tiff2png's own line, then sheetread's.
    const std::string converterLine = run.err.substr(0, run.err.find('\n'));
    // Only the start of the converter's line is fixed here, so its wording may change; the next
    // check then demands that sheetread repeats that line in full.
    EXPECT_EQ(converterLine.rfind("tiff2png: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err, converterLine +
                           "\nsheetread: cannot convert skaner0002.tif: " + converterLine + "\n");
}

// A TIFF of several pages (a feeder's stack, joined by libtiff's tiffcp) is not read as its first
// page: tiff2png names the page count, and the number is skipped as for a damaged TIFF.
TEST_F(SheetreadRun, AMultiPageTiffIsSkippedWithItsPageCountOnStandardError) {
    writeTemplate(dir);
    writeState(dir, "2\n");
    const std::string result = writeSheet(dir / "skaner0001.bmp", 1, Distortion::none());
    // The single pages have names outside the skaner series, so the walk cannot take them for
    // sheets.
    writeSheet(dir / "page1.tif", 2, Distortion::none());
    writeSheet(dir / "page2.tif", 3, Distortion::none());
    const ProgramResult join =
        runProgram("/usr/bin/tiffcp", {"page1.tif", "page2.tif", "skaner0002.tif"}, dir);
    // Without the joined file, number 2 would be skipped simply as missing and the checks on the
    // output would pass for the wrong reason.
    ASSERT_EQ(join.status, 0) << join.err;

    const auto run = sheetread();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, banner + progress(1, "skaner0001.bmp") + " success.\n" +
                           "Image 2 missing. Skipping\n" + "Finished\n");
    EXPECT_EQ(readFile(dir / "records.txt"), "skaner0001.bmp;1;" + result + "\n");
    const std::string reason =
        "tiff2png: skaner0002.tif has 2 pages: a file of several sheets is taken by sheetimport";
    EXPECT_EQ(run.err, reason + "\nsheetread: cannot convert skaner0002.tif: " + reason + "\n");
    // A PNG left here would be found before the TIFF by the next run, and its one page would pass
    // for the whole sheet.
    EXPECT_FALSE(fs::exists(dir / "skaner0002.png"));
}

// Sheets as office scanners deliver them (made by PIL: grey, colour, grey LZW TIFF, 1-bit at
// 600 dpi) give the records of the clean sheets; sheetread sees only the converters' output.
TEST_F(SheetreadRun, GreyColourAndHighResolutionScansGiveTheRecordsOfTheCleanSheets) {
    writeTemplate(dir);
    // The variant at index k becomes sheet k + 1. Its extension decides the path through the
    // loader: a PNG needs png2bmp alone, a TIFF needs tiff2png first.
    const std::vector<std::pair<std::string, std::string>> variants = {
        {"grey300", "png"}, {"colour300", "png"}, {"greylzw300", "tif"}, {"bw600", "png"}};
    std::string records;
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const auto& [variant, extension] = variants[k];
        const int number = static_cast<int>(k) + 1;
        // Not a name the walk looks for. A clean bitmap under the sheet's own name would be read
        // before the PNG or TIFF and the variant would never be tested.
        const std::string clean = "clean" + std::to_string(number) + ".bmp";
        const std::string result =
            writeSheet(dir / clean, number, scanned(3, -4, 0.4, 1.0, number));
        const std::string name = "skaner000" + std::to_string(number) + "." + extension;
        runScannedPictures({"scan", variant, std::to_string(number), (dir / clean).string(),
                            (dir / name).string()});
        fs::remove(dir / clean);
        // A TIFF is read from the PNG that tiff2png made of it.
        records += "skaner000" + std::to_string(number) + ".png;" + std::to_string(number) + ";" +
                   result + "\n";
    }
    writeState(dir, std::to_string(variants.size()) + "\n");

    const auto run = sheetread();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile(dir / "records.txt"), records) << run.out;
}

// scanned.bmp is deleted as soon as it is read, so png2bmp does not force it to the disk; the
// records, which are kept, still are.
TEST_F(SheetreadRun, OnlyWhatIsKeptIsForcedToTheDisk) {
    writeTemplate(dir);
    writeState(dir, "2\n");
    const std::string r1 = writeSheet(dir / "skaner0001.png", 1, Distortion::none());
    const std::string r2 = writeSheet(dir / "skaner0002.png", 2, Distortion::none());
    // The trace follows the converters that sheetread starts as well and counts the calls by
    // program name.
    const testsupport::TracedRun run =
        testsupport::traceSystemCall("fsync", sheetreadProgram, {TOOL_DIR}, dir);
    EXPECT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(readFile(dir / "records.txt"),
              "skaner0001.png;1;" + r1 + "\nskaner0002.png;2;" + r2 + "\n");
    // Two conversions make no fsync call between them. The single call of sheetread covers both
    // sheets, because their records are appended together after the walk.
    EXPECT_EQ(run.calls, (std::map<std::string, int>{{"png2bmp", 0}, {"sheetread", 1}}));
}

// What killed conversions left beside scanned.bmp is swept once a run, by sheetread: png2bmp,
// started once a sheet, does not list the working directory, which grows with the exam.
TEST_F(SheetreadRun, LooksForLeftoverScratchFilesOnceARunNotOnceASheet) {
    writeTemplate(dir);
    writeState(dir, "3\n");
    for (int n = 1; n <= 3; ++n)
        writeSheet(dir / ("skaner000" + std::to_string(n) + ".png"), n, Distortion::none());
    writeFile(dir / ".scanned.bmp.Ab12Cd", "left by a killed png2bmp");
    // On Linux getdents64 is the system call behind reading a directory, so its count shows which
    // program lists one.
    const testsupport::TracedRun run =
        testsupport::traceSystemCall("getdents64", sheetreadProgram, {TOOL_DIR}, dir);
    EXPECT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.calls.at("png2bmp"), 0);
    // No exact number is asked of sheetread, since a single pass over a directory takes more than
    // one call.
    EXPECT_GT(run.calls.at("sheetread"), 0);
    EXPECT_FALSE(fs::exists(dir / ".scanned.bmp.Ab12Cd"));
}

// A tool directory whose converters note their command line in calls.txt
// and then run the real converter.
fs::path recordingToolDir(const fs::path& dir) {
    // Lies inside the working directory, so it is removed together with it.
    const fs::path tools = dir / "tools";
    fs::create_directory(tools);
    for (const char* converter : {"tiff2png", "png2bmp"}) {
        const fs::path script = tools / converter;
        // In the script, $* joins the arguments into one line for calls.txt, while "$@" passes
        // them on one by one as they came. Because of exec the real converter takes the script's
        // place, so its exit status and messages reach sheetread unchanged. The lines are
        // appended, which keeps the calls in their order.
        writeFile(script, "#!/bin/sh\necho \"" + std::string(converter) + " $*\" >> '" +
                              (dir / "calls.txt").string() + "'\nexec '" + TOOL_DIR + "/" +
                              converter + "' \"$@\"\n");
        // A newly written file is not executable, and the script could not be started as a
        // converter without this.
        fs::permissions(script, fs::perms::owner_all);
    }
    return tools;
}

// A grey or colour BMP among the sheets (as some scanners save them) is made black and white
// by png2bmp as a grey PNG is; its record carries the bitmap's name, and the 1-bit BMP beside it
// is still read without a converter.
TEST_F(SheetreadRun, GreyAndColourBitmapsAreNormalisedAndRead) {
    writeTemplate(dir);
    // The empty variant leaves sheet 1 as the 1-bit bitmap that was drawn; it must cause no
    // converter call.
    const std::vector<std::string> variants = {"", "grey300", "colour300"};
    std::string records;
    for (std::size_t k = 0; k < variants.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        const std::string name = "skaner000" + std::to_string(number) + ".bmp";
        // The plain sheet is drawn straight under its final name. The others are drawn as
        // clean.bmp, from which the grey or colour picture is made before the clean one is
        // removed.
        const fs::path clean = dir / (variants[k].empty() ? name : "clean.bmp");
        const std::string result = writeSheet(clean, number, scanned(3, -4, 0.4, 1.0, number));
        if (!variants[k].empty()) {
            runScannedPictures({"scan", variants[k], std::to_string(number), clean.string(),
                                (dir / name).string()});
            fs::remove(clean);
        }
        records += name + ";" + std::to_string(number) + ";" + result + "\n";
    }
    writeState(dir, "3\n");

    const fs::path tools = recordingToolDir(dir);
    const auto run = runProgram(sheetreadProgram, {tools.string()}, dir);
    EXPECT_EQ(run.status, 0) << run.out;
    // Taking the way through png2bmp is no failure for a grey or colour bitmap, so nothing is
    // reported.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readFile(dir / "records.txt"), records) << run.out;
    EXPECT_EQ(
        readFile(dir / "calls.txt"),
        "png2bmp -Q -O scanned.bmp skaner0002.bmp\npng2bmp -Q -O scanned.bmp skaner0003.bmp\n");
    EXPECT_FALSE(fs::exists(dir / "scanned.bmp"));
}

// The image files of one sheet and what the walk must make of them. Only one of the files may be
// read, and the shown name and the converter calls tell which one it was.
struct Lookup {
    const char* name;
    const char* state;
    std::vector<std::string> files;  // sheet images of one sheet, drawn alike
    std::string shownName;
    int number;
    std::string calls;
    std::string missing;  // the "missing" lines before and after the sheet
};

// GoogleTest finds this overload through the argument's type and names the case with it in its
// messages; otherwise it would print the bytes of the struct.
void PrintTo(const Lookup& c, std::ostream* os) {
    *os << c.name;
}

class SheetreadLookup : public SheetreadRun, public ::testing::WithParamInterface<Lookup> {};

// Bitmap first, then PNG, then TIFF: only the converters the found image needs run.
TEST_P(SheetreadLookup, ReadsTheFirstImageFoundAndRunsOnlyTheConvertersItNeeds) {
    const Lookup& lookup = GetParam();
    writeTemplate(dir);
    writeState(dir, lookup.state);
    std::string result;
    for (const std::string& file : lookup.files) {
        // Overwriting the result loses nothing, as seed 11 gives each file the same answers.
        result = writeSheet(dir / file, 11, Distortion::none());
    }
    const fs::path tools = recordingToolDir(dir);
    const auto run = runProgram(sheetreadProgram, {tools.string()}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile(dir / "records.txt"),
              lookup.shownName + ";" + std::to_string(lookup.number) + ";" + result + "\n");
    // When a bitmap is found no converter runs and calls.txt is not created, so the empty text
    // expected there also stands for a missing file.
    EXPECT_EQ(readFile(dir / "calls.txt"), lookup.calls);
    std::string missingLines;
    // Takes the text from each "Image " to the end of its line; the + 1 brings the line break in.
    // The progress lines write "image" with a small letter and are therefore passed over.
    for (std::size_t at = run.out.find("Image "); at != std::string::npos;
         at = run.out.find("Image ", at + 1)) {
        missingLines += run.out.substr(at, run.out.find('\n', at) + 1 - at);
    }
    EXPECT_EQ(missingLines, lookup.missing);
    EXPECT_FALSE(fs::exists(dir / "scanned.bmp"));
}

// The first case needs both converters, one after the other, and has a gap on either side of its
// sheet. The other three set the formats against each other in pairs: bitmap over PNG, bitmap over
// TIFF and PNG over TIFF.
INSTANTIATE_TEST_SUITE_P(
    Orders, SheetreadLookup,
    ::testing::Values(Lookup{"onlyTheTiffOfTheMiddleSheet",
                             "3",
                             {"skaner0002.tif"},
                             "skaner0002.png",
                             2,
                             "tiff2png skaner0002.tif\npng2bmp -Q -O scanned.bmp skaner0002.png\n",
                             "Image 1 missing. Skipping\nImage 3 missing. Skipping\n"},
                      Lookup{"bitmapBesidePng",
                             "1",
                             {"skaner0001.png", "skaner0001.bmp"},
                             "skaner0001.bmp",
                             1,
                             "",
                             ""},
                      Lookup{"bitmapBesideTiff",
                             "1",
                             {"skaner0001.tif", "skaner0001.bmp"},
                             "skaner0001.bmp",
                             1,
                             "",
                             ""},
                      Lookup{"pngBesideTiff",
                             "1",
                             {"skaner0001.tif", "skaner0001.png"},
                             "skaner0001.png",
                             1,
                             "png2bmp -Q -O scanned.bmp skaner0001.png\n",
                             ""}),
    testsupport::CaseName());

// A template scanned turned: read through while its marks still sort into the layout's rows,
// refused otherwise instead of giving every sheet a record of garbage. Clockwise, the marks at
// the right end of a row fall more than the sort's 40-pixel row tolerance below those at its
// left end from about 1.7 degrees on, which reverses the row.
struct TurnedTemplate {
    const char* name;
    double degrees;  // counter-clockwise
    bool accepted;
};

void PrintTo(const TurnedTemplate& c, std::ostream* os) {
    *os << c.name;
}

class ATurnedTemplate : public SheetreadRun,
                        public ::testing::WithParamInterface<TurnedTemplate> {};

TEST_P(ATurnedTemplate, IsReadThroughOnlyWhileItsMarksSortIntoTheLayoutsRows) {
    Distortion turned = Distortion::none();
    turned.angleDegrees = GetParam().degrees;
    // The template is drawn here as a sheet with default content, because drawSheet takes a
    // distortion and writeTemplate has none to give.
    writeBmp(drawSheet(SheetContent{}, turned), (dir / "wzorzec.bmp").string());
    writeState(dir, "1");
    writeFile(dir / "records.txt", "earlier\n");
    // The sheet itself is straight, so the turn of the template alone decides how the run ends.
    const std::string expected = writeSheet(dir / "skaner0001.bmp", 1, Distortion::none());

    const auto run = sheetread();

    if (GetParam().accepted) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, banner + progress(1, "skaner0001.bmp") + " success.\nFinished\n");
        EXPECT_EQ(readFile(dir / "records.txt"), "earlier\nskaner0001.bmp;1;" + expected + "\n");
        return;
    }
    EXPECT_EQ(run.status, 1);
    const std::string refusal =
        banner + "Caught exception(1): Sheet template refused: its rows of marks are not level";
    // The beginning and the end of the refusal are compared and the details between them are left
    // open.
    EXPECT_EQ(run.out.substr(0, refusal.size()), refusal);
    EXPECT_NE(run.out.find("in reading order); scan it upright and straight\n"), std::string::npos)
        << run.out;
    // The refusal comes before any record is written, although the sheet beside the template is a
    // good one.
    EXPECT_EQ(readFile(dir / "records.txt"), "earlier\n");
}

// A fall of 40 pixels at 1.7 degrees means a row about 40 / sin 1.7 = 1350 pixels long. Turned
// clockwise by 1.5 degrees it falls about 35 pixels, which is within the tolerance, and by 2
// degrees about 47, which is beyond it. Counter-clockwise the limit lies elsewhere, between 2 and
// 3 degrees.
INSTANTIATE_TEST_SUITE_P(Turns, ATurnedTemplate,
                         ::testing::Values(TurnedTemplate{"oneAndAHalfDegrees", 1.5, true},
                                           TurnedTemplate{"oneAndAHalfDegreesClockwise", -1.5,
                                                          true},
                                           TurnedTemplate{"twoDegrees", 2, true},
                                           TurnedTemplate{"twoDegreesClockwise", -2, false},
                                           TurnedTemplate{"threeDegrees", 3, false},
                                           TurnedTemplate{"threeDegreesClockwise", -3, false},
                                           TurnedTemplate{"upsideDown", 180, false}),
                         testsupport::CaseName());

// One way for a run to end early or with nothing to read: how the directory is prepared and
// everything the program must leave behind. The initialisers in the table follow the order of
// these fields.
struct EarlyEnd {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    bool withToolDir;
    int status;
    std::string output;  // after the banner
    std::string log;
    std::optional<std::string> records;  // nothing: records.txt must not exist
    std::string errors;  // standard error, with <dir> for the directory and <tools> for TOOL_DIR
};

// The text with the working and tool directories in place of <dir> and <tools>.
std::string withPaths(std::string text, const fs::path& dir) {
    for (const auto& [mark, path] : {std::pair<std::string, fs::path>{"<dir>", dir},
                                     std::pair<std::string, fs::path>{"<tools>", TOOL_DIR}}) {
        // Each search starts again at the beginning, so the loop ends only because the paths do
        // not contain the marks. The canonical form has links and dots resolved, as the program's
        // messages show it, and needs a path that exists.
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, mark.size(), fs::canonical(path).string());
    }
    return text;
}

void PrintTo(const EarlyEnd& c, std::ostream* os) {
    *os << c.name;
}

class SheetreadEnds : public SheetreadRun, public ::testing::WithParamInterface<EarlyEnd> {};

// Files left as they were are not compared: a log or records file that is a directory.
TEST_P(SheetreadEnds, WithTheStatusAndMessageOfItsKind) {
    const EarlyEnd& end = GetParam();
    end.prepare(dir);
    const auto run = end.withToolDir ? sheetread() : runProgram(sheetreadProgram, {}, dir);
    EXPECT_EQ(run.status, end.status);
    EXPECT_EQ(run.out, banner + end.output);
    EXPECT_EQ(run.err, withPaths(end.errors, dir));
    if (!fs::is_directory(dir / "log.txt")) {
        EXPECT_EQ(readFile(dir / "log.txt"), end.log);
    }
    // No value demands that the file is absent, while an empty text demands a file that was
    // created and holds nothing.
    if (!end.records) {
        EXPECT_FALSE(fs::exists(dir / "records.txt"));
    } else if (!fs::is_directory(dir / "records.txt")) {
        EXPECT_EQ(readFile(dir / "records.txt"), *end.records);
    }
    EXPECT_FALSE(fs::exists(dir / "scanned.bmp"));
}

// Template, state file and a records file whose line must survive.
void prepareRun(const fs::path& dir, const char* state) {
    writeTemplate(dir);
    writeState(dir, state);
    writeFile(dir / "records.txt", "earlier\n");
}

// The number in brackets in each exception text here is also the exit status of its case. Where
// the log is compared, the text stands in it with one line break more than in the output, hence
// the "\n" added in the table.
std::vector<EarlyEnd> earlyEnds() {
    const std::string sheetOne = progress(1, "skaner0001.bmp") + " success.\n";
    const std::string noArgument =
        "Caught exception(1): Missing argument: the directory of the converter programs\n";
    const std::string noState = "Caught exception(3): File lastRecordNumber.txt missing!\n";
    const std::string noTemplate = "Caught exception(2): File wzorzec.bmp not found\n";
    // The type is the file's first two bytes read as a little-endian number. A PNG starts with
    // 0x89 0x50, which gives 0x5089 = 20617, and a bitmap starts with "BM", which gives 0x4D42 =
    // 19778.
    const std::string notBitmap =
        "Caught exception(1): Got file type 20617. Should be 19778(classical 2 dim bitmap)\n\n";
    // Names the scratch bitmap, because that is what cannot be read after the failed conversion.
    // The advice on standard error names the sheet's own image instead.
    const std::string noScan =
        "Caught exception(2): File scanned.bmp does not exist or is corrupt\n\n";
    const std::string notPng = "png2bmp: skaner0001.png is not a readable PNG file: Not a PNG file";
    const std::string notGrey = "png2bmp: skaner0002.bmp is not a readable picture";
    const std::string notGreyBitmap =
        "Caught exception(1): This is not a black and white image. Field bits must be one and is: "
        "8 colors\n\n";
    const std::string usage =
        "sheetread: usage: sheetread TOOL_DIR, in the directory of wzorzec.bmp, "
        "lastRecordNumber.txt and the sheets\n"
        "sheetread: the converters of this installation are in <tools>: sheetread <tools>\n";
    const std::string importFirst =
        "sheetread: lastRecordNumber.txt is written by sheetscan as it scans the sheets; for the "
        "files of a scanner (PDF, TIFF, PNG, JPEG) run sheetimport FILE... here first\n";
    const std::string makeTemplate =
        "sheetread: the template wzorzec.bmp is looked for in the current directory, <dir>; make "
        "it there with: sheetform template wzorzec.bmp\n";
    const auto rescan = [](const std::string& image) {
        return "sheetread: " + image +
               " cannot be read: remove it or scan the sheet again, then run again\n";
    };
    const std::string noRecords =
        "Caught exception(1): Cannot write records.txt: it is not a regular file\n";
    return {
        {"noArgument", [](const fs::path& dir) { prepareRun(dir, "1"); }, false, 1, noArgument,
         noArgument + "\n", "earlier\n", usage},
        {"missingStateFile", [](const fs::path& dir) { writeTemplate(dir); }, true, 3, noState,
         noState + "\n", std::nullopt, importFirst},
        {"missingTemplate", [](const fs::path& dir) { writeState(dir, "1"); }, true, 2, noTemplate,
         noTemplate + "\n", std::nullopt, makeTemplate},
        {"noSheetNumberCreatesAnEmptyRecordsFile",
         [](const fs::path& dir) {
             writeTemplate(dir);
             // With the last number counted as 0 the walk reads no sheet, yet the append of
             // nothing at its end creates records.txt.
             writeState(dir, "none\n");
         },
         true, 0, "Finished\n", "", "",
         "Warning: lastRecordNumber.txt holds no record number, so it counts as 0; it holds "
         "text: \"none\\n\"\n"},
        {"negativeSheetNumber", [](const fs::path& dir) { prepareRun(dir, "-4"); }, true, 0,
         "Finished\n", "", "earlier\n", ""},
        {"notABitmapDropsTheRunsRecords",
         [](const fs::path& dir) {
             // Sheet 1 is recognised, but its record is still held in memory when sheet 2 ends the
             // run, so the file keeps only its earlier line.
             prepareRun(dir, "2");
             writeSheet(dir / "skaner0001.bmp", 1, Distortion::none());
             writeSheet(dir / "skaner0002.png", 2, Distortion::none());
             // Puts PNG content under the name that is looked for first and read as a bitmap.
             fs::rename(dir / "skaner0002.png", dir / "skaner0002.bmp");
         },
         true, 1, sheetOne + notBitmap, sheetOne + notBitmap + "\n", "earlier\n",
         rescan("skaner0002.bmp")},
        // A grey bitmap that png2bmp cannot read either ends the run as a bitmap that is not
        // black and white does.
        {"unreadableGreyBitmap",
         [](const fs::path& dir) {
             prepareRun(dir, "2");
             writeSheet(dir / "skaner0001.bmp", 1, Distortion::none());
             writeCard(dir / "skaner0002.bmp", "L", 300);
             const std::string bytes = readFile(dir / "skaner0002.bmp");
             // The first half still holds the header, so the depth of 8 bits can be named in the
             // message, while png2bmp fails on the pixels that are cut off.
             writeFile(dir / "skaner0002.bmp", bytes.substr(0, bytes.size() / 2));
         },
         true, 1, sheetOne + notGreyBitmap, sheetOne + notGreyBitmap + "\n", "earlier\n",
         notGrey + "\nsheetread: cannot convert skaner0002.bmp: " + notGrey + "\n" +
             rescan("skaner0002.bmp")},
        // png2bmp cannot convert the sheet: the scanned.bmp of an earlier run
        // must not be read in its place.
        {"unconvertiblePngBesideStaleScan",
         [](const fs::path& dir) {
             prepareRun(dir, "1");
             // A complete sheet that can be read: were it taken in place of the PNG, the run would
             // succeed and add a record for the wrong picture.
             writeSheet(dir / "scanned.bmp", 1, Distortion::none());
             writeFile(dir / "skaner0001.png", "not a PNG");
         },
         true, 2, noScan, noScan + "\n", "earlier\n",
         notPng + "\nsheetread: cannot convert skaner0001.png: " + notPng + "\n" +
             rescan("skaner0001.png")},
        {"recordsNotWritable",
         [](const fs::path& dir) {
             prepareRun(dir, "1");
             writeSheet(dir / "skaner0001.bmp", 1, Distortion::none());
             fs::remove(dir / "records.txt");
             // A directory that is not empty cannot be replaced by renaming a file over it. The
             // sheet's success comes first in the output because the records are written last.
             fs::create_directories(dir / "records.txt" / "keep");
         },
         true, 1, sheetOne + noRecords, sheetOne + noRecords + "\n", "", ""},
        {"logNotWritable",
         [](const fs::path& dir) {
             prepareRun(dir, "1");
             writeSheet(dir / "skaner0001.bmp", 1, Distortion::none());
             // The expected output has no progress line: the run ends at the log before the first
             // sheet is announced, so nothing is recorded either.
             fs::create_directory(dir / "log.txt");
         },
         true, 1, "Caught exception(1): Cannot write log.txt: it is not a regular file\n", "",
         "earlier\n", ""},
    };
}

// GoogleTest accepts only letters, digits and underscores in the name of a case and no name twice,
// which a new entry in the table has to respect.
INSTANTIATE_TEST_SUITE_P(Cases, SheetreadEnds, ::testing::ValuesIn(earlyEnds()),
                         testsupport::CaseName());

}  // namespace
