/*
 * Checks reading and writing of 1-bit BMP files against bytes assembled by hand. header() and
 * rows() build a file as a string, writeFile stores it under the fixture's directory, and readBmp
 * loads it into a set whose words, grid and points are compared. The writer tests start from
 * makeImage, write the set and examine the bytes before or instead of reading them back. Two
 * parameterized suites vary the palette and the kind of bad file, the latter with exact message
 * texts.
 */
#include "imagecore/bmp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "imagecore/euclidean_space.h"
#include "imagecore/test_support/test_images.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace imagecore {

namespace {

using Set = Space2d::Set;
using Header = BmpHeader<uint32_t, 2>;
using testsupport::readFile;
using testsupport::writeFile;

constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t black = 0;

// Stores the low `width` bytes of value, lowest first. The string is not grown, so offset + width
// must lie within it.
void putLittleEndian(std::string& bytes, std::size_t offset, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

uint32_t getLittleEndian(const std::string& bytes, std::size_t offset, int width) {
    uint32_t value = 0;
    // Goes from the highest byte down, each shift making room for the next. Without the unsigned
    // char cast, a byte of 0x80 or more would be sign-extended where char is signed and would set
    // all the higher bits.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// The 62 bytes are a 14-byte file header, a 40-byte info header and two 4-byte palette entries.
// Fields not set here, such as the file size at 2 and the pixel offset at 10, stay 0, so tests
// that load such a file expect the reader to manage without them. A height of -1 is stored as
// 0xFFFFFFFF.
std::string header(int width, int height, uint32_t palette0, uint32_t palette1, int bitCount = 1) {
    std::string bytes(62, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLittleEndian(bytes, 18, static_cast<uint32_t>(width), 4);
    putLittleEndian(bytes, 22, static_cast<uint32_t>(height), 4);
    putLittleEndian(bytes, 28, static_cast<uint32_t>(bitCount), 2);
    putLittleEndian(bytes, 54, palette0, 4);
    putLittleEndian(bytes, 58, palette1, 4);
    return bytes;
}

// Pixel rows of a BMP file, leftmost pixel in the top bit, rows padded to 4 bytes.
std::string rows(int width, int height, const Pixels& blackPixels, bool blackValue,
                 bool paddingValue) {
    // Rounds up to whole 4-byte units: width 33 gives 64 / 32 * 4 = 8 bytes.
    const int rowBytes = (width + 31) / 32 * 4;
    std::string bytes(static_cast<std::size_t>(rowBytes * height), '\0');
    const std::set<std::pair<int, int>> isBlack(blackPixels.begin(), blackPixels.end());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < rowBytes * 8; ++x) {
            // Comparing with blackValue inverts the picture when it is false: black pixels become
            // 0 bits and white ones 1.
            const bool bit = x >= width ? paddingValue : (isBlack.count({x, y}) != 0) == blackValue;
            if (bit)
                bytes[static_cast<std::size_t>(y * rowBytes + x / 8)] |=
                    static_cast<char>(0x80 >> (x % 8));
        }
    return bytes;
}

class BmpTest : public testing::Test {
  protected:
    // Returns by value, so path().c_str() is valid only until the end of the full expression that
    // uses it.
    std::string path(const std::string& name = "image.bmp") const {
        return dir.file(name).string();
    }
    testsupport::TemporaryDirectory dir;
};

// Columns 31 and 32 lie on either side of a word boundary; at width 33, column 32 is also the last
// pixel before the padding.
const Pixels picture = {{0, 0}, {9, 0}, {32, 0}, {31, 1}, {32, 1}};

struct PaletteCase {
    const char* name;
    uint32_t palette0;
    uint32_t palette1;
    bool blackValue;    // pixel value of the black pixels in the file
    bool paddingValue;  // value of the row padding bits in the file
    int paddingPoints;  // padding bits that end up as set points
};

// GoogleTest finds this overload through the namespace of PaletteCase, so it must stay in that
// namespace; otherwise failures print the struct's raw bytes.
void PrintTo(const PaletteCase& c, std::ostream* os) {
    *os << c.name;
}

class BmpPaletteTest : public BmpTest, public testing::WithParamInterface<PaletteCase> {};

TEST_P(BmpPaletteTest, BlackPixelsBecomeTheSetPoints) {
    const PaletteCase& c = GetParam();
    writeFile(path(), header(33, 2, c.palette0, c.palette1) +
                          rows(33, 2, picture, c.blackValue, c.paddingValue));
    Set image;
    image.readBmp(path().c_str());
    EXPECT_EQ(image.space().width, 33);
    EXPECT_EQ(image.space().rows(), 2);
    // The count includes padding bits. Width 33 pads to 64, leaving 31 bits a row, so two rows of
    // kept 1s add 62.
    EXPECT_EQ(image.cardinality(), static_cast<int>(picture.size()) + c.paddingPoints);
    for (auto [x, y] : picture)
        EXPECT_TRUE(image.contains(image.space().pointAt(x, y))) << x << "," << y;
}

// With black as entry 0 the black pixels are 0 bits, so the set is the complement of the file and
// its padding must be cleared. With black as entry 1 the bits are taken as they are, padding
// included. Equal entries cannot tell black from white, and the 1 bits become the points.
INSTANTIATE_TEST_SUITE_P(
    Palettes, BmpPaletteTest,
    testing::Values(PaletteCase{"BlackThenWhiteInvertsAndClearsPadding", black, white, false, true,
                                0},
                    PaletteCase{"WhiteThenBlack", white, black, true, false, 0},
                    PaletteCase{"WhiteThenBlackKeepsPaddingAsRead", white, black, true, true, 62},
                    PaletteCase{"EqualEntriesTakeValueOne", 5, 5, true, false, 0}),
    testsupport::CaseName());

TEST_F(BmpTest, FileRowsMapOntoSetWordsByteForByte) {
    // Width 33: 8 bytes a row. Pixel 32 of row 1 is the top bit of byte 12 and lands in bit 0 of
    // word 3.
    std::string pixels(16, '\0');
    pixels[12] = static_cast<char>(0x80);
    pixels[0] = 0x01;  // pixel 7 of row 0
    writeFile(path(), header(33, 2, white, black) + pixels);
    Set image;
    image.readBmp(path().c_str());
    ASSERT_EQ(image.length, 4u);
    EXPECT_EQ(image.words[0], 1u << 7);
    EXPECT_EQ(image.words[3], 1u);
}

TEST_F(BmpTest, WrittenFileReadsBackWithTheSameGridAndPoints) {
    const Pixels points = {{0, 0}, {49, 0}, {17, 3}, {31, 6}, {32, 6}, {49, 6}};
    const Set original = makeImage(50, 7, points);
    original.writeBmp(path().c_str(), Header::bitmapType);

    const std::string bytes = readFile(path());
    // Width 50 takes 2 words a row, so 7 rows are 14 words and the file has 62 + 56 = 118 bytes.
    ASSERT_EQ(bytes.size(), 62u + 4 * 14);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // White is entry 0 and black entry 1, so set points go out as 1 bits; the rows() call below
    // passes blackValue true for that reason.
    const std::vector<std::pair<std::size_t, uint32_t>> fields = {
        {2, 118}, {10, 62}, {14, 40}, {18, 50}, {22, 7}, {46, 2}, {54, white}, {58, black}};
    for (auto [offset, value] : fields)
        EXPECT_EQ(getLittleEndian(bytes, offset, 4), value) << "offset " << offset;
    EXPECT_EQ(getLittleEndian(bytes, 26, 2), 1u);
    EXPECT_EQ(getLittleEndian(bytes, 28, 2), 1u);
    EXPECT_EQ(bytes.substr(62), rows(50, 7, points, true, false));

    Set back;
    back.readBmp(path().c_str());
    EXPECT_EQ(back.space().width, 50);
    EXPECT_EQ(back.space().rows(), 7);
    EXPECT_EQ(pixelsOf(back), pixelsOf(original));
}

TEST_F(BmpTest, WrittenOverALargerFileLeavesOnlyTheNewBitmap) {
    makeImage(200, 100, {{3, 3}}).writeBmp(path().c_str(), Header::bitmapType);
    const Pixels points = {{1, 0}, {7, 1}};
    makeImage(8, 2, points).writeBmp(path().c_str(), Header::bitmapType);
    // The first file had 62 + 28 * 100 = 2862 bytes. A leftover tail might go unnoticed when
    // reading back, so the size is checked as well.
    EXPECT_EQ(readFile(path()).size(), 62u + 4 * 2);
    Set back;
    back.readBmp(path().c_str());
    EXPECT_EQ(pixelsOf(back), pixelsOf(makeImage(8, 2, points)));
}

TEST_F(BmpTest, WriteIgnoresTheFileTypeArgument) {
    makeImage(8, 1, {{1, 0}}).writeBmp(path().c_str(), 0);
    EXPECT_EQ(readFile(path()).substr(0, 2), "BM");
}

TEST_F(BmpTest, WidthZeroGivesASetWithoutWords) {
    writeFile(path(), header(0, 3, white, black));
    // Starts with words and a point, so that contents surviving the read would show.
    Set image = makeImage(8, 8, {{1, 1}});
    image.readBmp(path().c_str());
    EXPECT_EQ(image.length, 0u);
    EXPECT_EQ(image.space().width, 0);
    EXPECT_EQ(image.space().rows(), 3);
}

// A default set has a null grid handle, which throws when called. The empty file shows that the
// target is opened before the grid is needed.
TEST_F(BmpTest, WriteWithoutGridThrowsDomainErrorAfterCreatingTheFile) {
    const Set noGrid;
    EXPECT_THROW(noGrid.writeBmp(path().c_str(), Header::bitmapType), std::domain_error);
    EXPECT_TRUE(std::filesystem::exists(path()));
    EXPECT_EQ(std::filesystem::file_size(path()), 0u);
}

TEST_F(BmpTest, WriteToAnUnwritablePlaceThrowsRuntimeError) {
    const std::string target = path("missing-dir/image.bmp");
    try {
        makeImage(8, 1, {}).writeBmp(target.c_str(), Header::bitmapType);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), "File " + target + " could not be written\n");
    }
}

// What is thrown here is a std::string, which a handler for std::exception does not catch. A file
// that exists but has bad contents gives std::runtime_error instead.
TEST_F(BmpTest, MissingFileThrowsString) {
    const std::string missing = path("missing.bmp");
    Set image;
    try {
        image.readBmp(missing.c_str());
        FAIL() << "no exception";
    } catch (const std::string& text) {
        EXPECT_EQ(text, "File " + missing + " does not exist or is corrupt\n");
    }
}

struct BadFileCase {
    const char* name;
    std::string bytes;
    std::string text;  // "%s" stands for the file's path
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class BmpBadFileTest : public BmpTest, public testing::WithParamInterface<BadFileCase> {};

// The set has its own grid and point beforehand, so a reader that altered it before completing its
// checks would fail here.
TEST_P(BmpBadFileTest, ThrowsRuntimeErrorAndLeavesTheSetUnchanged) {
    writeFile(path(), GetParam().bytes);
    Set image = makeImage(8, 2, {{3, 1}});
    std::string expected = GetParam().text;
    if (const auto at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, path());
    try {
        image.readBmp(path().c_str());
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), expected);
    }
    EXPECT_EQ(image.space().width, 8);
    EXPECT_EQ(pixelsOf(image), (Pixels{{3, 1}}));
}

