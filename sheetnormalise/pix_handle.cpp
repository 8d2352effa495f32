#include "sheetnormalise/pix_handle.h"

#include <bit>
#include <cstdint>

#include "imagecore/bmp_rows.h"

static_assert(std::endian::native == std::endian::little,
              "set words are handled as little-endian bytes");

namespace sheetnormalise {

void silenceLeptonica() {
    setMsgSeverity(L_SEVERITY_NONE);
}

Space2d::Set setOfPix(PIX* pix) {
    const int width = pixGetWidth(pix);
    const int height = pixGetHeight(pix);
    const int size[2] = {width, height};
    Space2d::Set image(CRef<Space2d>(new Space2d(size)), true);
    const int wordsPerRow = image.space().paddedBitWidth[0] / 32;
    const int pixWords = pixGetWpl(pix);
    const uint32_t* pixRow = pixGetData(pix);
    const uint32_t lastWordMask =
        width % 32 == 0 ? ~0u : (1u << (width % 32)) - 1;  // pixels of the row's last word
    // Leptonica keeps the leftmost pixel in a word's top bit, a set in its bottom bit.
    for (int y = 0; y < height; ++y, pixRow += pixWords) {
        uint32_t* row = image.words + static_cast<std::size_t>(height - 1 - y) * wordsPerRow;
        for (int k = 0; k < wordsPerRow; ++k)
            row[k] = imagecore::reverseBitsOfEachByte(__builtin_bswap32(pixRow[k]));
        if (wordsPerRow > 0)
            row[wordsPerRow - 1] &= lastWordMask;
    }
    return image;
}

}  // namespace sheetnormalise
