/*
 * Converts raw BMP rows to set words in place, first mirroring the bits within each byte and then,
 * on request, complementing whole rows and clearing their padding. Without the complement, padding
 * bits stay set if the file had them set.
 */
#include "imagecore/bmp_rows.h"

namespace imagecore {

void takeBmpRows(Space2d::Set& image, bool complement) {
    for (uint32_t* w = image.words; w != image.wordsEnd; ++w)
        *w = reverseBitsOfEachByte(*w);
    const Space2d& space = image.space();
    if (!complement || space.width < 1)
        return;
    const uint32_t wordsPerRow =
        static_cast<uint32_t>(space.paddedBitWidth[0]) / Space2d::bitsPerWord;
    const unsigned tailBits = static_cast<unsigned>(space.width) % Space2d::bitsPerWord;
    // Width 33 gives tailBits 1 and mask 1. Zero tail bits means a full last word, which needs no
    // clearing.
    const uint32_t tailMask = tailBits == 0 ? ~uint32_t(0) : (uint32_t(1) << tailBits) - 1;
    for (uint32_t* row = image.words; row != image.wordsEnd; row += wordsPerRow) {
        for (uint32_t* w = row; w != row + wordsPerRow; ++w)
            *w = ~*w;
        row[wordsPerRow - 1] &= tailMask;
    }
}

}  // namespace imagecore
