// How the marker survey of a sheet judges one component, at the current measures.
#pragma once

#include "imagecore/euclidean_space.h"
#include "recognition/component_stats.h"

namespace recognition {

struct MarkerMeasures {
    int bigComponentLimit;    // from this pixel count a component is examined as a blot
    int markerMinimum;        // the fewest pixels of a corner marker
    int markerMaximumExtent;  // each extent of a corner marker stays below this
};

MarkerMeasures markerMeasures();

// n / (xExt * yExt) and xExt / yExt, as the survey judges a big component.
double blotWeight(const ComponentStats& c);
double blotThinness(const ComponentStats& c);

// A big component that fills its extents densely and spans less than half of the sheet in
// both directions: the survey refuses the sheet for it, unless it is thin enough for a line.
bool isDenseBlot(const ComponentStats& c, const MarkerMeasures& m, const Space2d& sheet);
// Whether the blot is taken for a line and tolerated.
bool isThinLine(const ComponentStats& c);

// Large and compact enough for a corner marker, with its centroid in a marker band.
bool isCornerMarker(const ComponentStats& c, const MarkerMeasures& m);

}  // namespace recognition
