/*
 * Converts between set rows and rows whose leftmost pixel is in a top bit, a 32-bit word at a
 * time. On a little-endian machine the bytes of a word already lie in pixel order, so reversing
 * the bits within each byte is enough; words with the leftmost pixel in their top bit have their
 * bytes swapped first. Complementing is an XOR after the reversal.
 */
#include "imagecore/row_bit_order.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "set words are handled as little-endian bytes");

namespace imagecore {

namespace {

// Swaps neighbouring bits, then pairs, then halves of each byte: 0x01 becomes 0x02, 0x08 and at
// last 0x80.
constexpr uint32_t reverseBitsOfEachByte(uint32_t w) {
    w = ((w >> 1) & 0x55555555u) | ((w & 0x55555555u) << 1);
    w = ((w >> 2) & 0x33333333u) | ((w & 0x33333333u) << 2);
    return ((w >> 4) & 0x0F0F0F0Fu) | ((w & 0x0F0F0F0Fu) << 4);
}

constexpr uint32_t flipOf(bool complement) {
    return complement ? ~0u : 0u;
}

// The flip as a constant, so that the loop without one does no work for it.
template <uint32_t flip>
void reverseBitsOfEachByte(uint32_t* first, uint32_t* last) {
    for (uint32_t* w = first; w != last; ++w)
        *w = reverseBitsOfEachByte(*w) ^ flip;
}

}  // namespace

std::size_t msbFirstRowBytes(const Space2d& grid) {
    return (static_cast<std::size_t>(grid.width) + 7) / 8;
}

void fromMsbFirstBytes(Space2d::Set& image, bool complement, Padding padding) {
    if (complement)
        reverseBitsOfEachByte<~0u>(image.words, image.wordsEnd);
    else
        reverseBitsOfEachByte<0u>(image.words, image.wordsEnd);
    if (padding == Padding::clear)
        image.clearPadding();
}

void fromBmpRows(Space2d::Set& image, bool complement) {
    fromMsbFirstBytes(image, complement, complement ? Padding::clear : Padding::keep);
}

void toMsbFirstBytes(std::span<const uint32_t> words, std::span<unsigned char> bytes,
                     bool complement) {
    const uint32_t flip = flipOf(complement);
    const std::size_t whole = bytes.size() / 4;
    unsigned char* out = bytes.data();
    for (std::size_t k = 0; k < whole; ++k, out += 4) {
        const uint32_t word = reverseBitsOfEachByte(words[k]) ^ flip;
        std::memcpy(out, &word, 4);
    }
    // A 9-pixel row packs into 2 bytes, taken from the low end of its word. Without a remainder
    // `words[whole]` may lie past the span and is not read.
    if (const std::size_t rest = bytes.size() % 4; rest != 0) {
        const uint32_t word = reverseBitsOfEachByte(words[whole]) ^ flip;
        std::memcpy(out, &word, rest);
    }
}

// Together the two steps reverse the whole word: 0x80000000 becomes 0x00000080, then 0x00000001.
void fromBigEndianWords(std::span<const uint32_t> words, std::span<uint32_t> row) {
    for (std::size_t k = 0; k < row.size(); ++k)
        row[k] = reverseBitsOfEachByte(__builtin_bswap32(words[k]));
}

}  // namespace imagecore
