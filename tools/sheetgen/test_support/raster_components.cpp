/*
 * Collects the 4-connected groups of black pixels by scanning the raster from the bottom row up
 * and flood-filling from each black pixel not yet seen. The fill keeps its own stack, so a large
 * blot does not deepen the call stack, and groups come out ordered by their lowest row, then by
 * the leftmost pixel in it.
 */
#include "tools/sheetgen/test_support/raster_components.h"

#include <algorithm>
#include <utility>

#include "tools/sheetgen/test_support/raster_pixel.h"

namespace testsupport {

std::vector<Component> components(const sheetgen::BitRaster& raster) {
    std::vector<bool> seen(static_cast<std::size_t>(raster.width()) * raster.height());
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * raster.width() + x; };
    std::vector<Component> found;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < raster.height(); ++y0) {
        for (int x0 = 0; x0 < raster.width(); ++x0) {
            if (!isBlack(raster, x0, y0) || seen[index(x0, y0)]) {
                continue;
            }
            // Count and sums start at zero because the starting pixel is tallied when popped.
            Component c{0, x0, x0, y0, y0, 0, 0};
            seen[index(x0, y0)] = true;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++c.count;
                c.minX = std::min(c.minX, x);
                c.maxX = std::max(c.maxX, x);
                c.minY = std::min(c.minY, y);
                c.maxY = std::max(c.maxY, y);
                c.sumX += x;
                c.sumY += y;
                for (const auto& [nx, ny] :
                     {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    // isBlack comes first: it rejects neighbours outside the picture, for which
                    // index would be meaningless. Marking on push keeps a pixel from being stacked
                    // twice.
                    if (isBlack(raster, nx, ny) && !seen[index(nx, ny)]) {
                        seen[index(nx, ny)] = true;
                        stack.push_back({nx, ny});
                    }
                }
            }
            found.push_back(c);
        }
    }
    return found;
}

}  // namespace testsupport
