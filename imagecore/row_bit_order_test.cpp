// The row interface and the row converters against the straightforward versions, pixel by pixel.
#include "imagecore/row_bit_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "imagecore/euclidean_space.h"
#include "imagecore/test_support/test_images.h"
#include "testsupport/case_name.h"

namespace imagecore {

namespace {

using Set = Space2d::Set;

// Sizes in pixels; the tests derive word and byte counts from them.
struct RowCase {
    const char* name;
    int width;
    int rows;
};

// Lets GoogleTest name a failing case instead of dumping its bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

// Every bit of every row, padding included, in set order.
bool bitOf(const Set& image, int x, int y) {
    // `x` may run past the width up to storedBits() - 1, which reaches the row's padding bits.
    return image.contains(image.space().pointAt(x, y));
}

// Bits that one row occupies, padding included: 64 for a width of 33.
int storedBits(const Set& image) {
    return image.space().wordsPerRow() * 32;
}

// A set whose words, padding included, hold random bits.
Set randomSet(const RowCase& c, uint32_t seed) {
    Set image(makeGrid(c.width, c.rows), true);
    std::mt19937 random(seed);
    for (uint32_t* w = image.words; w != image.wordsEnd; ++w)
        *w = static_cast<uint32_t>(random());
    return image;
}

// The same count and seed give the same bytes, so a failure can be repeated.
std::vector<unsigned char> randomBytes(std::size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(count);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(random());
    return bytes;
}

// Pixel 0 is the top bit of byte 0; pixel 10 is in byte 1, shifted down by 5.
bool msbFirstBit(const unsigned char* bytes, int x) {
    return (bytes[x / 8] >> (7 - x % 8)) & 1;
}

class RowBitOrderTest : public testing::TestWithParam<RowCase> {};

// Ties the row spans to single-point lookup, on which the other tests rely. Row y from one end and
// row rows() - 1 - y from the other must be the same storage, not merely equal words.
TEST_P(RowBitOrderTest, RowsAreTheWordsOfTheirPixelsCountedFromEitherEnd) {
    const Set image = randomSet(GetParam(), 1);
    const Space2d& grid = image.space();
    ASSERT_EQ(grid.wordsPerRow(), (GetParam().width + 31) / 32);
    for (int y = 0; y < grid.rows(); ++y) {
        const std::span<const uint32_t> row = image.row(y);
        ASSERT_EQ(row.size(), static_cast<std::size_t>(grid.wordsPerRow()));
        EXPECT_EQ(image.rowFromTop(grid.rows() - 1 - y).data(), row.data());
        for (int x = 0; x < storedBits(image); ++x)
            ASSERT_EQ(((row[x / 32] >> (x % 32)) & 1) != 0, bitOf(image, x, y)) << x << "," << y;
    }
}

// Starts from random padding, so that bits which should vanish are really there: beyond the width
// a bit must end as 0, and within it stay as it was.
TEST_P(RowBitOrderTest, ClearingThePaddingKeepsEveryPixel) {
    const Set before = randomSet(GetParam(), 2);
    Set after = before;
    after.clearPadding();
    for (int y = 0; y < GetParam().rows; ++y)
        for (int x = 0; x < storedBits(before); ++x)
            ASSERT_EQ(bitOf(after, x, y), x < GetParam().width && bitOf(before, x, y))
                << x << "," << y;
    // A row of width 0 has no words, and so no last word to compare.
    if (GetParam().width > 0) {
        EXPECT_EQ(after.row(0).back(), before.row(0).back() & after.space().lastWordMask());
    }
}

// The length is checked along with the size, as a set without points could still have too few
// words.
TEST_P(RowBitOrderTest, ABlankSetHasTheSizeAndNoPoint) {
    const Set image = blankSet(GetParam().width, GetParam().rows);
    EXPECT_EQ(image.space().width, GetParam().width);
    EXPECT_EQ(image.space().rows(), GetParam().rows);
    EXPECT_EQ(image.length, static_cast<uint32_t>(image.space().getWordLength()));
    EXPECT_EQ(image.cardinality(), 0);
}

TEST_P(RowBitOrderTest, MostSignificantBitFirstRowsBecomeSetRows) {
    const RowCase c = GetParam();
    for (bool complement : {false, true})
        for (Padding padding : {Padding::keep, Padding::clear}) {
            Set image(makeGrid(c.width, c.rows), true);
            const std::vector<unsigned char> bytes =
                randomBytes(std::size_t{image.length} * 4, 3 + complement);
            // At width 0 there are no bytes, and the pointers may be null, which memcpy does not
            // allow even for a size of 0.
            if (!bytes.empty())
                std::memcpy(image.words, bytes.data(), bytes.size());
            fromMsbFirstBytes(image, complement, padding);
            // The stride of a stored row, padding included, since the bytes were copied over whole
            // rows; the listed cases have at least one row.
            const std::size_t rowBytes = std::size_t{image.length} * 4 / c.rows;
            for (int y = 0; y < c.rows; ++y)
                for (int x = 0; x < storedBits(image); ++x) {
                    // Comparing with `complement` by != flips the expected pixel exactly when the
                    // rows are complemented.
                    const bool pixel = msbFirstBit(bytes.data() + y * rowBytes, x) != complement;
                    const bool cleared = padding == Padding::clear && x >= c.width;
                    ASSERT_EQ(bitOf(image, x, y), pixel && !cleared)
                        << x << "," << y << " complement " << complement;
                }
        }
}

// Tries the packed length and the full stored length: a 9-pixel row gives 2 and 4 bytes. The
// packed 5 bytes of a 33-pixel row take one whole word and one byte of the next.
TEST_P(RowBitOrderTest, SetRowsBecomeMostSignificantBitFirstBytes) {
    const RowCase c = GetParam();
    const Set image = randomSet(c, 4);
    const std::size_t packed = msbFirstRowBytes(image.space());
    ASSERT_EQ(packed, static_cast<std::size_t>(c.width + 7) / 8);
    for (bool complement : {false, true})
        for (std::size_t count : {packed, std::size_t(image.space().wordsPerRow()) * 4}) {
            // The extra byte is a guard whose value must survive, which shows that a partial last
            // word is not written out in full.
            std::vector<unsigned char> bytes(count + 1, 0xA5);
            for (int y = 0; y < c.rows; ++y) {
                toMsbFirstBytes(image.row(y), std::span(bytes).first(count), complement);
                for (int x = 0; x < static_cast<int>(count) * 8; ++x)
                    ASSERT_EQ(msbFirstBit(bytes.data(), x), bitOf(image, x, y) != complement)
                        << x << "," << y << " of " << count << " bytes";
                EXPECT_EQ(bytes[count], 0xA5) << "written past the bytes asked for";
            }
        }
}

// Pixel x is expected in bit 31 - x mod 32 of its source word, padding bits included, as this
// conversion clears nothing.
TEST_P(RowBitOrderTest, BigEndianWordRowsBecomeSetRows) {
    const RowCase c = GetParam();
    Set image(makeGrid(c.width, c.rows), true);
    const auto wordCount = static_cast<std::size_t>(image.space().wordsPerRow());
    std::mt19937 random(5);
    for (int y = 0; y < c.rows; ++y) {
        // One word more than the row takes, so the converter has to go by the length of the row
        // and not of its source.
        std::vector<uint32_t> words(wordCount + 1);
        for (uint32_t& w : words)
            w = static_cast<uint32_t>(random());
        fromBigEndianWords(words, image.row(y));
        for (int x = 0; x < storedBits(image); ++x)
            ASSERT_EQ(bitOf(image, x, y), ((words[x / 32] >> (31 - x % 32)) & 1) != 0)
                << x << "," << y;
    }
}

// Widths just below, at and above the byte and word edges, where a rounding slip would show. No
// column at all gives empty rows; 100 pixels leave 28 padding bits in the fourth word.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RowBitOrderTest,
    testing::Values(RowCase{"NoColumn", 0, 2}, RowCase{"OnePixel", 1, 1},
                    RowCase{"SevenPixels", 7, 3}, RowCase{"OneByte", 8, 2},
                    RowCase{"NinePixels", 9, 2}, RowCase{"OneWordLessAPixel", 31, 2},
                    RowCase{"OneWord", 32, 3}, RowCase{"OneWordAndAPixel", 33, 2},
                    RowCase{"ThreeWords", 96, 2}, RowCase{"FourWordsPartly", 100, 4}),
    testsupport::CaseName());

// Expected layout of one row: its word count, and the bits of the last word that belong to pixels.
struct MaskCase {
    const char* name;
    int width;
    int wordsPerRow;
    uint32_t lastWordMask;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

class LastWordMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(LastWordMaskTest, CoversThePixelsOfTheLastWord) {
    const Set image = blankSet(GetParam().width, 1);
    EXPECT_EQ(image.space().wordsPerRow(), GetParam().wordsPerRow);
    EXPECT_EQ(image.space().lastWordMask(), GetParam().lastWordMask);
}

// 69 pixels are two full words and 5 more, so the mask is 0x1F. At 32 and 96 the last word is full
// and the mask must be all ones, not the 0 that a plain remainder would give.
INSTANTIATE_TEST_SUITE_P(Widths, LastWordMaskTest,
                         testing::Values(MaskCase{"OnePixel", 1, 1, 0x1u},
                                         MaskCase{"FullWord", 32, 1, 0xFFFFFFFFu},
                                         MaskCase{"OneIntoTheSecondWord", 33, 2, 0x1u},
                                         MaskCase{"FiveIntoTheThirdWord", 69, 3, 0x1Fu},
                                         MaskCase{"ThreeFullWords", 96, 3, 0xFFFFFFFFu}),
                         testsupport::CaseName());

}  // namespace

}  // namespace imagecore