// The type is the first two bytes, low byte first: 0x89 and 'P' give 0x5089 = 20617, and an empty
// file counts as type 0. The cases also fix the order of the checks. A negative size is reported
// as a grid error even when the rows are absent. The 32000 x 30000 header needs 4000 * 30000 + 62
// bytes and is reported as truncated although it also exceeds the sheet limit. The two oversized
// sheets therefore carry complete rows, 19904 / 8 = 2488 bytes for the wide one, to get past the
// length check.
INSTANTIATE_TEST_SUITE_P(
    Files, BmpBadFileTest,
    testing::Values(
        BadFileCase{
            "ColourImage", header(4, 4, white, black, 24) + std::string(48, '\0'),
            "This is not a black and white image. Field bits must be one and is: 24 colors\n"},
        BadFileCase{"PngUnderBmpName", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(60, '\0'),
                    "Got file type 20617. Should be 19778(classical 2 dim bitmap)\n"},
        BadFileCase{"EmptyFile", "", "Got file type 0. Should be 19778(classical 2 dim bitmap)\n"},
        BadFileCase{"TopDownWide", header(33, -1, white, black),
                    "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                    "  paddedBitWidth[1]=4294967295 length=2\n"},
        BadFileCase{"TopDownNarrow", header(1, -2, white, black),
                    "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                    "  paddedBitWidth[1]=4294967294 length=1\n"},
        BadFileCase{"NegativeWidth", header(-1, 2, white, black) + std::string(8, '\0'),
                    "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                    "  paddedBitWidth[1]=2 length=134217728\n"},
        BadFileCase{"TruncatedRows", header(33, 2, white, black) + std::string(10, '\0'),
                    "File %s is truncated or corrupt: it holds 72 bytes, its image needs 78\n"},
        BadFileCase{"TruncatedColourTable", header(0, 0, white, black).substr(0, 58),
                    "File %s is truncated or corrupt: it holds 58 bytes, its image needs 62\n"},
        BadFileCase{
            "HugeHeaderOnShortFile", header(32000, 30000, white, black),
            "File %s is truncated or corrupt: it holds 62 bytes, its image needs 120000062\n"},
        BadFileCase{"TallerThanTheLargestSheet",
                    header(1, 19901, white, black) + std::string(19901 * 4, '\0'),
                    "File %s is 1 x 19901 pixels, larger than the largest sheet taken (14100 x "
                    "19900 pixels: A3 at 1200 dpi)\n"},
        BadFileCase{"WiderThanTheLargestSheet",
                    header(19904, 1, white, black) + std::string(19904 / 8, '\0'),
                    "File %s is 19904 x 1 pixels, larger than the largest sheet taken (14100 x "
                    "19900 pixels: A3 at 1200 dpi)\n"}),
    testsupport::CaseName());

}  // namespace

}  // namespace imagecore
