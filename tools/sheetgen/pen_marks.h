#pragma once

#include "tools/sheetgen/sheet_layout.h"

namespace sheetgen {

// What a student's pen leaves on an answer circle besides filling it in
// (printedShape(kind, true)).

// The empty circle gone over with a heavy pen: no fill, more ink than a printed
// outline, so it reads -1.
inline constexpr Shape heavyOutline{Shape::Kind::Ring, 27, 19.5};

// Two diagonal bars, 2 x halfWidth wide, reaching `outer` from the centre in x and y.
struct Cross {
    double outer;
    double halfWidth;

    bool contains(double dx, double dy) const;
};

// A cross through the circle: it reads as marked.
inline constexpr Cross penCross{17, 2.5};

}  // namespace sheetgen
