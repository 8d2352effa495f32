// Leptonica pictures owned by a handle, and the conversion of a 1-bit one to an image-core set.
#pragma once

#include <leptonica/allheaders.h>

#include <memory>

#include "imagecore/euclidean_space.h"

namespace sheetnormalise {

struct PixDestroyer {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using PixHandle = std::unique_ptr<PIX, PixDestroyer>;

// Leptonica quiet: every failure reaches the caller as an error text of ours instead.
void silenceLeptonica();

// A 1-bit picture (1 = black) as a set of its black pixels, the top row last.
Space2d::Set setOfPix(PIX* pix);

}  // namespace sheetnormalise
