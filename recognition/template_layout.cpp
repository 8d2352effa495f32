/*
 * Decides which components count as template marks and turns sorted mark centres into field
 * positions relative to the corner markers. The positions are coordinates in a frame spanned by
 * two axes from one origin, so they stay the same when marks and markers are shifted, turned or
 * scaled together. The measures must be set before marks are judged.
 */
#include "recognition/template_layout.h"

#include <cstdlib>

#include "recognition/test_img.h"

namespace recognition {

bool isTemplateMark(const ComponentStats& mark) {
    const int xExt = mark.xExt();
    if (std::abs(xExt - mark.yExt()) > TestImg::squareDisplacement)
        return false;
    const bool circle = TestImg::minCircleSize <= xExt && xExt <= TestImg::maxCircleSize &&
                        TestImg::minCircleCard <= mark.n && mark.n <= TestImg::maxCircleCard;
    const bool box = TestImg::minBoxSize <= xExt && xExt <= TestImg::maxBoxSize &&
                     TestImg::minBoxCard <= mark.n && mark.n <= TestImg::maxBoxCard &&
                     mark.centroidY() <= TestImg::upperYMarkerLimit;
    // No upper bound and no row limit: at 300 dpi the 1500 pixels lie well above the 900 a box may
    // have.
    const bool marker = mark.n >= TestImg::minMarkerCard;
    return circle || box || marker;
}

MarkerFrame::MarkerFrame(const Pair& origin, const Pair& alongA, const Pair& alongB)
    : o(origin),
      a{alongA.x - origin.x, alongA.y - origin.y},
      b{alongB.x - origin.x, alongB.y - origin.y} {}

Pair MarkerFrame::frameCoordinates(const Pair& c) const {
    const double dx = c.x - o.x;
    const double dy = c.y - o.y;
    // Cramer's rule for c - o = u * a + v * b; the origin gives (0, 0), alongA (1, 0) and alongB
    // (0, 1).
    return Pair{(dx * b.y - dy * b.x) / det(), (a.x * dy - a.y * dx) / det()};
}

namespace {

// A run of consecutive sorted centres, or placeholders when first < 0.
struct LayoutRun {
    int first;
    int count;
};

// The field table row by row: numbers, placeholders, answers of both halves, numbers, placeholder.
std::vector<LayoutRun> layoutRuns() {
    std::vector<LayoutRun> runs{{255, 9}, {273, 3}, {264, 3}, {252, 3}, {-1, 4}};
    // Sorted rows run upwards, so counting down by 10 starts with the top answer row: 242 to 246,
    // then 232 to 236, and 2 to 6 last.
    for (int k = 0; k < 25; ++k)
        runs.push_back({242 - 10 * k, 5});
    for (int k = 0; k < 25; ++k)
        runs.push_back({247 - 10 * k, 5});
    runs.push_back({267, 6});
    runs.push_back({-1, 1});
    return runs;
}

}  // namespace

void appendFieldTable(const std::vector<Pair>& sortedCentres, const MarkerFrame& frame,
                      std::vector<Pair>& table) {
    // Placeholders keep later entries at their fixed index. For too short a list at() throws
    // std::out_of_range, with earlier entries already appended.
    for (const LayoutRun& run : layoutRuns()) {
        for (int i = 0; i < run.count; ++i)
            table.push_back(run.first < 0
                                ? Pair{0, 0}
                                : frame.frameCoordinates(sortedCentres.at(run.first + i)));
    }
}

}  // namespace recognition
