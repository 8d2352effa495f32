#include "recognition/row_morphology.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace recognition {

namespace {

// The rows of an image that may hold points: all others are empty.
struct RowRange {
    int first;
    int last;  // first > last when there is none
};

// Searched from both ends, so the empty rows between inked ones are not read.
RowRange inkedRows(const Space2d::Set& image, int words, int rows) {
    const auto inked = [&](int y) {
        const uint32_t* row = image.words + static_cast<std::size_t>(y) * words;
        uint32_t any = 0;
        for (int k = 0; k < words; ++k)
            any |= row[k];
        return any != 0;
    };
    RowRange range{0, rows - 1};
    while (range.first < rows && !inked(range.first))
        ++range.first;
    while (range.last > range.first && !inked(range.last))
        --range.last;
    if (range.first == rows)
        range.last = -1;
    return range;
}

// One iteration over the rows y of `range`, in place: row y from row y and its left, right,
// lower and upper neighbours as they were before; neighbours beyond the border read as
// `outside` (0 or ~0). `saved` holds two rows of n words.
template <class Combine>
void step(uint32_t* image, uint32_t* saved, int n, int rows, RowRange range, uint32_t outside,
          uint32_t lastBit, uint32_t lastMask, Combine combine) {
    uint32_t* below = saved;  // row y - 1 as it was
    uint32_t* current = saved + n;
    const uint32_t* first = image + static_cast<std::size_t>(range.first) * n;
    for (int k = 0; k < n; ++k)
        below[k] = range.first > 0 ? first[k - n] : outside;
    for (int y = range.first; y <= range.last; ++y) {
        uint32_t* target = image + static_cast<std::size_t>(y) * n;
        const uint32_t* above = y + 1 < rows ? target + n : nullptr;
        for (int k = 0; k < n; ++k)
            current[k] = target[k];
        for (int k = 0; k < n; ++k) {
            const uint32_t s = current[k];
            const uint32_t left = s << 1 | (k > 0 ? current[k - 1] >> 31 : outside & 1u);
            uint32_t right = s >> 1 | (k + 1 < n ? current[k + 1] << 31 : 0u);
            if (k + 1 == n)
                right = (right & ~lastBit) | (outside & lastBit);
            target[k] = combine(s, left, right, below[k], above ? above[k] : outside);
        }
        target[n - 1] &= lastMask;
        std::swap(below, current);
    }
}

// A row of 65 to 96 pixels: words 0 and 1 as one 64-bit part, word 2 as the other.
struct Row96 {
    uint64_t low;
    uint32_t high;
};

Row96 loadRow96(const uint32_t* row) {
    return {row[0] | uint64_t{row[1]} << 32, row[2]};
}

void storeRow96(uint32_t* row, Row96 bits) {
    row[0] = static_cast<uint32_t>(bits.low);
    row[1] = static_cast<uint32_t>(bits.low >> 32);
    row[2] = bits.high;
}

// step() for rows of three words.
template <class Combine>
void step96(uint32_t* image, int rows, RowRange range, uint32_t outside, uint32_t lastBit,
            uint32_t lastMask, Combine combine) {
    const Row96 beyond{outside == 0 ? 0 : ~uint64_t{0}, outside};
    Row96 below = range.first > 0 ? loadRow96(image + (range.first - 1) * 3) : beyond;
    Row96 current = loadRow96(image + range.first * 3);
    for (int y = range.first; y <= range.last; ++y) {
        uint32_t* target = image + y * 3;
        const Row96 above = y + 1 < rows ? loadRow96(target + 3) : beyond;
        const uint64_t leftLow = current.low << 1 | (outside & 1u);
        const uint32_t leftHigh = current.high << 1 | static_cast<uint32_t>(current.low >> 63);
        const uint64_t rightLow = current.low >> 1 | uint64_t{current.high} << 63;
        const uint32_t rightHigh = ((current.high >> 1) & ~lastBit) | (outside & lastBit);
        storeRow96(target,
                   {combine(current.low, leftLow, rightLow, below.low, above.low),
                    combine(current.high, leftHigh, rightHigh, below.high, above.high) & lastMask});
        below = current;
        current = above;
    }
}

// n iterations; `grows` tells whether the ink can spread to the next row (dilation) or only
// shrink (erosion). Padding ends clear.
template <class Combine>
void iterateRows(Space2d::Set& image, int n, uint32_t outside, bool grows, Combine combine) {
    const Space2d& grid = image.space();
    const int words = grid.wordsPerRow();
    const int rows = grid.paddedBitWidth[1];
    const int width = grid.width;
    if (width == 0 || n <= 0)
        return;
    const uint32_t lastBit = 1u << ((width - 1) % 32);
    const uint32_t lastMask = grid.lastWordMask();
    RowRange range = inkedRows(image, words, rows);
    thread_local std::vector<uint32_t> saved;
    saved.resize(2 * static_cast<std::size_t>(words));
    for (int i = 0; i < n && range.first <= range.last; ++i) {
        if (grows)
            range = {std::max(range.first - 1, 0), std::min(range.last + 1, rows - 1)};
        if (words == 3)
            step96(image.words, rows, range, outside, lastBit, lastMask, combine);
        else
            step(image.words, saved.data(), words, rows, range, outside, lastBit, lastMask,
                 combine);
    }
}

}  // namespace

void erodeRows(Space2d::Set& image, int n) {
    // Neighbours beyond the border count as in the set, so the border does not erode.
    iterateRows(image, n, ~0u, false,
                [](auto s, auto l, auto r, auto d, auto u) { return s & l & r & d & u; });
}

void dilateRows(Space2d::Set& image, int n) {
    iterateRows(image, n, 0u, true,
                [](auto s, auto l, auto r, auto d, auto u) { return s | l | r | d | u; });
}

}  // namespace recognition
