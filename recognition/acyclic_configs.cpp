/*
 * Builds, at compile time, a table that tells for each pattern of a pixel's eight neighbours
 * whether the pixel is a simple point. Bit i of the index stands for the cell at cellX[i],
 * cellY[i].
 */
#include "recognition/acyclic_configs.h"

namespace {

constexpr int cellX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int cellY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr unsigned sideCells = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 6);

constexpr int distance(int a, int b) {
    return a < b ? b - a : a - b;
}

constexpr bool adjacent(int a, int b, bool corners) {
    const int dx = distance(cellX[a], cellX[b]);
    const int dy = distance(cellY[a], cellY[b]);
    return corners ? dx <= 1 && dy <= 1 && dx + dy > 0 : dx + dy == 1;
}

// Number of connected groups of the member cells that hold at least one cell of `touching`.
constexpr int groupsTouching(unsigned members, bool corners, unsigned touching) {
    int groups = 0;
    while (members != 0) {
        // Isolates the lowest set bit as the seed of a group: 0b0110 gives 0b0010. The loop below
        // grows it until a pass adds nothing.
        unsigned group = members & (~members + 1);
        unsigned before = 0;
        while (before != group) {
            before = group;
            for (int a = 0; a < 8; ++a)
                for (int b = 0; b < 8; ++b)
                    if ((group >> a & 1) && (members >> b & 1) && adjacent(a, b, corners))
                        group |= 1u << b;
        }
        members &= ~group;
        if (group & touching)
            ++groups;
    }
    return groups;
}

constexpr std::array<unsigned char, 256> simplePointTable() {
    std::array<unsigned char, 256> table{};
    for (unsigned m = 0; m < 256; ++m) {
        const bool oneBlackGroup = groupsTouching(m, true, 0xFF) == 1;
        // White groups that touch no side cell are not counted. With only cell 1 black, the seven
        // white cells form one group, so the entry is 1; with all eight black there is none, so it
        // is 0.
        const bool oneWhiteGroupAtSide = groupsTouching(~m & 0xFF, false, sideCells) == 1;
        table[m] = oneBlackGroup && oneWhiteGroupAtSide ? 1 : 0;
    }
    return table;
}

}  // namespace

constexpr std::array<unsigned char, 256> acyclicConfigsD2 = simplePointTable();
