// A sheet image from a scanned packed device-independent bitmap.
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "string_append.h"
#include "test_img.h"

namespace {

constexpr std::size_t headerBytes = 40;
constexpr std::size_t colourTableBytes = 8;

uint32_t littleEndianAt(const unsigned char* bytes, std::size_t offset, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[offset + i];
    return value;
}

uint32_t reverseBitsOfEachByte(uint32_t w)
{
    w = ((w >> 1) & 0x55555555u) | ((w & 0x55555555u) << 1);
    w = ((w >> 2) & 0x33333333u) | ((w & 0x33333333u) << 2);
    return ((w >> 4) & 0x0F0F0F0Fu) | ((w & 0x0F0F0F0Fu) << 4);
}

[[noreturn]] void refuseShortBlock(std::size_t blockSize, std::size_t needed)
{
    std::string text;
    text << "Scanned bitmap is truncated: the block holds " << static_cast<unsigned long>(blockSize)
         << " bytes, its image needs " << static_cast<unsigned long>(needed) << "\n";
    throw std::runtime_error(text);
}

// Complements the pixels of every row; the row padding stays 0.
void invertRows(Space2d::Set& image)
{
    const Space2d& grid = image.space();
    if (grid.width < 1)
        return;
    const int wordsPerRow = grid.paddedBitWidth[0] / 32;
    const int tailBits = grid.width % 32;
    const uint32_t tailMask = tailBits == 0 ? ~0u : (1u << tailBits) - 1;
    for (uint32_t* row = image.words; row != image.wordsEnd; row += wordsPerRow) {
        for (uint32_t* w = row; w != row + wordsPerRow; ++w)
            *w = ~*w;
        row[wordsPerRow - 1] &= tailMask;
    }
}

} // namespace

TestImg::TestImg(const void* dib, std::size_t blockSize)
{
    const auto* bytes = static_cast<const unsigned char*>(dib);
    if (blockSize < headerBytes + colourTableBytes)
        refuseShortBlock(blockSize, headerBytes + colourTableBytes);
    const auto width = static_cast<int32_t>(littleEndianAt(bytes, 4, 4));
    const auto height = static_cast<int32_t>(littleEndianAt(bytes, 8, 4));
    const uint32_t bitCount = littleEndianAt(bytes, 14, 2);
    const auto colour0 = static_cast<int32_t>(littleEndianAt(bytes, 40, 4));
    const auto colour1 = static_cast<int32_t>(littleEndianAt(bytes, 44, 4));
    if (bitCount != 1) {
        std::string text;
        text << "This is not a black and white image. Field named bits must be one and is: " << static_cast<int>(bitCount)
             << " colors" << "\n";
        throw std::runtime_error(text);
    }

    // The grid pads rows to whole words in an int; a wider row cannot be held.
    if (width > std::numeric_limits<int>::max() / 32 * 32) {
        std::string text;
        text << "Scanned bitmap is too wide: " << static_cast<int>(width) << " pixels\n";
        throw std::runtime_error(text);
    }
    const int size[2] = {width, height};
    CRef<Space2d> grid(new Space2d(size));
    const std::size_t imageBytes = std::size_t{static_cast<uint32_t>(grid().getWordLength())} * sizeof(uint32_t);
    if (blockSize - headerBytes - colourTableBytes < imageBytes)
        refuseShortBlock(blockSize, headerBytes + colourTableBytes + imageBytes);
    Set image(grid, false);
    if (imageBytes != 0)
        std::memcpy(image.words, bytes + headerBytes + colourTableBytes, imageBytes);
    for (uint32_t* w = image.words; w != image.wordsEnd; ++w)
        *w = reverseBitsOfEachByte(*w);
    if (colour0 < colour1 && height > 0)
        invertRows(image);
    swap(image);
}
