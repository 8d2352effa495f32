#include "sheetnormalise/pix_handle.h"

#include <cstdint>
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

}  // namespace sheetnormalise
