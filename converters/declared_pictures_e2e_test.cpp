// The converters run as programs under limits of memory and processor time on pictures whose
// headers declare more pixels than their data can hold (made by declared_pictures.py, and the
// TIFF the fuzzer found): each is refused at once, naming the file and what its data holds,
// before anything is allocated for its pixels. Blank pages compressed as far as their codes go
// are still taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "sheetnormalise/test_support/declared_pictures.h"
#include "testsupport/case_name.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramResult;

// A converter needs a few tens of megabytes for a sheet, and some hundreds for a blank A3 page at
// 1200 dpi; the declared pictures would take a gigabyte or more.
ProgramResult convertWithinLimits(const fs::path& dir, const std::string& program,
                                  const std::string& input, const std::string& output,
                                  const std::string& memoryBytes) {
    return testsupport::runProgram(
        "/usr/bin/prlimit",
        {"--as=" + memoryBytes, "--cpu=10", "--", std::string(TOOL_DIR) + "/" + program, "-Q", "-O",
         output, input},
        dir);
}

struct Declared {
    const char* name;
    const char* program;
    const char* input;  // png2bmp normalises a picture named .bmp whatever its kind
    const char* shape;  // of declared_pictures.py; none: the fuzzer's TIFF
    std::vector<std::string> args;
    std::vector<std::string> said;  // parts of the reason
};

void PrintTo(const Declared& c, std::ostream* os) {
    *os << c.name;
}

class DeclaredPictureTest : public testing::TestWithParam<Declared> {};

TEST_P(DeclaredPictureTest, IsRefusedAtOnceNamingTheFileAndWhatItsDataHolds) {
    const Declared& c = GetParam();
    const testsupport::TemporaryDirectory dir;
    if (c.shape == nullptr)
        fs::copy_file(fuzzerFoundTiff, dir.path() / c.input);
    else
        makeDeclaredPicture(c.shape, dir.path() / c.input, c.args);
    const ProgramResult run =
        convertWithinLimits(dir.path(), c.program, c.input, "out", "400000000");
    EXPECT_EQ(run.signal, 0) << "killed past a limit";
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string prefix = std::string(c.program) + ": " + c.input + " ";
    EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
    for (const std::string& part : c.said)
        EXPECT_NE(run.err.find(part), std::string::npos) << part << " not in: " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line: " << run.err;
    EXPECT_FALSE(fs::exists(dir.path() / "out"));
}

const std::vector<std::string> rgbPage = {"14000 x 19000 pixels of 24 bits, which need at least"};
const std::vector<std::string> greyPage = {"14000 x 19000 pixels of 8 bits, which need at least"};

