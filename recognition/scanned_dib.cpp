// A sheet image from a scanned packed device-independent bitmap.
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "imagecore/row_bit_order.h"
#include "imagecore/string_append.h"
#include "recognition/test_img.h"

namespace {

// The pixel rows start behind the header and colour table, at byte 40 + 8 = 48.
constexpr std::size_t headerBytes = 40;
constexpr std::size_t colourTableBytes = 8;

// Starts at the highest byte and shifts down: bytes 10 27 (hex) give 0x2710, or 10000. Reading
// single bytes puts no alignment demand on the block. The caller must have checked that offset +
// count lies inside it.
uint32_t littleEndianAt(const unsigned char* bytes, std::size_t offset, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[offset + i];
    return value;
}

[[noreturn]] void refuseShortBlock(std::size_t blockSize, std::size_t needed) {
    std::string text;
    text << "Scanned bitmap is truncated: the block holds " << static_cast<unsigned long>(blockSize)
         << " bytes, its image needs " << static_cast<unsigned long>(needed) << "\n";
    throw std::runtime_error(text);
}

}  // namespace

TestImg::TestImg(const void* dib, std::size_t blockSize) {
    const auto* bytes = static_cast<const unsigned char*>(dib);
    // Comes before any field is read, since the furthest one ends at byte 48.
    if (blockSize < headerBytes + colourTableBytes)
        refuseShortBlock(blockSize, headerBytes + colourTableBytes);
    const auto width = static_cast<int32_t>(littleEndianAt(bytes, 4, 4));
    const auto height = static_cast<int32_t>(littleEndianAt(bytes, 8, 4));
    const uint32_t bitCount = littleEndianAt(bytes, 14, 2);
    // The entries are compared as whole numbers below: black is 0 and white, with a zero fourth
    // byte, 16777215.
    const auto colour0 = static_cast<int32_t>(littleEndianAt(bytes, 40, 4));
    const auto colour1 = static_cast<int32_t>(littleEndianAt(bytes, 44, 4));
    if (bitCount != 1) {
        std::string text;
        text << "This is not a black and white image. Field named bits must be one and is: "
             << static_cast<int>(bitCount) << " colors"
             << "\n";
        throw std::runtime_error(text);
    }

    // The grid pads rows to whole words in an int; a wider row cannot be held.
    if (width > std::numeric_limits<int>::max() / 32 * 32) {
        // The limit is 2147483616, the largest multiple of 32 in an int; a greater width would
        // round up past the int range.
        std::string text;
        text << "Scanned bitmap is too wide: " << static_cast<int>(width) << " pixels\n";
        throw std::runtime_error(text);
    }
    const int size[2] = {width, height};
    CRef<Space2d> grid(new Space2d(size));
    // Widened before multiplying, so the product is formed in size_t. A 2480x3508 image takes 78
    // words a row, 1094496 bytes in all.
    const std::size_t imageBytes =
        std::size_t{static_cast<uint32_t>(grid().getWordLength())} * sizeof(uint32_t);
    // Subtracting cannot wrap, as the first check ensured at least 48 bytes.
    if (blockSize - headerBytes - colourTableBytes < imageBytes)
        refuseShortBlock(blockSize, headerBytes + colourTableBytes + imageBytes);
    Set image(grid, false);
    if (imageBytes != 0)
        std::memcpy(image.words, bytes + headerBytes + colourTableBytes, imageBytes);
    imagecore::fromBmpRows(image, colour0 < colour1 && height > 0);
    // Taken over only once complete; every refusal above throws before this point.
    swap(image);
}
