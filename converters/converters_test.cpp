// The converter programs run as processes on files written here with libpng and libtiff.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "converters/test_support/test_pictures.h"
#include "imagecore/bmp.h"
#include "imagecore/euclidean_space.h"
#include "sheetnormalise/sheet_normalise.h"
#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/special_files.h"
#include "testsupport/system_calls.h"
#include "testsupport/temporary_directory.h"

namespace converters {

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramResult;
using testsupport::readFile;
using testsupport::writeFile;
using TempDir = testsupport::TemporaryDirectory;

// Runs a converter of the tool directory in `dir`.
ProgramResult runConverter(const fs::path& dir, const std::string& program,
                           const std::vector<std::string>& args) {
    // The converter's working directory is `dir`, so the relative names in `args` and the default
    // output name both resolve inside the test's own directory.
    return testsupport::runProgram(fs::path(TOOL_DIR) / program, args, dir);
}

// Runs a converter under `wrapper` (a program that takes the converter's command line after its
// own `options`), such as timeout or prlimit.
ProgramResult runWrapped(const fs::path& dir, const std::string& wrapper,
                         std::vector<std::string> options, const std::string& program,
                         const std::vector<std::string>& args) {
    // The converter's path has to come after the wrapper's own options and before the converter's
    // arguments: {"20"} for timeout becomes `20 TOOL_DIR/png2bmp -Q ...`. The vector is taken by
    // value, so the caller's options stay as they were.
    options.push_back((fs::path(TOOL_DIR) / program).string());
    options.insert(options.end(), args.begin(), args.end());
    return testsupport::runProgram(wrapper, options, dir);
}

// 37 is not a multiple of 8, so at one bit a pixel each row ends in a partly used byte (4 full
// bytes and 5 bits). A converter that mishandles the end of a row shows up here.
const Picture picture = testPicture(37, 23);

// The set of a BMP keeps the top row of the picture as its last row.
void expectSameImage(const Space2d::Set& image, const Picture& expected) {
    const int height = static_cast<int>(expected.size());
    // The sizes are asserted before any pixel is looked up, because the loops index by them. A
    // failed ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(image.space().width, static_cast<int>(expected[0].size()));
    ASSERT_EQ(image.space().rows(), height);
    int black = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < image.space().width; ++x) {
            // Picture row y is looked up in set row height - 1 - y: with 23 rows, picture row 0 is
            // set row 22 and picture row 22 is set row 0. The black pixels are summed on the way,
            // to be held against the set's own cardinality.
            black += expected[y][x];
            EXPECT_EQ(image.contains(image.space().pointAt(x, height - 1 - y)), expected[y][x])
                << x << "," << y;
        }
    EXPECT_EQ(image.cardinality(), black);
}

// Lists regular files only, as paths relative to the directory. FIFOs, sockets, device nodes and
// directories do not appear, which the special output test relies on. The names are sorted because
// directory iteration has no fixed order and the callers compare whole lists.
std::vector<std::string> filesIn(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
        if (entry.is_regular_file())
            names.push_back(fs::relative(entry.path(), dir.path()).string());
    std::sort(names.begin(), names.end());
    return names;
}

// One way of storing the same picture as a TIFF. The photometric value says whether a 0 bit means
// white or black, so a converter that ignored it would write an inverted PNG for one of the two.
struct TiffCase {
    const char* name;
    uint16_t compression;
    uint16_t photometric;
};

// GoogleTest finds PrintTo through argument-dependent lookup and shows its text for the parameter
// in messages, where it would otherwise dump the struct's bytes. The other case structs have one
// for the same reason.
void PrintTo(const TiffCase& c, std::ostream* os) {
    *os << c.name;
}

class Tiff2PngTest : public testing::TestWithParam<TiffCase> {};

