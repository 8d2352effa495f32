/*
 * Converts between the packed rows of picture files, top row first with the leftmost pixel in a
 * byte's high bit, and the words of a set, bottom row first with the leftmost pixel in the low
 * bit. To read, a caller makes a set with pictureSet, stores raw rows through storageOfPictureRow
 * and then calls packedRowsToPoints once for the whole set. To write, pointsToPackedRow delivers
 * one row at a time and leaves the set unchanged.
 */
#include "converters/picture_rows.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "imagecore/bmp_rows.h"

namespace converters {

static_assert(std::endian::native == std::endian::little,
              "set words are handled as little-endian bytes");

namespace {

// Counts the padding too, so it can be larger than packedRowBytes, which covers only the pixels.
std::size_t rowStorageBytes(const Space2d::Set& image) {
    return static_cast<std::size_t>(image.space().paddedBitWidth[0]) / 8;
}

int setRowOf(const Space2d::Set& image, int topRow) {
    return image.space().rows() - 1 - topRow;
}

}  // namespace

Space2d::Set pictureSet(int width, int height) {
    const int size[2] = {width, height};
    return Space2d::Set(CRef<Space2d>(new Space2d(size)), true);
}

std::size_t packedRowBytes(const Space2d::Set& image) {
    return (static_cast<std::size_t>(image.space().width) + 7) / 8;
}

unsigned char* storageOfPictureRow(Space2d::Set& image, int topRow) {
    return reinterpret_cast<unsigned char*>(image.words) +
           static_cast<std::size_t>(setRowOf(image, topRow)) * rowStorageBytes(image);
}

// Works in place, so a second call would scramble the points again.
void packedRowsToPoints(Space2d::Set& image, bool blackIsOne) {
    const Space2d& grid = image.space();
    const int wordsPerRow = grid.paddedBitWidth[0] / 32;
    const uint32_t flip = blackIsOne ? 0u : ~0u;
    // Pixels x < width of a row's words, in set order; the rest is cleared.
    const auto pixelsOfWord = [&grid](int k) {
        // For width 37, word 0 keeps all 32 bits and word 1 keeps 5, the mask 0x1f. Full words are
        // handled apart because shifting a 32-bit value by 32 is undefined.
        const int pixels = grid.width - 32 * k;
        return pixels >= 32 ? ~0u : pixels <= 0 ? 0u : (1u << pixels) - 1;
    };
    // The mask comes after the flip, which would otherwise turn cleared padding into points.
    for (uint32_t* row = image.words; row != image.wordsEnd; row += wordsPerRow)
        for (int k = 0; k < wordsPerRow; ++k)
            row[k] = imagecore::reverseBitsOfEachByte(row[k] ^ flip) & pixelsOfWord(k);
}

void pointsToPackedRow(const Space2d::Set& image, int topRow, unsigned char* bytes,
                       bool blackIsOne) {
    const uint32_t* row = image.words + static_cast<std::size_t>(setRowOf(image, topRow)) *
                                            rowStorageBytes(image) / 4;
    const uint32_t flip = blackIsOne ? 0u : ~0u;
    const std::size_t count = packedRowBytes(image);
    for (std::size_t k = 0; k < count; k += 4) {
        const uint32_t word = imagecore::reverseBitsOfEachByte(row[k / 4]) ^ flip;
        // The last word may be needed only in part: for width 37 the row has 5 bytes, copied as 4
        // and then 1, so nothing is written past the caller's packedRowBytes.
        std::memcpy(bytes + k, &word, count - k < 4 ? count - k : 4);
    }
}

}  // namespace converters
