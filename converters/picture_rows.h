// Moving pixel rows between a set and the packed 1-bit rows of PNG and TIFF pictures:
// leftmost pixel in the top bit of the first byte, the top row of the picture first.
// The set keeps the top row of the picture as its last row, like a bottom-up BMP file.
#pragma once

#include <cstddef>

#include "imagecore/euclidean_space.h"

namespace converters {

// A set whose rows can take the packed rows of a width x height picture; all words zero.
Space2d::Set pictureSet(int width, int height);

// Start of the storage of picture row `topRow` (0 = top) in the set, where a reader can put its
// packed bytes.
unsigned char* storageOfPictureRow(Space2d::Set& image, int topRow);

// Turns the packed picture bytes held in every row into set points (the black pixels); clears the
// padding.
void packedRowsToPoints(Space2d::Set& image, bool blackIsOne);

// The packed bytes of picture row `topRow`; `bytes` holds (width + 7) / 8 bytes.
void pointsToPackedRow(const Space2d::Set& image, int topRow, unsigned char* bytes,
                       bool blackIsOne);

std::size_t packedRowBytes(const Space2d::Set& image);

}  // namespace converters
