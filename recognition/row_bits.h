// Stretches of pixels in one image row held as 32-bit words (pixel x in bit x mod 32 of word
// x div 32).
#pragma once

#include <bit>
#include <cstdint>

namespace recognition {

// The first x >= from (and < end) whose pixel equals `value`, or end.
inline int nextPixel(const uint32_t* row, int from, int end, bool value) {
    if (from >= end)
        return end;
    const uint32_t flip = value ? 0u : ~0u;
    int k = from / 32;
    uint32_t word = (row[k] ^ flip) & (~0u << (from % 32));
    const int words = (end + 31) / 32;
    while (word == 0) {
        if (++k >= words)
            return end;
        word = row[k] ^ flip;
    }
    const int x = k * 32 + std::countr_zero(word);
    return x < end ? x : end;
}

// The first x < from (and >= 0) scanning leftwards whose pixel equals `value`, plus one; 0 when
// every pixel before `from` differs from value.
inline int previousPixelEnd(const uint32_t* row, int from, bool value) {
    if (from <= 0)
        return 0;
    const uint32_t flip = value ? 0u : ~0u;
    int k = (from - 1) / 32;
    const int bits = from - k * 32;  // 1 to 32 bits of word k lie before `from`
    uint32_t word = (row[k] ^ flip) & (bits == 32 ? ~0u : (1u << bits) - 1);
    while (word == 0) {
        if (--k < 0)
            return 0;
        word = row[k] ^ flip;
    }
    return k * 32 + 32 - std::countl_zero(word);
}

// Sets (value true) or clears the pixels x0 .. x1 - 1 of a row.
inline void fillPixels(uint32_t* row, int x0, int x1, bool value) {
    while (x0 < x1) {
        const int k = x0 / 32;
        const int from = x0 % 32;
        const int to = x1 - k * 32 >= 32 ? 32 : x1 - k * 32;
        const uint32_t mask = (to == 32 ? ~0u : (1u << to) - 1) & (~0u << from);
        if (value)
            row[k] |= mask;
        else
            row[k] &= ~mask;
        x0 = k * 32 + to;
    }
}

}  // namespace recognition
