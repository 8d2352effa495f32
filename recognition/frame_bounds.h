// Bounds of a plausible marker frame, measured on generated sheets (figures in the README).
#pragma once

#include <cmath>
#include <numbers>

#include "imagecore/sorter.h"
#include "recognition/test_img.h"

namespace recognition {

inline constexpr double maxTurnDegrees = 6.0;
inline constexpr double maxShearDegrees = 2.0;
inline constexpr double maxScaleDeviation = 0.15;
inline constexpr double minPrintedShare = 0.75;

// Half a marker: how far the fourth marker may lie from where the other three put it.
inline double maxFourthMarkerOffset() {
    return TestImg::markerSize / 2.0;
}

// Angle from u to v in degrees, in (-180, 180].
inline double turnBetween(const Pair& u, const Pair& v) {
    return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y) * 180.0 / std::numbers::pi;
}

}  // namespace recognition
