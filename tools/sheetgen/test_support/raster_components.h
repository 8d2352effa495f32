#pragma once

#include <vector>

#include "tools/sheetgen/bit_raster.h"

namespace testsupport {

// Statistics of one 4-connected group of black pixels.
struct Component {
    int count = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    double sumX = 0, sumY = 0;

    int xExt() const { return maxX - minX; }
    int yExt() const { return maxY - minY; }
    double centreX() const { return sumX / count; }
    double centreY() const { return sumY / count; }
};

std::vector<Component> components(const sheetgen::BitRaster& raster);

}  // namespace testsupport
