// Small images for the tests: a set of the given size holding the listed pixels.
#pragma once

#include <utility>
#include <vector>

#include "imagecore/euclidean_space.h"

namespace imagecore {

using Pixels = std::vector<std::pair<int, int>>;

inline CRef<Space2d> makeGrid(int width, int rows) {
    const int size[2] = {width, rows};
    return CRef<Space2d>(new Space2d(size));
}

// The column and row of a point, back from its index.
inline int xOf(const Space2d& grid, Space2d::Point p) {
    return static_cast<int>(p.index % static_cast<Space2d::Word>(grid.paddedBitWidth[0]));
}
inline int yOf(const Space2d& grid, Space2d::Point p) {
    return static_cast<int>(p.index / static_cast<Space2d::Word>(grid.paddedBitWidth[0]) %
                            static_cast<Space2d::Word>(grid.paddedBitWidth[1]));
}

template <class S = Space2d::Set>
S makeImage(int width, int rows, const Pixels& pixels) {
    S image(makeGrid(width, rows), true);
    for (auto [x, y] : pixels)
        image.insert(image.space().pointAt(x, y));
    return image;
}

template <class S>
Pixels pixelsOf(const S& image) {
    Pixels pixels;
    for (Space2d::Point p : image)
        pixels.emplace_back(xOf(image.space(), p), yOf(image.space(), p));
    return pixels;
}

}  // namespace imagecore
