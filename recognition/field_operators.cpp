// Clean-up operators of the field images, a row of words at a time.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "recognition/acyclic_configs.h"
#include "recognition/row_bits.h"
#include "recognition/run_components.h"
#include "recognition/test_img.h"
#include "recognition/window.h"

namespace {

using recognition::fillPixels, recognition::forEachWindowCell, recognition::nextPixel,
    recognition::RunComponents, recognition::windowPattern;

struct Rows {
    explicit Rows(Space2d::Set& image)
        : image(image),
          words(image.space().wordsPerRow()),
          rows(image.space().paddedBitWidth[1]),
          width(image.space().width) {}

    uint32_t* row(int y) const { return image.words + static_cast<std::size_t>(y) * words; }

    Space2d::Set& image;
    int words;
    int rows;
    int width;
};

// The pixels of row `in` shifted one column: toHigher gives bit x the pixel x - 1; otherwise
// bit x gets the pixel x + 1. `fill` enters at the end the shift opens.
void shiftRow(const uint32_t* in, uint32_t* target, int words, bool toHigher, uint32_t fill) {
    if (toHigher) {
        uint32_t carry = fill & 1u;
        for (int k = 0; k < words; ++k) {
            target[k] = in[k] << 1 | carry;
            carry = in[k] >> 31;
        }
    } else {
        for (int k = 0; k < words; ++k)
            target[k] = in[k] >> 1 | (k + 1 < words ? in[k + 1] << 31 : fill << 31);
    }
}

// The 3-bit window row at x - 1, x, x + 1 (bit 0 is x - 1); 1 <= x, x + 1 < padded width.
unsigned threeBits(const uint32_t* row, int x) {
    const int from = x - 1;
    const uint64_t pair =
        (from % 32 > 29 ? uint64_t{row[from / 32 + 1]} << 32 : 0) | row[from / 32];
    return static_cast<unsigned>(pair >> (from % 32)) & 7u;
}

// One pass of erodeSX8: the border points found first, then removed in ascending order where
// their window is acyclic; each erasure is seen by the points after it.
class SimplePointRemoval {
  public:
    explicit SimplePointRemoval(const Rows& g)
        : g(g),
          lastMask(g.image.space().lastWordMask()),
          seen((g.rows + 2) * static_cast<std::size_t>(g.words), ~0u),
          border(static_cast<std::size_t>(g.rows) * g.words),
          shifted(g.words),
          all(g.words) {}

    void pass() {
        // Rows as the window sees them: columns beyond the width, and rows beyond the border, are
        // no window cells, so they never make a point a border point.
        for (int y = 0; y < g.rows; ++y) {
            uint32_t* to = seenRow(y);
            std::copy(g.row(y), g.row(y) + g.words, to);
            to[g.words - 1] |= ~lastMask;
        }
        for (int y = 0; y < g.rows; ++y)
            findBorder(y);
        for (int y = 0; y < g.rows; ++y)
            removeBorder(y);
    }

  private:
    uint32_t* seenRow(int y) { return seen.data() + static_cast<std::size_t>(y + 1) * g.words; }
    uint32_t* borderRow(int y) { return border.data() + static_cast<std::size_t>(y) * g.words; }

    // Border points: points with a window cell that is not set.
    void findBorder(int y) {
        std::fill(all.begin(), all.end(), ~0u);
        for (int dy = -1; dy <= 1; ++dy) {
            const uint32_t* cells = seenRow(y + dy);
            if (dy != 0)
                for (int k = 0; k < g.words; ++k)
                    all[k] &= cells[k];
            for (bool toHigher : {true, false}) {
                shiftRow(cells, shifted.data(), g.words, toHigher, 1);
                for (int k = 0; k < g.words; ++k)
                    all[k] &= shifted[k];
            }
        }
        const uint32_t* row = g.row(y);
        uint32_t* to = borderRow(y);
        for (int k = 0; k < g.words; ++k)
            to[k] = row[k] & ~all[k];
        to[g.words - 1] &= lastMask;
        // Set padding bits are points too; their windows hold only cells of the last columns.
        const int bits = g.words * 32;
        for (int x = nextPixel(row, g.width, bits, true); x < bits;
             x = nextPixel(row, x + 1, bits, true)) {
            bool isBorder = false;
            forEachWindowCell(g.image.space(), x, y,
                              [&](Space2d::Point cell) { isBorder |= !g.image.contains(cell); });
            if (isBorder)
                fillPixels(to, x, x + 1, true);
        }
    }

    void removeBorder(int y) {
        const uint32_t* candidates = borderRow(y);
        const int bits = g.words * 32;
        for (int x = nextPixel(candidates, 0, bits, true); x < bits;
             x = nextPixel(candidates, x + 1, bits, true)) {
            const bool inner = x >= 1 && x + 2 <= g.width && y >= 1 && y + 2 <= g.rows;
            const unsigned pattern =
                inner ? threeBits(g.row(y - 1), x) | (threeBits(g.row(y), x) & 1u) << 3 |
                            (threeBits(g.row(y), x) & 4u) << 2 | threeBits(g.row(y + 1), x) << 5
                      : windowPattern(g.image, x, y);
            if (acyclicConfigsD2[pattern])
                fillPixels(g.row(y), x, x + 1, false);
        }
    }

