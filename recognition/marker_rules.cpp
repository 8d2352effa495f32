/*
 * Derives pixel limits from the marker size and judges one component's statistics against them,
 * keeping no state between calls.
 */
#include "recognition/marker_rules.h"

#include "recognition/rounding.h"
#include "recognition/test_img.h"

namespace recognition {

// A marker size of 48 gives 4608, 1728 and 58, the last because 57.6 + 0.5 is cut to 58.
MarkerMeasures markerMeasures() {
    const int size = TestImg::markerSize;
    return {rounded(2.0 * size * size), rounded(size * 0.75 * size), rounded(size * 1.2)};
}

// An extent is the last coordinate minus the first, so a solid 100 x 100 square weighs 10000 / (99
// * 99) = 1.0203, more than 1.
double blotWeight(const ComponentStats& c) {
    return c.n / (static_cast<double>(c.xExt()) * static_cast<double>(c.yExt()));
}

double blotThinness(const ComponentStats& c) {
    return static_cast<double>(c.xExt()) / static_cast<double>(c.yExt());
}

bool isDenseBlot(const ComponentStats& c, const MarkerMeasures& m, const Space2d& sheet) {
    return c.n >= m.bigComponentLimit && c.xExt() < sheet.paddedBitWidth[0] / 2 &&
           c.yExt() < sheet.paddedBitWidth[1] / 2 && blotWeight(c) > 0.3;
}

bool isThinLine(const ComponentStats& c) {
    const double thinness = blotThinness(c);
    return thinness < 0.02 || thinness > 50;
}

bool isCornerMarker(const ComponentStats& c, const MarkerMeasures& m) {
    const double centreY = c.centroidY();
    // Only the row of the centroid is tested, so a fitting component halfway along a band counts
    // too.
    return c.n >= m.markerMinimum && c.xExt() < m.markerMaximumExtent &&
           c.yExt() < m.markerMaximumExtent &&
           (centreY <= TestImg::lowerYMarkerLimit || centreY >= TestImg::upperYMarkerLimit);
}

}  // namespace recognition
