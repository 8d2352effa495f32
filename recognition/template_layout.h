// How the template's marks become the field table.
#pragma once

#include <vector>

#include "imagecore/sorter.h"
#include "recognition/component_survey.h"

namespace recognition {

// Number of marks a template must give (two pairs of corner markers and 274 fields).
inline constexpr int templateMarkCount = 278;

// True for a circle, a box or a corner marker of the template, at the current measures.
bool isTemplateMark(const ComponentStats& mark);

// A frame spanned by an origin and two axes: the point (u, v) is o + u * a + v * b.
struct MarkerFrame {
    Pair o;
    Pair a;
    Pair b;

    MarkerFrame(const Pair& origin, const Pair& alongA, const Pair& alongB);
    double det() const { return a.x * b.y - a.y * b.x; }
    // Frame coordinates of c; det() must not be 0.
    Pair frameCoordinates(const Pair& c) const;
};

// Appends the 279 field-table entries for the sorted template centres (at least 278 of them).
void appendFieldTable(const std::vector<Pair>& sortedCentres, const MarkerFrame& frame,
                      std::vector<Pair>& table);

}  // namespace recognition
