#pragma once

#include "tools/sheetgen/bit_raster.h"

namespace testsupport {

// Whether the pixel of a BitRaster is black; pixels outside the picture read as white.
inline bool isBlack(const sheetgen::BitRaster& raster, int x, int y) {
    return x >= 0 && y >= 0 && x < raster.width() && y < raster.height() &&
           (raster.row(y)[x / 8] & (0x80u >> (x % 8))) != 0;
}

}  // namespace testsupport
