/*
 * Decides which points of the paper are ink for a mark: printedShape picks the constant shape for
 * a kind and state, and Shape::contains tests an offset from its centre.
 */
#include "sheetgeometry/mark_shapes.h"

#include <cmath>

namespace sheetgeometry {

bool Shape::contains(double dx, double dy) const {
    switch (kind) {
        case Kind::Disk:
            return dx * dx + dy * dy <= outer * outer;
        case Kind::Ring: {
            const double r2 = dx * dx + dy * dy;
            return r2 <= outer * outer && r2 >= inner * inner;
        }
        case Kind::Square:
            return std::abs(dx) < outer && std::abs(dy) < outer;
        case Kind::Frame:
            // The hole excludes its own edge: with inner 17, the offset (17, 0) is ink and (16.9,
            // 0) is not.
            return std::abs(dx) < outer && std::abs(dy) < outer &&
                   !(std::abs(dx) < inner && std::abs(dy) < inner);
    }
    return false;
}

Shape printedShape(MarkKind kind, bool filled) {
    switch (kind) {
        case MarkKind::Marker:
            // A marker has one shape, so filled is ignored.
            return markerShape;
        case MarkKind::Box:
            return filled ? filledBox : emptyBox;
        case MarkKind::Circle:
            break;
    }
    return filled ? filledCircle : emptyCircle;
}

}  // namespace sheetgeometry