std::vector<std::string> with(std::vector<std::string> said, const std::string& told) {
    said.push_back("bytes of data (" + told + "); it has ");
    return said;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, DeclaredPictureTest,
    testing::Values(
        Declared{
            "TheTiffTheFuzzerFound",
            "tiff2png",
            "found.tif",
            nullptr,
            {},
            with({"is 14024 x 15820 pixels of 24 bits"}, "deflate expands at most 1032 times")},
        Declared{"LzwTiff",
                 "tiff2png",
                 "lzw.tif",
                 "tiff",
                 {"lzw", "3", "14000", "19000", "600"},
                 with(rgbPage, "LZW expands at most 2731 times")},
        Declared{"PackBitsTiff",
                 "tiff2png",
                 "packbits.tif",
                 "tiff",
                 {"packbits", "1", "14000", "19000", "600"},
                 with(greyPage, "PackBits expands at most 64 times")},
        Declared{"UncompressedTiff",
                 "tiff2png",
                 "none.tif",
                 "tiff",
                 {"none", "1", "14000", "19000", "600"},
                 with(greyPage, "uncompressed")},
        Declared{"JpegTiff",
                 "tiff2png",
                 "jpeg.tif",
                 "tiff",
                 {"jpeg", "3", "14000", "19000", "600"},
                 with(rgbPage, "JPEG codes every block of 8 x 8 samples in a bit at least")},
        // A thousand strips on the same 700 bytes, and a strip said to go on beyond the file,
        // hold no more than the file.
        Declared{"TiffStripsSharingTheirData",
                 "tiff2png",
                 "shared.tif",
                 "tiff",
                 {"deflate", "3", "14000", "19000", "700", "1000"},
                 with(rgbPage, "deflate expands at most 1032 times")},
        Declared{"TiffStripSaidToGoOnBeyondTheFile",
                 "tiff2png",
                 "beyond.tif",
                 "tiff",
                 {"deflate", "3", "14000", "19000", "600", "1", "4000000000"},
                 with(rgbPage, "deflate expands at most 1032 times")},
        Declared{"TiffOfACodeWithoutABound",
                 "tiff2png",
                 "zstd.tif",
                 "tiff",
                 {"zstd", "3", "14000", "19000", "600"},
                 {"is compressed with code 50000 (whose data can hold a picture of any size)"}},
        Declared{"RgbPng",
                 "png2bmp",
                 "rgb.png",
                 "png",
                 {"2", "14000", "19000", "600"},
                 with(rgbPage, "deflate expands at most 1032 times")},
        Declared{"GreyPng",
                 "png2bmp",
                 "grey.png",
                 "png",
                 {"0", "14000", "19000", "600"},
                 with(greyPage, "deflate expands at most 1032 times")},
        Declared{
            "ColourJpeg",
            "png2bmp",
            "colour.bmp",
            "jpeg",
            {"3", "14000", "19000"},
            with(rgbPage, "sequential JPEG codes every block of 8 x 8 samples in 2 bits at least")},
        Declared{"GreyJpeg",
                 "png2bmp",
                 "grey.bmp",
                 "jpeg",
                 {"1", "14000", "19000"},
                 with(greyPage,
                      "sequential JPEG codes every block of 8 x 8 samples in 2 bits at least")},
        // Leptonica's BMP reader refuses rows short of the header before it allocates.
        Declared{"Bmp",
                 "png2bmp",
                 "rgb.bmp",
                 "bmp",
                 {"24", "14000", "19000"},
                 {"is not a readable picture"}},
        Declared{"Ppm",
                 "png2bmp",
                 "ppm.bmp",
                 "pnm",
                 {"P6", "14000", "19000"},
                 with(rgbPage, "uncompressed")},
        Declared{"PpmOfNumbers",
                 "png2bmp",
                 "numbers.bmp",
                 "pnm",
                 {"P3", "14000", "19000"},
                 with(rgbPage, "a character for every sample at least")}),
    testsupport::CaseName());

struct Blank {
    const char* name;
    const char* program;
    const char* input;
    const char* kind;  // of declared_pictures.py's blank pages
};

void PrintTo(const Blank& c, std::ostream* os) {
    *os << c.name;
}

class BlankLargestPageTest : public testing::TestWithParam<Blank> {};

// An A3 page at 1200 dpi, all white: its code's best case. PIL reads the result: a quarter of the
// size (Leptonica's reduction drops a part pixel), all white.
TEST_P(BlankLargestPageTest, CompressedAsFarAsItsCodeGoesIsTaken) {
    const Blank& c = GetParam();
    const testsupport::TemporaryDirectory dir;
    const int width = 14031;
    const int height = 19843;
    makeDeclaredPicture("blank", dir.path() / c.input,
                        {c.kind, std::to_string(width), std::to_string(height)});
    const std::string output = std::string(c.program) == "tiff2png" ? "out.png" : "out.bmp";
    const ProgramResult run =
        convertWithinLimits(dir.path(), c.program, c.input, output, "1000000000");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(sizeAndExtremes(dir.path() / output),
              std::to_string(width / 4) + " " + std::to_string(height / 4) + " 255 255\n");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BlankLargestPageTest,
    testing::Values(Blank{"DeflateLevel9Tiff", "tiff2png", "deflate.tif", "tiff-deflate"},
                    Blank{"PackBitsTiff", "tiff2png", "packbits.tif", "tiff-packbits"},
                    Blank{"LzwTiff", "tiff2png", "lzw.tif", "tiff-lzw"},
                    Blank{"DeflateLevel9Png", "png2bmp", "deflate.png", "png"},
                    Blank{"Jpeg", "png2bmp", "jpeg.bmp", "jpeg"}),
    testsupport::CaseName());

}  // namespace
