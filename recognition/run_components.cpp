#include "run_components.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "row_bits.h"

RunComponents::RunComponents(const Space2d::Set& image, bool background) {
    const Space2d& grid = image.space();
    const int wordsPerRow = grid.paddedBitWidth[0] / 32;
    const int width = grid.width;
    const int rows = grid.paddedBitWidth[1];
    const uint32_t flip = background ? ~0u : 0u;
    const uint32_t lastMask = width % 32 == 0 ? ~0u : (1u << (width % 32)) - 1;
    const std::size_t expected = static_cast<std::size_t>(rows) * 4;
    runs.reserve(expected);
    links.reserve(expected);
    std::size_t previousRow = 0;  // first run of the row before
    std::size_t thisRow = 0;
    // Adds a run and joins it to the runs of the row before that share a column with it.
    const auto addRun = [&](int y, int x0, int x1) {
        const int index = static_cast<int>(runs.size());
        runs.push_back({y, x0, x1});
        links.push_back({index, x1 - x0});
        for (; previousRow < thisRow; ++previousRow) {
            const Run& above = runs[previousRow];
            if (above.x0 < x1 && x0 < above.x1)
                join(static_cast<int>(previousRow), index);
            if (above.x1 > x1)
                break;  // it may reach the next run of this row too
        }
    };
    for (int y = 0; y < rows && width > 0; ++y) {
        const uint32_t* row = image.words + static_cast<std::size_t>(y) * wordsPerRow;
        previousRow = thisRow;
        thisRow = runs.size();
        // Each word once: find where the pixels turn to `value` and back.
        bool open = false;
        int start = 0;
        for (int k = 0; k < wordsPerRow; ++k) {
            uint32_t bits = row[k] ^ flip;
            if (k + 1 == wordsPerRow)
                bits &= lastMask;
            uint32_t sought = open ? ~bits : bits;
            for (uint32_t ahead = sought; ahead != 0;) {
                const int b = std::countr_zero(ahead);
                if (open)
                    addRun(y, start, k * 32 + b);
                else
                    start = k * 32 + b;
                open = !open;
                sought = ~sought;
                ahead = sought & (~0u << b);
            }
        }
        if (open)
            addRun(y, start, width);
    }
}

int RunComponents::rootOf(int run) const {
    while (links[run].parent != run)
        run = links[run].parent;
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
    links[rootB].parent = rootA;
    links[rootA].size += links[rootB].size;
    // Shorten the paths walked next time.
    links[a].parent = rootA;
    links[b].parent = rootA;
}

int RunComponents::count(int minSize) const {
    int components = 0;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (links[i].parent == static_cast<int>(i) && links[i].size >= minSize)
            ++components;
    return components;
}

void RunComponents::paintRun(Space2d::Set& image, const Run& run, bool value) {
    const int wordsPerRow = image.space().paddedBitWidth[0] / 32;
    fillPixels(image.words + static_cast<std::size_t>(run.y) * wordsPerRow, run.x0, run.x1, value);
}
