// Pixel count, bounding box and coordinate sums of one 4-connected component.
#pragma once

namespace recognition {

struct ComponentStats {
    int n = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    double sumX = 0;
    double sumY = 0;

    int xExt() const { return maxX - minX; }
    int yExt() const { return maxY - minY; }
    double centroidX() const { return sumX / n; }
    double centroidY() const { return sumY / n; }
};

}  // namespace recognition
