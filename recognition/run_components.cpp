#include "run_components.h"

#include <cstdint>
#include <utility>

#include "row_bits.h"

RunComponents::RunComponents(const Space2d::Set& image, bool background) {
    const Space2d& grid = image.space();
    const int wordsPerRow = grid.paddedBitWidth[0] / 32;
    const int width = grid.width;
    const bool value = !background;
    std::size_t previousRow = 0;  // first run of the row before
    for (int y = 0; y < grid.paddedBitWidth[1]; ++y) {
        const uint32_t* row = image.words + static_cast<std::size_t>(y) * wordsPerRow;
        const std::size_t thisRow = runs.size();
        for (int x = nextPixel(row, 0, width, value); x < width;) {
            const int end = nextPixel(row, x, width, !value);
            runs.push_back({y, x, end});
            parent.push_back(static_cast<int>(runs.size() - 1));
            sizes.push_back(end - x);
            x = end < width ? nextPixel(row, end, width, value) : width;
        }
        // Join the overlapping runs of this row and the row before.
        std::size_t i = previousRow;
        std::size_t j = thisRow;
        while (i < thisRow && j < runs.size()) {
            if (runs[i].x0 < runs[j].x1 && runs[j].x0 < runs[i].x1)
                join(static_cast<int>(i), static_cast<int>(j));
            if (runs[i].x1 < runs[j].x1)
                ++i;
            else
                ++j;
        }
        previousRow = thisRow;
    }
}

int RunComponents::rootOf(int run) const {
    while (parent[run] != run)
        run = parent[run];
    return run;
}

// Unites two components under the root that comes first, so that a root is the first run of its
// component.
void RunComponents::join(int a, int b) {
    int rootA = rootOf(a);
    int rootB = rootOf(b);
    if (rootA == rootB)
        return;
    if (rootB < rootA)
        std::swap(rootA, rootB);
    parent[rootB] = rootA;
    sizes[rootA] += sizes[rootB];
    // Shorten the paths walked next time.
    parent[a] = rootA;
    parent[b] = rootA;
}

int RunComponents::count(int minSize) const {
    int components = 0;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (parent[i] == static_cast<int>(i) && sizes[i] >= minSize)
            ++components;
    return components;
}

void RunComponents::paintRun(Space2d::Set& image, const Run& run, bool value) {
    const int wordsPerRow = image.space().paddedBitWidth[0] / 32;
    fillPixels(image.words + static_cast<std::size_t>(run.y) * wordsPerRow, run.x0, run.x1, value);
}
