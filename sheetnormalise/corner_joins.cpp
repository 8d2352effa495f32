#include "sheetnormalise/corner_joins.h"

#include <cstdint>
#include <vector>

namespace sheetnormalise {

namespace {

// Word w of a row with every pixel moved one to the left (bit x holds pixel x + 1) or to the
// right (bit x holds pixel x - 1); pixel x is bit x % 32 of word x / 32.
std::uint32_t nextPixels(const std::uint32_t* row, int w, int words) {
    return row[w] >> 1 | (w + 1 < words ? row[w + 1] << 31 : 0u);
}

std::uint32_t previousPixels(const std::uint32_t* row, int w) {
    return row[w] << 1 | (w > 0 ? row[w - 1] >> 31 : 0u);
}

}  // namespace

void joinCornerToCornerPixels(Space2d::Set& image) {
    const int words = image.space().wordsPerRow();
    const int rows = image.space().rows();
    const std::vector<std::uint32_t> given(image.words, image.wordsEnd);
    // Row y + 1 of the set lies above row y in the picture.
    for (int y = 0; y + 1 < rows; ++y) {
        const std::uint32_t* lower = &given[static_cast<std::size_t>(y) * words];
        const std::uint32_t* upper = lower + words;
        std::uint32_t* out = image.words + static_cast<std::size_t>(y + 1) * words;
        for (int w = 0; w < words; ++w) {
            // A white pixel over a black one, beside a black pixel over a white one, on either
            // side.
            const std::uint32_t whiteOverBlack = ~upper[w] & lower[w];
            const std::uint32_t left = previousPixels(upper, w) & ~previousPixels(lower, w);
            const std::uint32_t right = nextPixels(upper, w, words) & ~nextPixels(lower, w, words);
            out[w] |= whiteOverBlack & (left | right);
        }
    }
}

}  // namespace sheetnormalise
