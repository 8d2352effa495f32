/*
 * Builds packed bitmaps in memory and reads them through the TestImg constructor. The
 * parameterised test draws one picture under several palettes, changing the ink's bit value along
 * with the palette, so the same set points must come out each time. The refusal tests start from a
 * block made by the same helper and give it a wrong depth, a missing byte or a huge size in the
 * header, and expect std::runtime_error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"

namespace recognition {

namespace {

using imagecore::Pixels, imagecore::pixelsOf;

constexpr uint32_t white = 0x00FFFFFF;
constexpr uint32_t black = 0;

// A packed bitmap of width x height pixels; the pixels listed carry the bit value `ink`.
std::vector<unsigned char> dib(int width, int height, int bitCount, uint32_t colour0,
                               uint32_t colour1, const Pixels& inkPixels, bool ink) {
    // Rows are padded to four bytes: 33 pixels take 64 / 32 * 4 = 8 bytes.
    const std::size_t rowBytes = (width + 31) / 32 * 4;
    std::vector<unsigned char> rows(rowBytes * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool isInk = false;
            for (auto [px, py] : inkPixels)
                isInk |= px == x && py == y;
            // With ink true the listed pixels get set bits, with ink false all the others do;
            // padding bits stay 0 either way. The leftmost pixel is the highest bit, so x = 8 is
            // 0x80 of byte 1.
            if (isInk == ink)
                rows[y * rowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    return packedDib(width, height, bitCount, colour0, colour1, rows);
}

// Columns 7 and 8 lie on either side of a byte edge, 31 and 32 on either side of a word edge. The
// rows differ, so a flipped image would not match.
const Pixels picture = {{0, 0}, {7, 0}, {8, 1}, {32, 1}, {31, 2}};

struct PaletteCase {
    const char* name;
    uint32_t colour0;
    uint32_t colour1;
    bool inkBit;
};

void PrintTo(const PaletteCase& c, std::ostream* os) {
    *os << c.name;
}

class ScannedDibTest : public testing::TestWithParam<PaletteCase> {};

}  // namespace

TEST_P(ScannedDibTest, BlackPixelsBecomeTheSetPointsAndPaddingStaysClear) {
    const auto [name, colour0, colour1, inkBit] = GetParam();
    // A width of 33 puts one pixel into the second word of each row and leaves 31 padding bits
    // behind it.
    const std::vector<unsigned char> block = dib(33, 3, 1, colour0, colour1, picture, inkBit);
    const TestImg sheet(block.data(), block.size());
    EXPECT_EQ(sheet.space().width, 33);
    EXPECT_EQ(sheet.space().paddedBitWidth[1], 3);
    EXPECT_EQ(pixelsOf(sheet), picture) << "padding bits would show as pixels x >= 33";
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, ScannedDibTest,
    testing::Values(PaletteCase{"WhiteFirst", white, black, true},
                    PaletteCase{"BlackFirst", black, white, false},
                    // 0xFF000000 is negative as a signed entry, so it is the smaller one.
                    PaletteCase{"EntriesComparedAsSigned", 0xFF000000, white, false}),
    testsupport::CaseName());

TEST(ScannedDibRefusalTest, RefusesAGreyBitmap) {
    const std::vector<unsigned char> block = dib(8, 2, 8, white, black, {}, true);
    try {
        TestImg sheet(block.data(), block.size());
        FAIL() << "an 8-bit bitmap was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(
            error.what(),
            "This is not a black and white image. Field named bits must be one and is: 8 colors\n");
    }
}

TEST(ScannedDibRefusalTest, RefusesABlockShorterThanItsImage) {
    std::vector<unsigned char> block = dib(40, 10, 1, white, black, {}, true);
    // The image needs 10 rows of 8 bytes after the 48 of header and colour table, 128 in all, so
    // one byte less fails the image check. The 47 below fails the earlier header check.
    block.resize(block.size() - 1);
    EXPECT_THROW(TestImg(block.data(), block.size()), std::runtime_error);
    EXPECT_THROW(TestImg(block.data(), 47), std::runtime_error);
}

TEST(ScannedDibRefusalTest, RefusesImagesTooLargeForTheBlockOrTheGrid) {
    std::vector<unsigned char> header = dib(8, 1, 1, white, black, {}, true);
    // Only the header changes, to a size that needs 1,250,000,000 bytes of pixels.
    putLittleEndian(header, 4, 100000, 4);
    putLittleEndian(header, 8, 100000, 4);
    EXPECT_THROW(TestImg(header.data(), header.size()), std::runtime_error);
    // This width is over the limit of 2147483616, the largest multiple of 32 in an int. With
    // height 0 no pixel bytes are needed, so the block size cannot be the cause of the refusal.
    putLittleEndian(header, 4, 0x7FFFFFFF, 4);
    putLittleEndian(header, 8, 0, 4);
    EXPECT_THROW(TestImg(header.data(), header.size()), std::runtime_error);
}

}  // namespace recognition
