/*
 * Bridges Leptonica's word layout and two others: the bit sets of the image core, and the plain
 * byte order in which decoders write rows.
 */
#include "sheetnormalise/pix_handle.h"

#include <cstdint>
#include <new>
#include <span>

#include "imagecore/row_bit_order.h"

namespace sheetnormalise {

void silenceLeptonica() {
    setMsgSeverity(L_SEVERITY_NONE);
}

Space2d::Set setOfPix(PIX* pix) {
    const int height = pixGetHeight(pix);
    Space2d::Set image = imagecore::blankSet(pixGetWidth(pix), height);
    const auto pixWords = static_cast<std::size_t>(pixGetWpl(pix));
    const uint32_t* pixRow = pixGetData(pix);
    for (int top = 0; top < height; ++top, pixRow += pixWords)
        imagecore::fromBigEndianWords(std::span(pixRow, pixWords), image.rowFromTop(top));
    image.clearPadding();
    return image;
}

PixHandle pixForRows(int width, int height, int depth, std::vector<unsigned char*>& rows) {
    PixHandle pix(pixCreateNoInit(width, height, depth));
    if (!pix)
        throw std::bad_alloc();
    rows.resize(static_cast<std::size_t>(height));
    const auto wpl = static_cast<std::size_t>(pixGetWpl(pix.get()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = reinterpret_cast<unsigned char*>(pixGetData(pix.get()) + y * wpl);
    return pix;
}

void rowsWritten(PIX* pix) {
    // A decoder puts the first byte of a row at the lowest address, while Leptonica wants it at
    // the top of the word. Call this once only, as a second swap would undo the first; the padding
    // is cleared afterwards because pixSetPadBits expects Leptonica's layout.
    pixEndianByteSwap(pix);
    pixSetPadBits(pix, 0);
}

}  // namespace sheetnormalise
