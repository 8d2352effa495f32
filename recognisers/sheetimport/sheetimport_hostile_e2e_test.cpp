// sheetimport run as a program on hostile and damaged files, made byte by byte by
// hostile_files.py, under limits of memory and processor time: each is refused within them with
// the file, the page and the reason, and the summary is printed; what is sound is still taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "recognisers/sheetimport/test_support/hostile_files.h"
#include "sheetnormalise/test_support/declared_pictures.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramResult;
using testsupport::runProgram;

const std::string toolDir = TOOL_DIR;

// What an import may cost here: a sheet of these needs a few tens of megabytes and a fraction
// of a second. Past a limit the program is killed or its allocations fail.
struct Limits {
    long long memoryBytes = 1'000'000'000;
    int processorSeconds = 10;
};

class HostileFiles : public testing::Test {
  protected:
    // sheetimport on the files in the working directory, within the limits.
    ProgramResult sheetimport(const std::vector<std::string>& files, Limits limits = {}) const {
        std::vector<std::string> args = {"--as=" + std::to_string(limits.memoryBytes),
                                         "--cpu=" + std::to_string(limits.processorSeconds), "--",
                                         toolDir + "/sheetimport"};
        args.insert(args.end(), files.begin(), files.end());
        return runProgram("/usr/bin/prlimit", args, dir);
    }

    // The file of the shape, "JPEG" in the arguments standing for a grey JPEG scan.
    fs::path made(const std::string& name, const std::string& shape,
                  std::vector<std::string> args) const {
        const fs::path jpeg = inputs / "scan.jpg";
        if (!fs::exists(jpeg))
            makeHostileFile("grey-jpeg", jpeg);
        std::replace(args.begin(), args.end(), std::string("JPEG"), jpeg.string());
        makeHostileFile(shape, inputs / name, args);
        return inputs / name;
    }

    // What PIL sees in a stored page: mode, size and a digest of its pixels.
    static std::string pictureSummary(const fs::path& file, int page = 0) {
        const ProgramResult run = runProgram(
            "/usr/bin/python3", {"-c",
                                 "import sys, hashlib\n"
                                 "from PIL import Image\n"
                                 "im = Image.open(sys.argv[1])\n"
                                 "im.seek(int(sys.argv[2]))\n"
                                 "print(im.mode, im.size, "
                                 "hashlib.sha1(im.convert('1').tobytes()).hexdigest())\n",
                                 file.string(), std::to_string(page)});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    // The file's first page refused within the limits, with the reason on one line; nothing
    // stored, the summary printed. Returns the run.
    ProgramResult expectFirstPageRefused(const fs::path& file, const std::string& reason) const {
        const ProgramResult run = sheetimport({file.string()});
        EXPECT_EQ(run.signal, 0) << "killed past a limit";
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.out, "No page was stored.\nNot imported: " + file.string() + ".\n");
        const std::string prefix = "sheetimport: cannot read " + file.string() + ", page 1: ";
        EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << reason << " not in: " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
        EXPECT_FALSE(fs::exists(dir / "skaner0001.png"));
        return run;
    }

    void SetUp() override { fs::create_directory(inputs); }

    const testsupport::TemporaryDirectory work;
    const fs::path dir = work.path();
    const fs::path inputs = dir / "inputs";
};

struct Hostile {
    const char* name;
    const char* shape;
    std::vector<std::string> args;
    const char* reason;  // part of what the message says of the page
};

void PrintTo(const Hostile& h, std::ostream* os) {
    *os << h.name;
}

class HostilePage : public HostileFiles, public testing::WithParamInterface<Hostile> {};

