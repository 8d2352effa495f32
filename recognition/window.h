// The window of a point: the up to eight cells around it that lie inside the image.
#pragma once

#include "imagecore/euclidean_space.h"

namespace recognition {

// Calls visit(cell) for every window cell of (x, y), in row order (row y - 1 first,
// within a row x - 1 first), without the point itself.
template <class Visit>
void forEachWindowCell(const Space2d& grid, int x, int y, Visit visit) {
    for (int dy = -1; dy <= 1; ++dy) {
        const int cy = y + dy;
        if (cy < 0 || cy >= grid.paddedBitWidth[1])
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = x + dx;
            if ((dx == 0 && dy == 0) || cx < 0 || cx >= grid.width)
                continue;
            visit(grid.pointAt(cx, cy));
        }
    }
}

// Bit k set when the k-th window cell of (x, y) is a point of the image.
inline unsigned windowPattern(const Space2d::Set& image, int x, int y) {
    unsigned pattern = 0;
    unsigned bit = 1;
    forEachWindowCell(image.space(), x, y, [&](Space2d::Point cell) {
        if (image.contains(cell))
            pattern |= bit;
        bit <<= 1;
    });
    return pattern;
}

}  // namespace recognition
