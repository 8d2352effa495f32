#include "row_morphology.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The rows of an image that may hold points: all others are empty.
struct RowRange {
    int first;
    int last;  // first > last when there is none
};

RowRange inkedRows(const Space2d::Set& image, int words, int rows) {
    RowRange range{rows, -1};
    for (int y = 0; y < rows; ++y) {
        const uint32_t* row = image.words + static_cast<std::size_t>(y) * words;
        uint32_t any = 0;
        for (int k = 0; k < words; ++k)
            any |= row[k];
        if (any != 0) {
            range.first = std::min(range.first, y);
            range.last = y;
        }
    }
    return range;
}

// One iteration over the rows y of `range`: out row y from row y of `in` and its left, right,
// lower and upper neighbours; neighbours beyond the border read as `outside` (0 or ~0).
// W is the number of words per row when known at compile time, else 0.
template <int W, class Combine>
void step(const uint32_t* in, uint32_t* out, int words, int rows, RowRange range, uint32_t outside,
          uint32_t lastBit, uint32_t lastMask, Combine combine) {
    const int n = W > 0 ? W : words;
    const std::vector<uint32_t>::size_type rowWords = static_cast<std::size_t>(n);
    for (int y = range.first; y <= range.last; ++y) {
        const uint32_t* s = in + y * rowWords;
        const uint32_t* below = y > 0 ? s - rowWords : nullptr;
        const uint32_t* above = y + 1 < rows ? s + rowWords : nullptr;
        uint32_t* target = out + y * rowWords;
        for (int k = 0; k < n; ++k) {
            const uint32_t left = s[k] << 1 | (k > 0 ? s[k - 1] >> 31 : outside & 1u);
            uint32_t right = s[k] >> 1 | (k + 1 < n ? s[k + 1] << 31 : 0u);
            if (k + 1 == n)
                right = (right & ~lastBit) | (outside & lastBit);
            const uint32_t d = below ? below[k] : outside;
            const uint32_t u = above ? above[k] : outside;
            target[k] = combine(s[k], left, right, d, u);
        }
        target[n - 1] &= lastMask;
    }
}

// n iterations; `grows` tells whether the ink can spread to the next row (dilation) or only
// shrink (erosion). Padding ends clear.
template <class Combine>
void iterateRows(Space2d::Set& image, int n, uint32_t outside, bool grows, Combine combine) {
    const Space2d& grid = image.space();
    const int words = grid.paddedBitWidth[0] / 32;
    const int rows = grid.paddedBitWidth[1];
    const int width = grid.width;
    if (width == 0 || n <= 0)
        return;
    const uint32_t lastBit = 1u << ((width - 1) % 32);
    const uint32_t lastMask = width % 32 == 0 ? ~0u : (1u << (width % 32)) - 1;
    RowRange range = inkedRows(image, words, rows);
    thread_local std::vector<uint32_t> before;
    for (int i = 0; i < n && range.first <= range.last; ++i) {
        if (grows)
            range = {std::max(range.first - 1, 0), std::min(range.last + 1, rows - 1)};
        // Only the rows of the range and the rows next to it are read.
        before.resize(image.length);
        const std::size_t from = static_cast<std::size_t>(std::max(range.first - 1, 0)) * words;
        const std::size_t to = static_cast<std::size_t>(std::min(range.last + 2, rows)) * words;
        std::copy(image.words + from, image.words + to, before.begin() + from);
        if (words == 3)
            step<3>(before.data(), image.words, words, rows, range, outside, lastBit, lastMask,
                    combine);
        else
            step<0>(before.data(), image.words, words, rows, range, outside, lastBit, lastMask,
                    combine);
    }
}

}  // namespace

void erodeRows(Space2d::Set& image, int n) {
    // Neighbours beyond the border count as in the set, so the border does not erode.
    iterateRows(image, n, ~0u, false,
                [](uint32_t s, uint32_t l, uint32_t r, uint32_t d, uint32_t u) {
                    return s & l & r & d & u;
                });
}

void dilateRows(Space2d::Set& image, int n) {
    iterateRows(image, n, 0u, true, [](uint32_t s, uint32_t l, uint32_t r, uint32_t d, uint32_t u) {
        return s | l | r | d | u;
    });
}
