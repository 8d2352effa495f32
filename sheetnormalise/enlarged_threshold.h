// Thresholding a grey picture by a threshold map computed on the picture reduced: the map is
// enlarged row by row, exactly as Leptonica's linear interpolation (`pixScaleToSize`) enlarges it,
// and each row is compared at once, so the full-size threshold picture is never made.
#pragma once

#include <leptonica/allheaders.h>

#include "imagecore/euclidean_space.h"

namespace sheetnormalise {

// The black pixels of `grey` (8-bit), those darker than `reducedThreshold` (8-bit, smaller)
// enlarged to the size of `grey`; the top row is the set's last row. The same as
// `pixVarThresholdToBinary(grey, pixScaleToSize(reducedThreshold, width, height))`.
Space2d::Set thresholdedByEnlargedMap(PIX* grey, PIX* reducedThreshold);

}  // namespace sheetnormalise
