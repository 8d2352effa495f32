// Set rows in the bit orders of other formats. A set keeps pixel x of a row in bit x mod 32 of
// word x div 32; BMP, PNG, TIFF and PBM keep the leftmost pixel of a byte in its top bit, and
// Leptonica the leftmost pixel of a 32-bit word in its top bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "imagecore/euclidean_space.h"

namespace imagecore {

// Whether a converted row's padding bits end as 0 or stay as they came.
enum class Padding { keep, clear };

// Bytes of one row packed most significant bit first without padding: (width + 7) / 8.
std::size_t msbFirstRowBytes(const Space2d& grid);

// Turns, in place, words that hold rows of most-significant-bit-first bytes, copied in whole
// rows at a time, into set rows: complemented when `complement`, then with the padding cleared
// or kept.
void fromMsbFirstBytes(Space2d::Set& image, bool complement, Padding padding);

// The same for 1-bit BMP rows (a file's, or a bitmap block's): the set points are the pixels of
// the smaller colour entry, so the rows are complemented when that is entry 0, and then their
// padding is cleared; otherwise it stays as it came.
void fromBmpRows(Space2d::Set& image, bool complement);

// The first bytes.size() bytes of set words (a row, or whole rows) most significant bit first,
// complemented when `complement`; `words` holds at least bytes.size() / 4 words, rounded up.
void toMsbFirstBytes(std::span<const uint32_t> words, std::span<unsigned char> bytes,
                     bool complement);

// A row of words with the leftmost pixel in the top bit (Leptonica's rows) as a set row: the
// first row.size() words of `words`.
void fromBigEndianWords(std::span<const uint32_t> words, std::span<uint32_t> row);

}  // namespace imagecore