    const Rows& g;
    uint32_t lastMask;
    std::vector<uint32_t> seen;
    std::vector<uint32_t> border;
    std::vector<uint32_t> shifted;
    std::vector<uint32_t> all;
};

}  // namespace

TestImg& TestImg::setMargins() {
    const Rows g(*this);
    if (g.width == 0 || g.rows == 0)
        return *this;
    fillPixels(g.row(0), 0, g.width, true);
    fillPixels(g.row(g.rows - 1), 0, g.width, true);
    const int lastWord = (g.width - 1) / 32;
    const uint32_t lastBit = 1u << ((g.width - 1) % 32);
    for (int y = 0; y < g.rows; ++y) {
        uint32_t* row = g.row(y);
        row[0] |= 1u;
        row[lastWord] |= lastBit;
    }
    return *this;
}

TestImg& TestImg::clearMargins(int n) {
    const Rows g(*this);
    if (n <= 0)
        return *this;
    const int leftEnd = std::min(n, g.width);
    const int rightStart = std::max(g.width - n, leftEnd);
    // The words of an inner row that lose pixels, and what they keep: leftEnd .. rightStart - 1
    // and the padding.
    struct Cut {
        int word;
        uint32_t keep;
    };
    thread_local std::vector<uint32_t> keep;
    thread_local std::vector<Cut> cuts;
    keep.assign(g.words, ~0u);
    fillPixels(keep.data(), 0, leftEnd, false);
    fillPixels(keep.data(), rightStart, g.width, false);
    cuts.clear();
    for (int k = 0; k < g.words; ++k)
        if (keep[k] != ~0u)
            cuts.push_back({k, keep[k]});
    for (int y = 0; y < g.rows; ++y) {
        uint32_t* row = g.row(y);
        if (y < n || y > g.rows - 1 - n) {
            fillPixels(row, 0, g.width, false);
        } else {
            for (const Cut& cut : cuts)
                row[cut.word] &= cut.keep;
        }
    }
    return *this;
}

TestImg& TestImg::insertMiddleLine() {
    const Rows g(*this);
    const int c = g.width / 2;
    for (int i = 0; i < g.rows && c < g.width; ++i)
        g.row(i)[c / 32] |= 1u << (c % 32);
    if (c < g.rows)
        fillPixels(g.row(c), 0, std::min(g.width, g.rows), true);
    return *this;
}

// Holes are the background components that do not reach the border; the border itself
// counts as background.
TestImg& TestImg::fillWholes() {
    const RunComponents parts(*this, RunComponents::Pixels::clearOrOnTheBorder);
    parts.paint(*this, true,
                [](int, const RunComponents::Run& first) { return first.y != 0 || first.x0 != 0; });
    return clearMargins(1);
}

TestImg& TestImg::removeSmallComponents() {
    const RunComponents parts(*this, RunComponents::Pixels::set);
    parts.paint(*this, false,
                [](int size, const RunComponents::Run&) { return size < smallComponentLimit; });
    return *this;
}

// A padding point at x = width reaches the last column, so it counts like a point there.
TestImg& TestImg::dilateX8(int n) {
    const Rows g(*this);
    if (g.width == 0)
        return *this;
    const uint32_t lastMask = space().lastWordMask();
    std::vector<uint32_t> spread(words, wordsEnd);
    std::vector<uint32_t> shifted(g.words);
    for (int iteration = 0; iteration < n; ++iteration) {
        // Each row smeared one column to either side, within the width.
        for (int y = 0; y < g.rows; ++y) {
            const uint32_t* row = g.row(y);
            uint32_t* spreadRow = spread.data() + static_cast<std::size_t>(y) * g.words;
            std::copy(row, row + g.words, spreadRow);
            shiftRow(row, shifted.data(), g.words, true, 0);
            for (int k = 0; k < g.words; ++k)
                spreadRow[k] |= shifted[k];
            shiftRow(row, shifted.data(), g.words, false, 0);
            for (int k = 0; k < g.words; ++k)
                spreadRow[k] |= shifted[k];
            spreadRow[g.words - 1] &= lastMask;
        }
        for (int y = 0; y < g.rows; ++y) {
            uint32_t* row = g.row(y);
            for (int dy = -1; dy <= 1; ++dy) {
                if (y + dy < 0 || y + dy >= g.rows)
                    continue;
                const uint32_t* from = spread.data() + static_cast<std::size_t>(y + dy) * g.words;
                for (int k = 0; k < g.words; ++k)
                    row[k] |= from[k];
            }
        }
    }
    return *this;
}

TestImg& TestImg::erodeSX8(int n) {
    const Rows g(*this);
    if (g.width == 0 || g.rows == 0)
        return *this;
    SimplePointRemoval removal(g);
    for (int iteration = 0; iteration < n; ++iteration)
        removal.pass();
    return *this;
}
