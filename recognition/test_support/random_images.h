// Random and adversarial binary images for the comparisons of the word-wise operations with
// their pixel-by-pixel references: noise, specks, thin lines, rings that touch the border and
// outlines with one-pixel gaps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "imagecore/euclidean_space.h"

namespace random_images {

inline void put(Space2d::Set& image, int x, int y) {
    const Space2d& grid = image.space();
    if (x >= 0 && y >= 0 && x < grid.width && y < grid.paddedBitWidth[1])
        image.insert(grid.pointAt(x, y));
}

inline void clearPixel(Space2d::Set& image, int x, int y) {
    const Space2d& grid = image.space();
    if (x >= 0 && y >= 0 && x < grid.width && y < grid.paddedBitWidth[1])
        image.erase(grid.pointAt(x, y));
}

// A square ring of the given thickness around (cx, cy), or a round one.
inline void drawRing(Space2d::Set& image, int cx, int cy, int radius, int thickness, bool round) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int d2 = dx * dx + dy * dy;
            const bool inRing =
                round ? d2 <= radius * radius && d2 > (radius - thickness) * (radius - thickness)
                      : std::max(std::abs(dx), std::abs(dy)) > radius - thickness;
            if (inRing)
                put(image, cx + dx, cy + dy);
        }
}

// Draws one of several kinds of ink, chosen and placed by the generator, on image.
template <class Rng>
void drawSomething(Space2d::Set& image, Rng& rng) {
    const Space2d& grid = image.space();
    const int w = grid.width;
    const int h = grid.paddedBitWidth[1];
    auto coordinate = [&](int size) {
        return std::uniform_int_distribution<int>(-2, size + 1)(rng);
    };
    auto number = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(rng);
    };
    switch (number(0, 7)) {
        case 0: {  // noise of a random density over a rectangle
            const double density = std::uniform_real_distribution<double>(0.02, 0.9)(rng);
            std::bernoulli_distribution ink(density);
            const int x0 = coordinate(w), y0 = coordinate(h);
            const int x1 = x0 + number(1, w), y1 = y0 + number(1, h);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (ink(rng))
                        put(image, x, y);
            break;
        }
        case 1:  // specks
            for (int i = number(1, 40); i > 0; --i)
                put(image, coordinate(w), coordinate(h));
            break;
        case 2: {  // a thin horizontal, vertical or diagonal line
            const int x = coordinate(w), y = coordinate(h), length = number(1, std::max(w, h));
            const int dx = number(-1, 1), dy = number(-1, 1);
            for (int i = 0; i < length; ++i)
                put(image, x + i * dx, y + i * dy);
            break;
        }
        case 3:  // a ring, often touching or crossing the border
            drawRing(image, coordinate(w), coordinate(h),
                     number(2, std::max(3, std::min(w, h) / 2)), number(1, 4), number(0, 1) == 1);
            break;
        case 4: {  // an outline with a one-pixel gap, sometimes bridged by corner contacts only
            const int cx = number(0, w), cy = number(0, h), r = number(3, 20);
            drawRing(image, cx, cy, r, 1, false);
            clearPixel(image, cx + r, cy);
            if (number(0, 1) == 1)
                put(image, cx + r + 1, cy);
            break;
        }
        case 5: {  // a filled block
            const int x0 = coordinate(w), y0 = coordinate(h);
            const int x1 = x0 + number(1, 50), y1 = y0 + number(1, 50);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    put(image, x, y);
            break;
        }
        case 6: {  // a checkerboard patch: many single-pixel components touching at corners
            const int x0 = coordinate(w), y0 = coordinate(h), size = number(2, 30);
            for (int y = y0; y < y0 + size; ++y)
                for (int x = x0; x < x0 + size; ++x)
                    if ((x + y) % 2 == 0)
                        put(image, x, y);
            break;
        }
        default: {  // a hole punched into whatever is there
            const int x0 = coordinate(w), y0 = coordinate(h), size = number(1, 10);
            for (int y = y0; y < y0 + size; ++y)
                for (int x = x0; x < x0 + size; ++x)
                    clearPixel(image, x, y);
            break;
        }
    }
}

// An image on grid with 0 to `maxDrawings` drawings.
template <class S = Space2d::Set, class Rng>
S randomImage(const CRef<Space2d>& grid, Rng& rng, int maxDrawings) {
    S image(grid, true);
    for (int i = std::uniform_int_distribution<int>(0, maxDrawings)(rng); i > 0; --i)
        drawSomething(image, rng);
    return image;
}

}  // namespace random_images
