// Lines one pixel thin that a reduction leaves joined only corner to corner.
#pragma once

#include "imagecore/euclidean_space.h"

namespace sheetnormalise {

// Wherever two black pixels meet only at a corner (a 2 x 2 square black on one diagonal, white on
// the other), the white pixel of the upper row turns black, so the line they belong to stays
// joined side to side. Found on the picture as it was given; nothing else changes.
void joinCornerToCornerPixels(Space2d::Set& image);

}  // namespace sheetnormalise
