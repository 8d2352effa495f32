#pragma once

#include "imagecore/euclidean_space.h"
#include "tools/sheetgen/bit_raster.h"

namespace sheetgen {

// The picture as an image-core set: black pixels are the set points, row 0 stays row 0.
Space2d::Set toSet(const BitRaster& raster);

}  // namespace sheetgen
