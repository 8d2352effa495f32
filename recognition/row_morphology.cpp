#include "row_morphology.h"

#include <cstdint>
#include <vector>

namespace {

// One row of an image as words, with the shapes of its neighbourhood.
class RowGeometry {
  public:
    explicit RowGeometry(const Space2d& grid)
        : words(grid.paddedBitWidth[0] / 32), rows(grid.paddedBitWidth[1]), width(grid.width) {}

    // Bit x of out is bit x - 1 of row; bit 0 is `first`.
    void fromLeft(const uint32_t* row, uint32_t* out, uint32_t first) const {
        uint32_t carry = first;
        for (int k = 0; k < words; ++k) {
            out[k] = row[k] << 1 | carry;
            carry = row[k] >> 31;
        }
    }

    // Bit x of out is bit x + 1 of row; bit width - 1 is `last`.
    void fromRight(const uint32_t* row, uint32_t* out, uint32_t last) const {
        for (int k = 0; k < words; ++k)
            out[k] = row[k] >> 1 | (k + 1 < words ? row[k + 1] << 31 : 0);
        const uint32_t lastBit = 1u << ((width - 1) % 32);
        out[words - 1] = (out[words - 1] & ~lastBit) | (last ? lastBit : 0);
    }

    // The bits of the last word of a row that are pixels.
    uint32_t lastWordMask() const { return width % 32 == 0 ? ~0u : (1u << (width % 32)) - 1; }

    int words;
    int rows;
    int width;
};

// n iterations over all rows: `combine` makes each new row from the row and its left, right,
// lower and upper neighbour rows; neighbours beyond the border are `outside`. Padding ends clear.
template <class Combine>
void iterateRows(Space2d::Set& image, int n, uint32_t outside, Combine combine) {
    const RowGeometry g(image.space());
    if (g.width == 0)
        return;
    std::vector<uint32_t> before(image.words, image.wordsEnd);
    const std::vector<uint32_t> none(g.words, outside ? ~0u : 0u);
    std::vector<uint32_t> left(g.words);
    std::vector<uint32_t> right(g.words);
    for (int i = 0; i < n; ++i) {
        for (int y = 0; y < g.rows; ++y) {
            const uint32_t* row = before.data() + static_cast<std::size_t>(y) * g.words;
            const uint32_t* below = y > 0 ? row - g.words : none.data();
            const uint32_t* above = y + 1 < g.rows ? row + g.words : none.data();
            g.fromLeft(row, left.data(), outside);
            g.fromRight(row, right.data(), outside);
            uint32_t* target = image.words + static_cast<std::size_t>(y) * g.words;
            for (int k = 0; k < g.words; ++k)
                target[k] = combine(row[k], left[k], right[k], below[k], above[k]);
            target[g.words - 1] &= g.lastWordMask();
        }
        if (i + 1 < n)
            before.assign(image.words, image.wordsEnd);
    }
}

}  // namespace

void erodeRows(Space2d::Set& image, int n) {
    // Neighbours beyond the border count as in the set, so the border does not erode.
    iterateRows(image, n, 1, [](uint32_t s, uint32_t l, uint32_t r, uint32_t d, uint32_t u) {
        return s & l & r & d & u;
    });
}

void dilateRows(Space2d::Set& image, int n) {
    iterateRows(image, n, 0, [](uint32_t s, uint32_t l, uint32_t r, uint32_t d, uint32_t u) {
        return s | l | r | d | u;
    });
}
