/*
 * Tests a point against two diagonal bars; measured along x, a bar's edge lies halfWidth times the
 * square root of 2 from its diagonal, about 3.54 for 2.5.
 */
#include "tools/sheetgen/pen_marks.h"

#include <cmath>

namespace sheetgen {

bool Cross::contains(double dx, double dy) const {
    const double reach = halfWidth * std::sqrt(2.0);
    return std::abs(dx) <= outer && std::abs(dy) <= outer &&
           (std::abs(dx - dy) <= reach || std::abs(dx + dy) <= reach);
}

}  // namespace sheetgen
