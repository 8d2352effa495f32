// How a sheet's marker frame differs from the template's.
#pragma once

#include <array>

#include "imagecore/sorter.h"

namespace recognition {

// Markers in the roles of the template's sorted markers: lower-left, lower-right, upper-left,
// upper-right (on an upright sheet).
using CornerMarkers = std::array<Pair, 4>;

struct FrameDeviation {
    bool mirrored = false;          // det of the other sign than the template's
    double scaleA = 1;              // length of axis a over the template's
    double scaleB = 1;              // length of axis b over the template's
    double turnDegrees = 0;         // turn of axis a against the template's, in (-180, 180]
    double shearDegrees = 0;        // turn of axis b minus the turn of axis a
    double fourthMarkerOffset = 0;  // pixels between the fourth marker and where a, b put it
    double printedShare = 0;        // share of the field places that show print (0 to 1)
};

}  // namespace recognition