TEST_P(HostilePage, IsRefusedWithinTheLimitsNamingFileAndPage) {
    const fs::path file = made("hostile.pdf", GetParam().shape, GetParam().args);
    expectFirstPageRefused(file, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, HostilePage,
    testing::Values(
        // The size bound, from the image's dictionary before anything is allocated.
        Hostile{"OneBitImageDeclaring200000Squared",
                "declared-image",
                {"1", "200000", "200000"},
                "is 200000 x 200000 pixels, larger than the largest sheet"},
        Hostile{"GreyImageDeclaring100000Squared",
                "declared-image",
                {"8", "100000", "100000"},
                "is 100000 x 100000 pixels, larger than the largest sheet"},
        Hostile{"HugeImageBesideALine",
                "image-beside-line",
                {"100000"},
                "is 100000 x 100000 pixels, larger than the largest sheet"},
        // Data that ends early, which poppler pads without a word.
        Hostile{"GreyDataATenthOfWhatItDeclares",
                "short-raw",
                {"8", "10"},
                "the image data ends after 24000 of 240000 bytes"},
        Hostile{"GreyDataATenthOfWhatItDeclaresBesideALine",
                "short-raw",
                {"8", "10", "line"},
                "the image data ends after 24000 of 240000 bytes"},
        Hostile{"FlateDataOfAFewRowsBesideALine",
                "image-beside-line",
                {"400"},
                "the image data ends after 4096 of 160000 bytes"},
        Hostile{"OneBitDataATenthOfWhatItDeclares",
                "short-raw",
                {"1", "10"},
                "the image data ends after 3000 of 30000 bytes"},
        Hostile{"JpegCutTo97Percent", "jpeg-page", {"none", "97", "JPEG"}, "truncated or corrupt"},
        Hostile{"JpegCutTo97PercentUnderInvisibleText",
                "jpeg-page",
                {"invisible", "97", "JPEG"},
                "truncated or corrupt"},
        Hostile{"JpegCutTo60PercentUnderInvisibleText",
                "jpeg-page",
                {"invisible", "60", "JPEG"},
                "truncated or corrupt"},
        Hostile{"JpegCutTo97PercentBesideVisibleText",
                "jpeg-page",
                {"visible", "97", "JPEG"},
                "a JPEG image of the page is truncated or corrupt"},
        // Budgets of filter chains, drawing instructions and drawing work.
        Hostile{"GigabyteOfZerosBehindTheJpegInTwoFlateLayers",
                "filter-bomb",
                {"2", "1024", "JPEG"},
                "the data of an image decodes to more than"},
        Hostile{"ThirtyFormsEachDrawingTheNextTwice",
                "nested-forms",
                {"30"},
                "the page draws more than 10000 forms"},
        Hostile{"ThirtyFormsOfAMegabyteOfSpacesEachDrawingTheNextTwice",
                "nested-forms",
                {"30", "1024"},
                "bytes of drawing instructions"},
        Hostile{"FormsOfStrayNumbersEachDrawingTheNextTwice",
                "nested-forms",
                {"30", "64", "1 "},
                "the page is damaged: Too many args in content stream"},
        Hostile{"ContentOf64MegabytesOfSpaces",
                "content-bomb",
                {"64", " "},
                "the page's drawing instructions decode to more than"},
        Hostile{"ContentOfMoreThanAMillionLines",
                "content-bomb",
                {"16", "0 0 m 1 1 l S"},
                "drawing the page takes more than about 1000000 operations"}),
    testsupport::CaseName());

// Pictures whose headers declare more than their data can hold (declared_pictures.py, and the
// TIFF the fuzzer found): refused from the header, before the picture is allocated, on the
// program's own TIFF route and on the pictures' (normaliseFile).
struct Declared {
    const char* name;
    const char* file;
    const char* shape;  // none: the fuzzer's TIFF
    std::vector<std::string> args;
    const char* declared;  // as the reason names it
    const char* told;      // the limit of the code
};

void PrintTo(const Declared& d, std::ostream* os) {
    *os << d.name;
}

class DeclaredPicture : public HostileFiles, public testing::WithParamInterface<Declared> {};

TEST_P(DeclaredPicture, IsRefusedAtOnceNamingWhatItsDataHolds) {
    const Declared& d = GetParam();
    const fs::path file = inputs / d.file;
    if (d.shape == nullptr)
        fs::copy_file(fuzzerFoundTiff, file);
    else
        makeDeclaredPicture(d.shape, file, d.args);
    const ProgramResult run = expectFirstPageRefused(file, d.declared);
    EXPECT_NE(run.err.find(std::string("bytes of data (") + d.told + "); it has "),
              std::string::npos)
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DeclaredPicture,
    testing::Values(Declared{"TheTiffTheFuzzerFound",
                             "found.tif",
                             nullptr,
                             {},
                             "the page is 14024 x 15820 pixels of 24 bits, which need at least",
                             "deflate expands at most 1032 times"},
                    Declared{"GreyLzwTiff",
                             "grey.tif",
                             "tiff",
                             {"lzw", "1", "14000", "19000", "600"},
                             "the page is 14000 x 19000 pixels of 8 bits, which need at least",
                             "LZW expands at most 2731 times"},
                    Declared{"TiffStripsSharingTheirData",
                             "shared.tif",
                             "tiff",
                             {"deflate", "3", "14000", "19000", "700", "1000"},
                             "the page is 14000 x 19000 pixels of 24 bits, which need at least",
                             "deflate expands at most 1032 times"},
                    Declared{"RgbPng",
                             "rgb.png",
                             "png",
                             {"2", "14000", "19000", "600"},
                             "rgb.png is 14000 x 19000 pixels of 24 bits, which need at least",
                             "deflate expands at most 1032 times"},
                    Declared{
                        "ColourJpeg",
                        "colour.jpg",
                        "jpeg",
                        {"3", "14000", "19000"},
                        "colour.jpg is 14000 x 19000 pixels of 24 bits, which need at least",
                        "sequential JPEG codes every block of 8 x 8 samples in 2 bits at least"}),
    testsupport::CaseName());

// A blank A3 page at 1200 dpi compressed as far as deflate goes (zlib at level 9, 1028 times) is
// a scan like any other: stored.
TEST_F(HostileFiles, ABlankLargestPageDeflatedAtLevel9IsStored) {
    makeDeclaredPicture("blank", inputs / "blank.tif", {"tiff-deflate", "14031", "19843"});
    makeDeclaredPicture("blank", inputs / "blank.png", {"png", "14031", "19843"});
    const ProgramResult run =
        sheetimport({(inputs / "blank.tif").string(), (inputs / "blank.png").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 2 pages as skaner0001.png to skaner0002.png.\n");
    EXPECT_EQ(pictureSummary(dir / "skaner0001.png"), pictureSummary(dir / "skaner0002.png"));
}

// A 1-bit page in tiles goes through libtiff's RGBA reader, whose words for the whole largest
// sheet would take 1.1 GB from a few kilobytes of CCITT code: it is read a band of rows at a time,
// the same page as in strips.
TEST_F(HostileFiles, ALargestOneBitPageInTilesIsReadAsInStrips) {
    makeDeclaredPicture("one-bit", inputs / "strips.tif", {"strips", "14000", "19000"});
    makeDeclaredPicture("one-bit", inputs / "tiles.tif", {"tiles", "14000", "19000"});
    const ProgramResult run =
        sheetimport({(inputs / "strips.tif").string(), (inputs / "tiles.tif").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 2 pages as skaner0001.png to skaner0002.png.\n");
    EXPECT_EQ(pictureSummary(dir / "skaner0002.png"), pictureSummary(dir / "skaner0001.png"));
}

// Scanners that recognise text lay it invisibly over the scan: the page is still the scan,
// taken at its own resolution; text that shows makes the page one to render.
TEST_F(HostileFiles, ScansWithTextOverThemAreStored) {
    const fs::path plain = made("plain.pdf", "jpeg-page", {"none", "100", "JPEG"});
    const fs::path underText = made("ocr.pdf", "jpeg-page", {"invisible", "100", "JPEG"});
    const fs::path besideText = made("text.pdf", "jpeg-page", {"visible", "100", "JPEG"});
    const ProgramResult run =
        sheetimport({plain.string(), underText.string(), besideText.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 3 pages as skaner0001.png to skaner0003.png.\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(pictureSummary(dir / "skaner0002.png"), pictureSummary(dir / "skaner0001.png"));
    // A letter page rendered at 300 dpi.
    EXPECT_EQ(pictureSummary(dir / "skaner0003.png").substr(0, 15), "1 (2550, 3300) ");
}

// The second page needs more memory than the limit leaves: it is refused as such, the first
// stays stored and the summary is printed.
TEST_F(HostileFiles, OutOfMemoryIsTheReasonForThePageAndTheSummaryIsPrinted) {
    const fs::path file = made("two.pdf", "two-pages", {"JPEG", "14000", "19800"});
    const ProgramResult run = sheetimport({file.string()}, {400'000'000, 10});
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out,
              "Stored 1 page as skaner0001.png.\nNot imported: " + file.string() + " (page 2).\n");
    EXPECT_EQ(run.err, "sheetimport: cannot read " + file.string() + ", page 2: out of memory\n");
    EXPECT_TRUE(fs::exists(dir / "skaner0001.png"));
    EXPECT_EQ(testsupport::readFile(dir / "lastRecordNumber.txt"), "1\n");
}

// Thousands of pages are read in one pass: each page follows the one before, and nothing per
// page walks the file or the directory again. A walk for every page took 35 s here; one pass
// takes 1 s, up to 5 s of processor time on a busy disk.
TEST_F(HostileFiles, ATiffOfThousandsOfPagesIsReadInOnePass) {
    constexpr int pages = 3000;
    const fs::path file = made("pages.tif", "tiff-pages", {std::to_string(pages)});
    const ProgramResult run = sheetimport({file.string()}, {1'000'000'000, 20});
    EXPECT_EQ(run.signal, 0) << "killed past a limit";
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Stored 3000 pages as skaner0001.png to skaner3000.png.\n");
    EXPECT_EQ(pictureSummary(dir / "skaner0001.png"), pictureSummary(file, 0));
    EXPECT_EQ(pictureSummary(dir / "skaner3000.png"), pictureSummary(file, pages - 1));
}

}  // namespace
