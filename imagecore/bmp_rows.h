// 1-bit BMP rows in a set's words: BMP keeps the leftmost pixel of a byte in
// its top bit, a set keeps pixel x in bit x mod 32 of its word.
#pragma once

#include <cstdint>

#include "imagecore/euclidean_space.h"

namespace imagecore {

constexpr uint32_t reverseBitsOfEachByte(uint32_t w) {
    w = ((w >> 1) & 0x55555555u) | ((w & 0x55555555u) << 1);
    w = ((w >> 2) & 0x33333333u) | ((w & 0x33333333u) << 2);
    return ((w >> 4) & 0x0F0F0F0Fu) | ((w & 0x0F0F0F0Fu) << 4);
}

// Turns words that hold BMP rows as copied into set order, complementing the
// pixels of every row when `complement` is set; the row padding then ends as 0.
void takeBmpRows(Space2d::Set& image, bool complement);

}  // namespace imagecore
