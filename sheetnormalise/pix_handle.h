// Leptonica pictures owned by a handle, the conversion of a 1-bit one to an image-core set, and
// pictures whose rows a decoder writes in place.
#pragma once

#include <leptonica/allheaders.h>

#include <memory>
#include <vector>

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

// A picture whose rows a decoder writes in place, its bytes in the order of the picture: `rows`
// get the start of every row, top first. Throws std::bad_alloc when it cannot be made.
PixHandle pixForRows(int width, int height, int depth, std::vector<unsigned char*>& rows);
// Once the decoder wrote every row: the bytes of each word as Leptonica keeps them (as on a
// big-endian machine), the bits past the width, left unwritten, cleared.
void rowsWritten(PIX* pix);

}  // namespace sheetnormalise
