#pragma once

#include "sheetgeometry/sheet_geometry.h"

namespace sheetgeometry {

// A shape centred on a point of the paper. Sizes are in paper pixels:
// for squares and frames half the side, for disks and rings the radius.
// A ring's or frame's line is outer - inner wide.
struct Shape {
    enum class Kind { Disk, Ring, Square, Frame };
    Kind kind;
    double outer;
    double inner = 0;

    // Whether the point (dx, dy) from the centre is ink.
    bool contains(double dx, double dy) const;
};

// The printed marks: solid corner markers, answer and number circles as rings,
// the second number's marks as square frames.
inline constexpr Shape markerShape{Shape::Kind::Square, 24};
// The ring's line is thin enough that the ring keeps within the template survey's circle
// card (250 to 315 pixels) when printed and scanned: 263 pixels drawn, about 265 to 301
// scanned at scales 0.985 to 1.015, as scanning thickens a line.
inline constexpr Shape emptyCircle{Shape::Kind::Ring, 18.5, 15.9};
inline constexpr Shape emptyBox{Shape::Kind::Frame, 22, 17};
// A filled-in circle or box: it covers the printed outline and reads as marked.
inline constexpr Shape filledCircle{Shape::Kind::Disk, 19.5};
inline constexpr Shape filledBox{Shape::Kind::Square, 22};

// The shape a mark of this kind is printed with, empty or filled in.
Shape printedShape(MarkKind kind, bool filled);

}  // namespace sheetgeometry