TEST_P(Tiff2PngTest, WritesThePngUnderTheBaseNameInTheWorkingDirectory) {
    // The input lies in a subdirectory and no -O is given, so the PNG has to appear in the working
    // directory and not beside the TIFF.
    const TempDir dir;
    fs::create_directory(dir.path() / "in");
    writeTiff(dir.file("in/skaner0007.tif"), picture, GetParam().compression,
              GetParam().photometric);
    const ProgramResult run = runConverter(dir.path(), "tiff2png", {"in/skaner0007.tif"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Without -Q the summary line goes to standard error; standard output stays empty even then.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tiff2png: in/skaner0007.tif -> skaner0007.png (37 x 23)\n");
    // Every compression and photometric case is held against the same picture, so they must all
    // give the same black pixels.
    EXPECT_EQ(readPngPicture(dir.file("skaner0007.png")), picture);
}

INSTANTIATE_TEST_SUITE_P(
    Compressions, Tiff2PngTest,
    testing::Values(TiffCase{"NoneMinIsWhite", COMPRESSION_NONE, PHOTOMETRIC_MINISWHITE},
                    TiffCase{"NoneMinIsBlack", COMPRESSION_NONE, PHOTOMETRIC_MINISBLACK},
                    TiffCase{"PackBitsMinIsWhite", COMPRESSION_PACKBITS, PHOTOMETRIC_MINISWHITE},
                    TiffCase{"PackBitsMinIsBlack", COMPRESSION_PACKBITS, PHOTOMETRIC_MINISBLACK},
                    TiffCase{"Group4MinIsWhite", COMPRESSION_CCITTFAX4, PHOTOMETRIC_MINISWHITE},
                    TiffCase{"Group4MinIsBlack", COMPRESSION_CCITTFAX4, PHOTOMETRIC_MINISBLACK}),
    testsupport::CaseName());

// One scanned input and the program that takes it. The extension of `input` matters: png2bmp is
// given both in.png and in.bmp here.
struct ScannedCase {
    const char* name;
    const char* program;
    const char* input;
    const char* mode;  // of the test card (scanned_pictures.py)
    int dpi;
};

void PrintTo(const ScannedCase& c, std::ostream* os) {
    *os << c.name;
}

class NormalisingConverterTest : public testing::TestWithParam<ScannedCase> {};

// The picture a converter writes is the normalised picture of its input, 1-bit at 300 dpi.
TEST_P(NormalisingConverterTest, WritesTheNormalisedPicture) {
    const ScannedCase& c = GetParam();
    const TempDir dir;
    writeCard(dir.file(c.input), c.mode, c.dpi);
    // The program decides the output format, and with it how the result is read back below.
    const bool toPng = std::string(c.program) == "tiff2png";
    const std::string output = toPng ? "out.png" : "out.bmp";
    const ProgramResult run = runConverter(dir.path(), c.program, {"-O", output, c.input});
    EXPECT_EQ(run.status, 0) << run.err;
    // The size in the summary is that of the written picture: 400 x 300 for each case, whether the
    // card was made at 300, 600 or 1200 dpi.
    EXPECT_EQ(run.err,
              std::string(c.program) + ": " + c.input + " -> " + output + " (400 x 300)\n");
    // The expected picture comes from calling the normalisation directly in the test process. This
    // test therefore checks that the program hands on that result unchanged, not that the
    // normalisation itself is right.
    const Space2d::Set expected = sheetnormalise::normaliseFile(dir.file(c.input));
    Space2d::Set image;
    if (toPng) {
        // A set is read from a BMP, so a PNG output first goes through png2bmp. The assertion
        // stops the test there if that fails, as back.bmp would then be missing.
        ASSERT_EQ(runConverter(dir.path(), "png2bmp", {"-Q", "-O", "back.bmp", output}).status, 0);
        image.readBmp(dir.file("back.bmp").c_str());
    } else {
        image.readBmp(dir.file(output).c_str());
    }
    ASSERT_EQ(image.space().width, 400);
    ASSERT_EQ(image.space().rows(), 300);
    // Compares the packed words of both sets; the form of std::equal with two end pointers also
    // fails when the lengths differ.
    EXPECT_TRUE(std::equal(image.words, image.wordsEnd, expected.words, expected.wordsEnd));
    // Two blank pictures would pass the comparison above. Requiring more than 14400 black pixels
    // of the 120000 rules that out.
    EXPECT_GT(image.cardinality(), 4 * 60 * 60);  // the card's four ink squares at least
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NormalisingConverterTest,
    testing::Values(ScannedCase{"GreyPng", "png2bmp", "in.png", "L", 300},
                    ScannedCase{"ColourPng", "png2bmp", "in.png", "RGB", 300},
                    ScannedCase{"OneBitPngAt600Dpi", "png2bmp", "in.png", "1", 600},
                    ScannedCase{"GreyBmp", "png2bmp", "in.bmp", "L", 300},
                    ScannedCase{"ColourBmpAt600Dpi", "png2bmp", "in.bmp", "RGB", 600},
                    ScannedCase{"GreyTiff", "tiff2png", "in.tif", "L", 300},
                    ScannedCase{"ColourTiffAt600Dpi", "tiff2png", "in.tif", "RGB", 600},
                    ScannedCase{"OneBitTiffAt1200Dpi", "tiff2png", "in.tif", "1", 1200}),
    testsupport::CaseName());

// The normalisation is a module beside the programs, loaded only for a picture that needs it: a
// plain 1-bit sheet converts without it, and a grey picture without it is a clear refusal.
TEST(ConverterWithoutTheNormalisationModule, ConvertsAPlainSheetAndRefusesAGreyPicture) {
    const TempDir dir;
    // Only the program is copied, so the directory it runs from holds no sheetnormalise.so. The
    // message expected for the grey picture names that very path, which shows that the module is
    // looked for beside the program.
    fs::copy_file(fs::path(TOOL_DIR) / "png2bmp", dir.file("png2bmp"));
    writePng1Bit(dir.file("plain.png"), picture);
    writeCard(dir.file("grey.png"), "L", 300);
    // Both runs write to out.bmp, so the result of the plain sheet has to be read before the grey
    // picture is converted.
    const auto run = [&](const std::string& input) {
        return testsupport::runProgram(dir.file("png2bmp"), {"-Q", "-O", "out.bmp", input},
                                       dir.path());
    };
    const ProgramResult plain = run("plain.png");
    EXPECT_EQ(plain.status, 0) << plain.err;
    Space2d::Set image;
    image.readBmp(dir.file("out.bmp").c_str());
    expectSameImage(image, picture);

    const ProgramResult grey = run("grey.png");
    EXPECT_EQ(grey.status, 1);
    // rfind with position 0 tests for a prefix. What follows the module's path is left open, as
    // that text can differ between systems.
    EXPECT_EQ(grey.err.rfind("png2bmp: cannot load the sheet normalisation: " +
                                 dir.file("sheetnormalise.so").string(),
                             0),
              0u)
        << grey.err;
}

// The parameter says whether the input PNG is interlaced. Interlaced files store their pixels in
// several passes, yet the resulting BMP must hold the same picture.
class Png2BmpTest : public testing::TestWithParam<bool> {};

TEST_P(Png2BmpTest, WritesABottomUpBmpOfTheBlackPixels) {
    const TempDir dir;
    writePng1Bit(dir.file("in.png"), picture, GetParam());
    const ProgramResult run =
        runConverter(dir.path(), "png2bmp", {"-Q", "-O", "scanned.bmp", "in.png"});
    EXPECT_EQ(run.status, 0) << run.err;
    // With -Q a successful run prints nothing at all, on either stream.
    EXPECT_EQ(run.out + run.err, "");
    Space2d::Set image;
    image.readBmp(dir.file("scanned.bmp").c_str());
    expectSameImage(image, picture);
}

INSTANTIATE_TEST_SUITE_P(Interlacing, Png2BmpTest, testing::Values(false, true),
                         [](const auto& info) {
                             // GoogleTest builds the test name from this text, so it may hold only
                             // letters, digits and underscores and must differ between the values.
                             return std::string(info.param ? "Interlaced" : "Plain");
                         });

// A 70 x 41 image whose last column is black, so every row ends on a set point.
Space2d::Set sampleSet() {
    const int size[2] = {70, 41};
    Space2d::Set image(CRef<Space2d>(new Space2d(size)), true);
    // The pattern varies with both coordinates, so a shifted or flipped row does not pass
    // unnoticed. For example (1, 3) gives 1 + 9 = 10 and is set, while (69, 0) gives 4761, which
    // leaves 1, and is set only through the x == 69 condition.
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 70; ++x)
            if ((x * x + 3 * y) % 5 == 0 || x == 69)
                image.insert(image.space().pointAt(x, y));
    return image;
}

// The PNG shows the set's last row on top.
void expectPngOfSet(const std::string& pngPath, const Space2d::Set& image) {
    const Picture png = readPngPicture(pngPath);
    const int rows = image.space().rows();
    // The row count is asserted first because the loop indexes the PNG by it. Set row 0 is then
    // compared with PNG row 40 of the 41, the bottom one.
    ASSERT_EQ(png.size(), static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < image.space().width; ++x)
            EXPECT_EQ(png[rows - 1 - y][x], image.contains(image.space().pointAt(x, y)))
                << x << "," << y;
}

TEST(Bmp2PngTest, RoundTripKeepsEveryPixel) {
    const TempDir dir;
    const Space2d::Set image = sampleSet();
    image.writeBmp(dir.file("scanned.bmp").c_str(), BmpHeader<uint32_t, 2>::bitmapType);

    const ProgramResult toPng =
        runConverter(dir.path(), "bmp2png", {"-Q", "-O", "skaner0001.png", "scanned.bmp"});
    // A failure here has to end the test, because the PNG is the input of the second conversion.
    ASSERT_EQ(toPng.status, 0) << toPng.err;
    expectPngOfSet(dir.file("skaner0001.png"), image);

    const ProgramResult back =
        runConverter(dir.path(), "png2bmp", {"-Q", "-O", "back.bmp", "skaner0001.png"});
    ASSERT_EQ(back.status, 0) << back.err;
    // The files are compared byte for byte, so the header, the colour table and the row padding
    // must come back the same as well as the pixels.
    EXPECT_EQ(readFile(dir.file("back.bmp")), readFile(dir.file("scanned.bmp")));
}

// The same picture with the colour table black, then white: every pixel
// bit, row padding included, is the complement of the white-first file's.
TEST(Bmp2PngTest, BlackFirstColourTableGivesTheSameBlackPixels) {
    const TempDir dir;
    const Space2d::Set image = sampleSet();
    image.writeBmp(dir.file("white_first.bmp").c_str(), BmpHeader<uint32_t, 2>::bitmapType);
    std::string bytes = readFile(dir.file("white_first.bmp"));
    // The colour table is two entries of four bytes, between the headers and the rows: 54 + 2 * 4
    // = 62. Both offsets hold only for a BMP with this header size and two colours.
    constexpr std::size_t paletteStart = 54;
    constexpr std::size_t rowsStart = 62;
    // Rotating the eight table bytes by four swaps the two entries. On its own this would invert
    // the picture.
    std::rotate(bytes.begin() + paletteStart, bytes.begin() + paletteStart + 4,
                bytes.begin() + rowsStart);
    // Complementing each byte makes every pixel point at the other entry, which undoes the swap: a
    // pixel that was index 1 becomes index 0, and that entry now holds its old colour. The cast is
    // needed because ~ yields an int.
    std::transform(bytes.begin() + rowsStart, bytes.end(), bytes.begin() + rowsStart,
                   [](char byte) { return static_cast<char>(~byte); });
    writeFile(dir.file("black_first.bmp"), bytes);

    const ProgramResult run =
        runConverter(dir.path(), "bmp2png", {"-Q", "-O", "out.png", "black_first.bmp"});
    ASSERT_EQ(run.status, 0) << run.err;
    expectPngOfSet(dir.file("out.png"), image);
}

// One failing run, used by two tests. `prepare` puts the input into the test's directory, and
// `args` is the converter's command line, run from there.
struct FailureCase {
    const char* name;
    const char* program;
    std::function<void(const TempDir&)> prepare;
    std::vector<std::string> args;
    // The exit statuses in these tables follow one scheme: 1 for an input that cannot be read or
    // is not taken, 2 for a wrong command line, 3 for an output that cannot be written.
    int status;
    // ConverterFailureTest looks for this text inside the error line. ConverterFileSizeLimitTest
    // needs exactly the output's name here, as it also builds the start of the temporary file's
    // name from it.
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ConverterFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ConverterFailureTest, ReportsOneLineAndWritesNothing) {
    const FailureCase& c = GetParam();
    const TempDir dir;
    c.prepare(dir);
    // Both possible outputs exist beforehand, so a failed run must also keep an older result. The
    // TIFF cases call their input out.tif and give no -O, so that their default output is out.png,
    // one of these two.
    writeFile(dir.file("out.bmp"), "old");
    writeFile(dir.file("out.png"), "old");
    // Taken after the old outputs are in place, so that a temporary file left behind is the only
    // way for the list to grow.
    const std::vector<std::string> before = filesIn(dir);

    // A converter that waits for good (on a FIFO) is ended after a while.
    const ProgramResult run = runWrapped(dir.path(), "/usr/bin/timeout", {"20"}, c.program, c.args);
    // timeout passes on the converter's own status. If it has to end the converter it exits with
    // 124, which no case expects, so a hang fails here.
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    // One newline means one line of message: a library's own warnings must not reach standard
    // error beside it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind(std::string(c.program) + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(filesIn(dir), before);
    EXPECT_EQ(readFile(dir.file("out.bmp")), "old");
    EXPECT_EQ(readFile(dir.file("out.png")), "old");
}

// Turns a function that writes to a path into the `prepare` step of a case. `name` is kept as a
// bare pointer, so it must outlive the returned function; the string literals passed below do.
std::function<void(const TempDir&)> withFile(const char* name,
                                             std::function<void(const std::string&)> write) {
    return [name, write](const TempDir& dir) { write(dir.file(name)); };
}

// A file written by `write` with a byte in the data of its first PNG image chunk changed.
std::function<void(const std::string&)> withDamagedImageData(
    std::function<void(const std::string&)> write) {
    return [write](const std::string& path) {
        write(path);
        std::string bytes = readFile(path);
        // In a PNG chunk the data follows directly after the four letters of its type. The file
        // must contain an IDAT chunk with more than eight data bytes, or the change would land
        // elsewhere.
        const std::size_t data = bytes.find("IDAT") + 4;
        // XOR with a value other than 0 always changes the byte. The file keeps its length and its
        // chunk structure, so only the checks on the image data can notice the damage, unlike with
        // a truncated file.
        bytes[data + 8] = static_cast<char>(bytes[data + 8] ^ 0x5A);
        writeFile(path, bytes);
    };
}

// The first half of a file written by `write`.
std::function<void(const std::string&)> cutInHalf(std::function<void(const std::string&)> write) {
    return [write](const std::string& path) {
        write(path);
        // The whole file is read before it is written again at the same path. An odd size rounds
        // down: 101 bytes leave 50.
        const std::string bytes = readFile(path);
        writeFile(path, bytes.substr(0, bytes.size() / 2));
    };
}

// The pictures are at namespace scope so that the lambdas below can use them without a capture and
// still be stored in the case tables.
const Picture largePicture = testPicture(400, 300);
// One pixel wide and a row taller than the largest sheet, so its files stay small.
const Picture tallerThanAnySheet = testPicture(1, 19901);
// For the cases whose input is meant to be missing, or whose command line is refused before any
// file matters.
const auto nothing = [](const TempDir&) {};
const auto png1Bit = [](const std::string& path) { writePng1Bit(path, largePicture); };
const auto tiffGroup4 = [](const std::string& path) {
    writeTiff(path, largePicture, COMPRESSION_CCITTFAX4, PHOTOMETRIC_MINISWHITE);
};
// No point is inserted, so only the dimensions matter. BMP rows are padded to four bytes, so even
// the 1 x 19901 image takes just 19901 * 4 = 79604 bytes of rows.
void writeEmptyBmp(const std::string& path, int width, int height) {
    const int size[2] = {width, height};
    Space2d::Set(CRef<Space2d>(new Space2d(size)), true)
        .writeBmp(path.c_str(), BmpHeader<uint32_t, 2>::bitmapType);
}

// 400 pixels need 50 bytes, padded to 52, so the rows take 300 * 52 = 15600 bytes. Half of such a
// file still has its whole header but lacks about half of the rows.
const auto bmp1Bit = [](const std::string& path) { writeEmptyBmp(path, 400, 300); };
// Used for in.png and in.bmp alike; nothing but the path differs between the two.
const auto greyCard = [](const std::string& path) { writeCard(path, "L", 300); };
// Nobody opens the other end of this FIFO, so a converter that simply opened it for reading would
// block until timeout ends it.
const auto fifo = [](const std::string& path) {
    // Throwing matters: the case FifoBmp expects the same message as MissingBmp, so it would pass
    // even if no FIFO had been made.
    if (mkfifo(path.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make the FIFO " + path);
};

// png2bmp goes by the input's name: a BMP called in.png is refused as a PNG, while in.bmp is
// taken. The number 20617 is the first two bytes of a PNG, 0x89 and 'P', read low byte first: 80 *
// 256 + 137. A height of 19901 is one row over the limit of 19900 while the width of 1 is well
// within it, so those cases fail on the height alone.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ConverterFailureTest,
    testing::Values(
        FailureCase{"TruncatedGreyPng",
                    "png2bmp",
                    withFile("in.png", cutInHalf(greyCard)),
                    {"-Q", "-O", "out.bmp", "in.png"},
                    1,
                    "in.png is truncated or corrupt"},
        FailureCase{"GreyPngAt72Dpi",
                    "png2bmp",
                    withFile("in.png", [](const std::string& p) { writeCard(p, "L", 72); }),
                    {"-Q", "-O", "out.bmp", "in.png"},
                    1,
                    "in.png is scanned at 72 x 72 dpi; sheets are taken at 150 to 1200 dpi"},
        FailureCase{"TruncatedPng",
                    "png2bmp",
                    withFile("in.png", cutInHalf(png1Bit)),
                    {"-Q", "-O", "out.bmp", "in.png"},
                    1,
                    "in.png is truncated or corrupt"},
        FailureCase{"PngWithDamagedImageData",
                    "png2bmp",
                    withFile("in.png", withDamagedImageData(png1Bit)),
                    {"-Q", "-O", "out.bmp", "in.png"},
                    1,
                    "in.png is truncated or corrupt"},
        FailureCase{"BmpGivenAsPng",
                    "png2bmp",
                    withFile("in.png", bmp1Bit),
                    {"-Q", "-O", "out.bmp", "in.png"},
                    1,
                    "in.png is not a readable PNG file"},
        FailureCase{"MissingPng",
                    "png2bmp",
                    nothing,
                    {"-Q", "-O", "out.bmp", "in.png"},
                    1,
                    "cannot open in.png"},
        FailureCase{"TruncatedBmp",
                    "bmp2png",
                    withFile("in.bmp", cutInHalf(bmp1Bit)),
                    {"-Q", "-O", "out.png", "in.bmp"},
                    1,
                    "File in.bmp is truncated or corrupt"},
        FailureCase{"PngGivenAsBmp",
                    "bmp2png",
                    withFile("in.bmp", png1Bit),
                    {"-Q", "-O", "out.png", "in.bmp"},
                    1,
                    "Got file type 20617. Should be 19778(classical 2 dim bitmap)"},
        FailureCase{"MissingBmp",
                    "bmp2png",
                    nothing,
                    {"-Q", "-O", "out.png", "in.bmp"},
                    1,
                    "File in.bmp does not exist or is corrupt"},
        FailureCase{"TwoPageTiff",
                    "tiff2png",
                    withFile("out.tif",
                             [](const std::string& p) {
                                 // The last argument makes two pages, the number the message
                                 // repeats.
                                 writeTiff(p, picture, COMPRESSION_CCITTFAX4,
                                           PHOTOMETRIC_MINISWHITE, 1, 2);
                             }),
                    {"out.tif"},
                    1,
                    "out.tif has 2 pages: a file of several sheets is taken by sheetimport"},
        FailureCase{"TruncatedGreyTiff",
                    "tiff2png",
                    withFile("out.tif", cutInHalf([](const std::string& p) {
                                 // At eight bits a pixel and without compression the picture alone
                                 // is 400 * 300 = 120000 bytes, so half of the file cannot hold
                                 // all of it.
                                 writeTiff(p, largePicture, COMPRESSION_NONE,
                                           PHOTOMETRIC_MINISBLACK, 8);
                             })),
                    {"out.tif"},
                    1,
                    "cannot read out.tif"},
        FailureCase{"TruncatedTiff",
                    "tiff2png",
                    withFile("out.tif", cutInHalf(tiffGroup4)),
                    {"out.tif"},
                    1,
                    "out.tif"},
        FailureCase{"MissingTiff", "tiff2png", nothing, {"out.tif"}, 1, "cannot read out.tif"},
        FailureCase{"OutputInAMissingDirectory",
                    "png2bmp",
                    withFile("in.png", png1Bit),
                    {"-Q", "-O", "missing/out.bmp", "in.png"},
                    3,
                    "cannot create a file beside missing/out.bmp"},
        FailureCase{
            "PngTallerThanTheLargestSheet",
            "png2bmp",
            withFile("in.png", [](const std::string& p) { writePng1Bit(p, tallerThanAnySheet); }),
            {"-Q", "-O", "out.bmp", "in.png"},
            1,
            "in.png is 1 x 19901 pixels, larger than the largest sheet taken (14100 x "
            "19900 pixels: A3 at 1200 dpi)"},
        FailureCase{"TiffTallerThanTheLargestSheet",
                    "tiff2png",
                    withFile("out.tif",
                             [](const std::string& p) {
                                 // The same 1 x 19901 picture as in the PNG case, so that the size
                                 // limit is checked for each input format.
                                 writeTiff(p, tallerThanAnySheet, COMPRESSION_PACKBITS,
                                           PHOTOMETRIC_MINISWHITE);
                             }),
                    {"out.tif"},
                    1,
                    "out.tif is 1 x 19901 pixels, larger than the largest sheet taken"},
        FailureCase{
            "TiffDeclaringAHugePicture",
            "tiff2png",
            withFile("out.tif",
                     [](const std::string& p) { writeFile(p, tiffDeclaring(1, 721420287)); }),
            {"out.tif"},
            1,
            "out.tif is 1 x 721420287 pixels, larger than the largest sheet taken"},
        FailureCase{"BmpTallerThanTheLargestSheet",
                    "bmp2png",
                    withFile("in.bmp", [](const std::string& p) { writeEmptyBmp(p, 1, 19901); }),
                    {"-Q", "-O", "out.png", "in.bmp"},
                    1,
                    "File in.bmp is 1 x 19901 pixels, larger than the largest sheet taken"},
        FailureCase{"FifoPng",
                    "png2bmp",
                    withFile("in.png", fifo),
                    {"-Q", "-O", "out.bmp", "in.png"},
                    1,
                    "cannot open in.png: not a regular file"},
        FailureCase{"TruncatedGreyBmp",
                    "png2bmp",
                    withFile("in.bmp", cutInHalf(greyCard)),
                    {"-Q", "-O", "out.bmp", "in.bmp"},
                    1,
                    "in.bmp is not a readable picture"},
        FailureCase{"FifoBmpToPng2bmp",
                    "png2bmp",
                    withFile("in.bmp", fifo),
                    {"-Q", "-O", "out.bmp", "in.bmp"},
                    1,
                    "cannot read in.bmp: not a regular file"},
        FailureCase{"FifoTiff",
                    "tiff2png",
                    withFile("out.tif", fifo),
                    {"out.tif"},
                    1,
                    "cannot read out.tif: not a regular file"},
        FailureCase{"FifoBmp",
                    "bmp2png",
                    withFile("in.bmp", fifo),
                    {"-Q", "-O", "out.png", "in.bmp"},
                    1,
                    "File in.bmp does not exist or is corrupt"},
        FailureCase{
            "NoInput", "png2bmp", nothing, {"-Q"}, 2, "usage: png2bmp [-Q] [-O output.bmp] input"},
        FailureCase{"UnknownOption",
                    "bmp2png",
                    nothing,
                    {"-X", "in.bmp"},
                    2,
                    "usage: bmp2png [-Q] [-O output.png] input"}),
    testsupport::CaseName());

// One conversion and the number of fsync calls it must make. `env` holds the environment variables
// for the run, through which a caller marks an output as scratch.
struct SyncCase {
    const char* name;
    const char* program;
    std::function<void(const std::string&)> writeInput;
    // The test also takes the third argument as the output's name, so each case has to keep the
    // order -Q, -O, output, input.
    std::vector<std::string> args;  // the input last
    testsupport::Environment env;
    int fsyncs;
};

void PrintTo(const SyncCase& c, std::ostream* os) {
    *os << c.name;
}

class ConverterOutputSync : public testing::TestWithParam<SyncCase> {};

// A kept output is forced to the disk before it takes its name; a scratch output, which the
// caller deletes once read (sheetread's scanned.bmp), is not: that costs a PNG sheet a third of
// its time.
TEST_P(ConverterOutputSync, IsForcedToTheDiskUnlessItIsScratch) {
    const SyncCase& c = GetParam();
    const TempDir dir;
    // The input is written under the name the command line ends with, so each case states that
    // name once.
    c.writeInput(dir.file(c.args.back()));
    const testsupport::TracedRun run = testsupport::traceSystemCall(
        "fsync", fs::path(TOOL_DIR) / c.program, c.args, dir.path(), c.env);
    EXPECT_EQ(run.result.status, 0) << run.result.err;
    // The calls are looked up by program name, and at() throws for a name that is not there. A run
    // without any fsync must therefore still be listed, with 0.
    EXPECT_EQ(run.calls.at(c.program), c.fsyncs);
    EXPECT_TRUE(fs::is_regular_file(dir.file(c.args[2])));
}

// The variable set to "0" must count as a kept output, just like an unset one; only "1" is
// expected to leave out the fsync. The grey BMP checks that the normalising path honours it too.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ConverterOutputSync,
    testing::Values(
        SyncCase{"Png2bmpKept",
                 "png2bmp",
                 [](const std::string& p) { writePng1Bit(p, picture); },
                 {"-Q", "-O", "out.bmp", "in.png"},
                 {},
                 1},
        SyncCase{"Png2bmpScratch",
                 "png2bmp",
                 [](const std::string& p) { writePng1Bit(p, picture); },
                 {"-Q", "-O", "scanned.bmp", "in.png"},
                 {{"CONVERTER_SCRATCH_OUTPUT", "1"}},
                 0},
        SyncCase{"Png2bmpScratchOfAGreyBmp",
                 "png2bmp",
                 [](const std::string& p) { writeCard(p, "L", 300); },
                 {"-Q", "-O", "scanned.bmp", "in.bmp"},
                 {{"CONVERTER_SCRATCH_OUTPUT", "1"}},
                 0},
        SyncCase{"Png2bmpWithTheVariableAtZero",
                 "png2bmp",
                 [](const std::string& p) { writePng1Bit(p, picture); },
                 {"-Q", "-O", "out.bmp", "in.png"},
                 {{"CONVERTER_SCRATCH_OUTPUT", "0"}},
                 1},
        SyncCase{"Bmp2pngCopy",
                 "bmp2png",
                 [](const std::string& p) { writeEmptyBmp(p, 400, 300); },
                 {"-Q", "-O", "out.png", "in.bmp"},
                 {},
                 1},
        SyncCase{"Tiff2pngCopy", "tiff2png", tiffGroup4, {"-Q", "-O", "out.png", "in.tif"}, {}, 1}),
    testsupport::CaseName());

// png2bmp takes BMP files too, whose default output name is their own: an output that is the
// input is refused as a wrong command line, and the input stays as it was.
TEST(ConverterOutputName, ThatIsTheInputIsRefusedAndTheInputKept) {
    struct Case {
        std::vector<std::string> args;  // the input last
        std::string output;             // as the refusal names it
    };
    // The first case reaches its own input through the default name: in.bmp with the extension
    // .bmp is in.bmp again. The second spells the same file differently, so comparing the two
    // strings would not catch it. The third names the input outright.
    const std::vector<Case> cases = {{{"-Q", "in.bmp"}, "in.bmp"},
                                     {{"-Q", "-O", "./in.bmp", "in.bmp"}, "./in.bmp"},
                                     {{"-O", "in.png", "in.png"}, "in.png"}};
    for (const Case& c : cases) {
        // The cases share one test, so the trace is what tells a failure message which of them it
        // belongs to.
        SCOPED_TRACE(c.output);
        const TempDir dir;
        const std::string input = c.args.back();
        // The input has to exist before the run: two names can be recognised as the same file only
        // if the file is there.
        writeCard(dir.file(input), "L", 300);
        const std::string before = readFile(dir.file(input));
        const ProgramResult run = runConverter(dir.path(), "png2bmp", c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "png2bmp: the output " + c.output +
                               " would replace the input; name another with -O\n");
        EXPECT_EQ(readFile(dir.file(input)), before);
        EXPECT_EQ(filesIn(dir), std::vector<std::string>{input});
    }
}

// A run killed while it wrote (SIGKILL, or SIGXFSZ before it was ignored) left its temporary
// file; the next run for the same output removes it, and nothing else.
TEST(ConverterLeftoversTest, TheNextRunRemovesOnlyItsOwnDeadTemporaryFiles) {
    const TempDir dir;
    writePng1Bit(dir.file("in.png"), picture);
    // A temporary file is named after its output: a dot, the output's name, another dot and six
    // letters or digits.
    const std::vector<std::string> leftovers = {".out.bmp.Ab12Cd", ".out.bmp.000000"};
    // Each name departs from that pattern in one respect: five characters, seven, a hyphen among
    // the six, another output, no leading dot, or another extension. Live00 fits the pattern and
    // is spared only because of its lock. in.png is the run's input and has to survive as well.
    const std::vector<std::string> others = {
        ".out.bmp.Ab12C", ".out.bmp.Ab12Cde", ".out.bmp.Ab-2Cd", ".other.bmp.Ab12Cd",
        "out.bmp.Ab12Cd", ".out.bmp.Live00",  ".out.png.Ab12Cd", "in.png"};
    for (const std::string& name : leftovers)
        writeFile(dir.file(name), "half a bitmap");
    // in.png is skipped because it already holds the picture to convert; it is in the list only
    // for the comparison at the end.
    for (const std::string& name : others)
        if (name != "in.png")
            writeFile(dir.file(name), "not ours");
    // The temporary file of a run that is still writing: it holds a lock on it.
    const int live = open(dir.file(".out.bmp.Live00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    // A flock belongs to the open file description, so the converter, opening the file for itself,
    // finds it locked. O_CLOEXEC keeps the descriptor out of the child process, and the lock must
    // be held until the run has ended.
    ASSERT_EQ(flock(live, LOCK_EX), 0);

    const ProgramResult run =
        runConverter(dir.path(), "png2bmp", {"-Q", "-O", "out.bmp", "in.png"});
    close(live);
    ASSERT_EQ(run.status, 0) << run.err;
    // All the other files plus the new output are expected, so the list fails both when a leftover
    // stays and when a file too many is removed. It is sorted because filesIn returns its names in
    // order.
    std::vector<std::string> expected = others;
    expected.push_back("out.bmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(dir), expected);
}

// A device node or FIFO at the output name is refused with its kind and left as it was.
struct SpecialOutputCase {
    const char* name;
    const char* program;
    std::function<void(const TempDir&)> prepare;
    std::vector<std::string> args;
    // The name as the message prints it. For the tiff2png cases, which give no -O, it is the
    // default name derived from in.tif.
    const char* output;
    testsupport::SpecialFile kind;
    // The exact words for the kind of file, both in the expected message and in the name printed
    // for the case.
    const char* described;
};

void PrintTo(const SpecialOutputCase& c, std::ostream* os) {
    *os << c.program << " onto " << c.described;
}

class ConverterSpecialOutputTest : public testing::TestWithParam<SpecialOutputCase> {};

TEST_P(ConverterSpecialOutputTest, IsRefusedWithItsKindAndLeftUntouched) {
    const SpecialOutputCase& c = GetParam();
    const TempDir dir;
    c.prepare(dir);
    // The list can be taken before the special file is made because filesIn leaves such files out.
    // If the converter replaced the node with a regular file, the later list would have one name
    // more.
    const std::vector<std::string> before = filesIn(dir);
    // Making a device node needs privileges the test may lack, so that case is skipped instead of
    // failing.
    if (!testsupport::makeSpecialFile(dir.file(c.output), c.kind))
        GTEST_SKIP() << "cannot make " << c.described << " here (device nodes need root)";
    const testsupport::EntryIdentity node = testsupport::identityOf(dir.file(c.output));

    // Opening a FIFO for writing blocks while it has no reader, so a converter that tried would
    // hang; timeout turns that into a wrong status.
    const ProgramResult run = runWrapped(dir.path(), "/usr/bin/timeout", {"20"}, c.program, c.args);
    EXPECT_EQ(run.status, 3);
    // The whole of standard error is compared. The tiff2png cases run without -Q, so this also
    // shows that no summary line is printed for a refused output.
    EXPECT_EQ(run.err, std::string(c.program) + ": Cannot write " + c.output + ": it is " +
                           c.described + "\n");
    // A file renamed over the node would carry the same name but another identity.
    EXPECT_EQ(testsupport::identityOf(dir.file(c.output)), node);
    EXPECT_EQ(filesIn(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ConverterSpecialOutputTest,
    testing::Values(SpecialOutputCase{"png2bmpOntoADevice",
                                      "png2bmp",
                                      withFile("in.png", png1Bit),
                                      {"-Q", "-O", "out.bmp", "in.png"},
                                      "out.bmp",
                                      testsupport::SpecialFile::characterDevice,
                                      "a character device"},
                    SpecialOutputCase{"png2bmpOntoAFifo",
                                      "png2bmp",
                                      withFile("in.png", png1Bit),
                                      {"-Q", "-O", "out.bmp", "in.png"},
                                      "out.bmp",
                                      testsupport::SpecialFile::fifo,
                                      "a FIFO"},
                    SpecialOutputCase{"bmp2pngOntoADevice",
                                      "bmp2png",
                                      withFile("in.bmp", bmp1Bit),
                                      {"-Q", "-O", "out.png", "in.bmp"},
                                      "out.png",
                                      testsupport::SpecialFile::characterDevice,
                                      "a character device"},
                    SpecialOutputCase{"bmp2pngOntoABlockDevice",
                                      "bmp2png",
                                      withFile("in.bmp", bmp1Bit),
                                      {"-Q", "-O", "out.png", "in.bmp"},
                                      "out.png",
                                      testsupport::SpecialFile::blockDevice,
                                      "a block device"},
                    SpecialOutputCase{"tiff2pngOntoAFifo",
                                      "tiff2png",
                                      withFile("in.tif", tiffGroup4),
                                      {"in.tif"},
                                      "in.png",
                                      testsupport::SpecialFile::fifo,
                                      "a FIFO"},
                    SpecialOutputCase{"tiff2pngOntoASocket",
                                      "tiff2png",
                                      withFile("in.tif", tiffGroup4),
                                      {"in.tif"},
                                      "in.png",
                                      testsupport::SpecialFile::socket,
                                      "a socket"}),
    testsupport::CaseName());

// Uses FailureCase with `message` set to the output's name alone, since the test derives the
// temporary file's name from it.
class ConverterFileSizeLimitTest : public testing::TestWithParam<FailureCase> {};

// `prlimit --fsize` from a plain shell: SIGXFSZ would end the converter halfway through its
// temporary file.
TEST_P(ConverterFileSizeLimitTest, FailsWithAMessageAndLeavesNoTemporaryFile) {
    const FailureCase& c = GetParam();
    const TempDir dir;
    c.prepare(dir);
    // No output exists beforehand, so the list must not grow by a partial output or by a temporary
    // file.
    const std::vector<std::string> before = filesIn(dir);

    // 40 bytes is less than any output needs: the rows of a BMP start only at byte 62, and a PNG's
    // signature and required chunks take more than that limit. The "--" ends prlimit's own
    // options, so -Q and -O reach the converter.
    const ProgramResult run =
        runWrapped(dir.path(), "/usr/bin/prlimit", {"--fsize=40", "--"}, c.program, c.args);
    // The signal's default action ends the process, leaving it no chance to report or clean up.
    // With the signal ignored the write fails with an error instead, and the converter exits by
    // itself.
    EXPECT_EQ(run.signal, 0) << "ended by SIG" << sigabbrev_np(run.signal);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // For out.bmp this is ".out.bmp.", the start of every temporary name for that output. The
    // message must speak of the file the user asked for, not of this one.
    const std::string hiddenName = std::string(".").append(c.message).append(".");
    EXPECT_EQ(run.err.find(hiddenName), std::string::npos)
        << "names the temporary file: " << run.err;
    EXPECT_EQ(filesIn(dir), before);
}

// tiff2png gets no -O here, so the name its message must contain is the default one, in.png.
INSTANTIATE_TEST_SUITE_P(Converters, ConverterFileSizeLimitTest,
                         testing::Values(FailureCase{"png2bmp",
                                                     "png2bmp",
                                                     withFile("in.png", png1Bit),
                                                     {"-Q", "-O", "out.bmp", "in.png"},
                                                     3,
                                                     "out.bmp"},
                                         FailureCase{"bmp2png",
                                                     "bmp2png",
                                                     withFile("in.bmp", bmp1Bit),
                                                     {"-Q", "-O", "out.png", "in.bmp"},
                                                     3,
                                                     "out.png"},
                                         FailureCase{"tiff2png",
                                                     "tiff2png",
                                                     withFile("in.tif", tiffGroup4),
                                                     {"in.tif"},
                                                     3,
                                                     "in.png"}),
                         testsupport::CaseName());

}  // namespace

}  // namespace converters
