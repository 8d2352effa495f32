/*
 * Builds bitmaps from small hand-written frames and compares their bytes with expected values. The
 * helpers read numbers and byte ranges at absolute offsets, so the tests rely on the 40-byte
 * header, then the colour table, then the pixel rows. Between them the cases cover line art, grey
 * and colour layouts, a height not known in advance, and frames that must be refused.
 */
#include "recognisers/sheetscan/packed_dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace scanning {

namespace {

// Assembles the value from its highest byte down, so the little-endian layout is checked whatever
// the host's byte order.
std::uint32_t u32(const PackedDib& dib, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | dib.bytes[at + i];
    return value;
}

std::uint16_t u16(const PackedDib& dib, std::size_t at) {
    return static_cast<std::uint16_t>(dib.bytes[at] | dib.bytes[at + 1] << 8);
}

std::vector<unsigned char> bytesAt(const PackedDib& dib, std::size_t at, std::size_t count) {
    return {dib.bytes.get() + at, dib.bytes.get() + at + count};
}

// Takes the width before the line bytes, while SANE_Parameters stores them the other way round.
SANE_Parameters frameOf(SANE_Frame format, int depth, int width, int lineBytes, int lines) {
    return SANE_Parameters{format, SANE_TRUE, lineBytes, width, lines, depth};
}

TEST(PackedDib, LineArtHeaderAndColourTableMakeBlackTheSecondEntry) {
    const std::vector<unsigned char> data(2 * 3, 0);
    const PackedDib dib = buildPackedDib(frameOf(SANE_FRAME_GRAY, 1, 10, 2, 3), data, 300);
    EXPECT_EQ(u32(dib, 0), 40u);
    EXPECT_EQ(u32(dib, 4), 10u);
    EXPECT_EQ(u32(dib, 8), 3u);
    EXPECT_EQ(u16(dib, 12), 1);
    EXPECT_EQ(u16(dib, 14), 1);
    EXPECT_EQ(u32(dib, 16), 0u);
    // Three rows of 10 one-bit pixels, each padded to 4 bytes, make 12.
    EXPECT_EQ(u32(dib, 20), 12u);
    // 300 / 0.0254 is 11811.02, rounded to 11811.
    EXPECT_EQ(u32(dib, 24), 11811u);
    EXPECT_EQ(u32(dib, 28), 11811u);
    EXPECT_EQ(u32(dib, 32), 2u);
    // Entry 0 is white and entry 1 black, each followed by a zero byte.
    EXPECT_EQ(bytesAt(dib, 40, 8), (std::vector<unsigned char>{255, 255, 255, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dib.size, 48u + 3 * 4);
}

TEST(PackedDib, LineArtRowsGoBottomUpPaddedWithClearedSpareBits) {
    // Three lines of 10 pixels; the SANE line carries one spare byte and set spare bits.
    const std::vector<unsigned char> data = {0x80, 0x7F, 0xEE,   // top: pixel 0, spare bits set
                                             0x40, 0x00, 0xEE,   // middle: pixel 1
                                             0xFF, 0xC0, 0xEE};  // bottom: all ten
    const PackedDib dib = buildPackedDib(frameOf(SANE_FRAME_GRAY, 1, 10, 3, 3), data, 300);
    // Pixels start at 48, after the header and two table entries. Only the top two bits of each
    // second byte belong to the 10 pixels, so 0x7F turns into 0x40, and the 0xEE bytes vanish.
    EXPECT_EQ(bytesAt(dib, 48, 12), (std::vector<unsigned char>{0xFF, 0xC0, 0, 0,  // bottom first
                                                                0x40, 0x00, 0, 0,  // middle
                                                                0x80, 0x40, 0, 0}));  // top last
}

TEST(PackedDib, GreyBecomesEightBitsWithGreyRampAndHighBytesOfWideSamples) {
    // Low bytes are chosen to show that they are cut off, not rounded: 0x12FF gives 0x12 and
    // 0x0001 gives 0.
    const std::uint16_t wide[] = {0x12FF, 0xAB00, 0x0001};
    std::vector<unsigned char> data(sizeof wide);
    std::memcpy(data.data(), wide, sizeof wide);
    const PackedDib dib = buildPackedDib(frameOf(SANE_FRAME_GRAY, 16, 3, 6, 1), data, 300);
    EXPECT_EQ(u16(dib, 14), 8);
    EXPECT_EQ(u32(dib, 32), 256u);
    EXPECT_EQ(bytesAt(dib, 40 + 4 * 200, 4), (std::vector<unsigned char>{200, 200, 200, 0}));
    // The 256 table entries take 1024 bytes, so the pixels follow at 1064; the fourth byte is
    // padding.
    EXPECT_EQ(bytesAt(dib, 40 + 1024, 4), (std::vector<unsigned char>{0x12, 0xAB, 0x00, 0}));
}

TEST(PackedDib, ColourBecomesTwentyFourBitsInBlueGreenRedOrder) {
    const std::vector<unsigned char> data = {1, 2, 3, 4, 5, 6};
    const PackedDib dib = buildPackedDib(frameOf(SANE_FRAME_RGB, 8, 2, 6, 1), data, 300);
    EXPECT_EQ(u16(dib, 14), 24);
    // With no colour table the pixels start at 40. The 6 colour bytes are padded to 8.
    EXPECT_EQ(bytesAt(dib, 40, 8), (std::vector<unsigned char>{3, 2, 1, 6, 5, 4, 0, 0}));
    EXPECT_EQ(dib.size, 48u);
}

TEST(PackedDib, UnknownHeightIsTakenFromTheData) {
    const std::vector<unsigned char> data = {0x80, 0x00, 0x80};
    // With -1 lines and 1 byte per line, the 3 data bytes make 3 lines.
    const PackedDib dib = buildPackedDib(frameOf(SANE_FRAME_GRAY, 1, 8, 1, -1), data, 300);
    EXPECT_EQ(u32(dib, 8), 3u);
    EXPECT_EQ(bytesAt(dib, 48, 12),
              (std::vector<unsigned char>{0x80, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0}));
}

TEST(PackedDib, RefusesFramesItCannotRepresent) {
    // 64 bytes are enough for the first two frames, so they fail on their format; the third would
    // need 100.
    const std::vector<unsigned char> data(64, 0);
    const SANE_Parameters refused[] = {
        frameOf(SANE_FRAME_RED, 8, 4, 4, 2),     // one pass of three
        frameOf(SANE_FRAME_RGB, 1, 8, 3, 2),     // eight-colour line art
        frameOf(SANE_FRAME_GRAY, 1, 8, 1, 100),  // fewer lines than announced
        frameOf(SANE_FRAME_GRAY, 1, 0, 0, 0),    // no pixels
    };
    for (const auto& frame : refused)
        EXPECT_THROW(buildPackedDib(frame, data, 300), std::runtime_error);
}

}  // namespace

}  // namespace scanning
