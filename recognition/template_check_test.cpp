/*
 * Runs checkTemplatePlacement over synthetic mark centres and compares the start of its refusal
 * with the expected text. The cases all start from the same ideal 278 centres and distort them by
 * turning, shifting or swapping. Turned centres keep their layout order unless a case also sorts
 * them, so the geometry of the frame and the order of the marks are tried separately. The expected
 * texts hold for the measures at 300 dpi, which are set before each check.
 */
#include "recognition/template_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"

namespace recognition {

namespace {

// The mark centres of an upright template in reading order: the lower markers, 25 answer rows
// of 10, number rows of 12, 9 and 3, the upper markers.
std::vector<Pair> uprightCentres() {
    std::vector<Pair> c{{174, 174}, {2306, 174}};
    for (int row = 0; row < 25; ++row)
        for (int i = 0; i < 10; ++i)
            c.push_back({(i < 5 ? 400.0 : 900.0) + 100 * i, 400.0 + 90 * row});
    // These rows take indices 252 to 263, 264 to 272 and 273 to 275; the answers before them take
    // 2 to 251, so the upper markers land on 276 and 277.
    const int numberRow[] = {12, 9, 3};
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < numberRow[row]; ++k)
            c.push_back({300.0 + 150 * k, 2660.0 + 100 * row});
    c.push_back({174, 3334});
    c.push_back({2306, 3334});
    return c;
}

// Counter-clockwise about the page centre.
std::vector<Pair> turned(std::vector<Pair> centres, double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    // The turn centre (1240, 1754) is the midpoint of the four markers, so a half turn maps their
    // rectangle onto itself and only the marks between them can give it away.
    for (Pair& c : centres) {
        const double dx = c.x - 1240;
        const double dy = c.y - 1754;
        c = {1240 + dx * std::cos(r) - dy * std::sin(r),
             1754 + dx * std::sin(r) + dy * std::cos(r)};
    }
    return centres;
}

std::vector<Pair> sorted(std::vector<Pair> centres) {
    QuickSort<Pair>().sort(centres);
    return centres;
}

std::vector<Pair> moved(std::vector<Pair> centres, const std::vector<int>& which, double dx) {
    for (int i : which)
        centres[i].x += dx;
    return centres;
}

std::vector<Pair> swapped(std::vector<Pair> centres, int i, int j) {
    std::swap(centres[i], centres[j]);
    return centres;
}

const std::string upright = "Sheet template refused: its corner markers form no upright rectangle";
const std::string level = "Sheet template refused: its rows of marks are not level";

struct Placement {
    const char* name;
    // Called inside the test, so the centres are built after setMeasures(300).
    std::function<std::vector<Pair>()> centres;
    std::string refusal;  // the start of the message; empty when accepted
};

void PrintTo(const Placement& c, std::ostream* os) {
    *os << c.name;
}

class TemplatePlacementTest : public testing::TestWithParam<Placement> {};

}  // namespace

TEST_P(TemplatePlacementTest, RefusesMarkersOffTheRectangleAndRowsOffTheLayout) {
    setMeasures(300);
    std::string refusal;
    try {
        checkTemplatePlacement(GetParam().centres());
    } catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    EXPECT_EQ(refusal.substr(0, GetParam().refusal.size()), GetParam().refusal) << refusal;
    // An empty expected text is a prefix of any message, so the check above passes for an accepted
    // case even if a refusal was thrown; this one tells them apart.
    EXPECT_EQ(refusal.empty(), GetParam().refusal.empty()) << refusal;
}

// Swapping 11 and 12 puts the second answer row's first mark at the end of the first row, so the
// break shows between 10 and 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplatePlacementTest,
    testing::Values(
        Placement{"Upright", [] { return uprightCentres(); }, ""},
        Placement{"TurnedWithinTheFrameBoundInLayoutOrder",
                  [] { return turned(uprightCentres(), 5.5); }, ""},
        Placement{"TurnedBeyondTheFrameBound", [] { return turned(uprightCentres(), 6.5); },
                  upright + " (turned 6.5 degrees"},
        Placement{"FourthMarkerMoreThanHalfAMarkerOff",
                  [] { return moved(uprightCentres(), {277}, 25); },
                  upright + " (turned 0 degrees, corners 0 degrees off square, fourth marker 25 "
                            "pixels from its place)"},
        Placement{"CornersOffSquare",
                  [] {
                      // Both upper markers move alike, so the fourth still completes the
                      // parallelogram; only the side leans, by atan(130 / 3160), about 2.4
                      // degrees.
                      return moved(uprightCentres(), {276, 277}, 130);
                  },
                  upright + " (turned 0 degrees, corners -2.4 degrees off square"},
        Placement{"TwoMarksOfARowSwapped", [] { return swapped(uprightCentres(), 5, 6); },
                  level + " (marks 5 and 6 in reading order)"},
        Placement{"ARowStartingAMarkEarly", [] { return swapped(uprightCentres(), 11, 12); },
                  level + " (marks 10 and 11 in reading order)"},
        Placement{"SortedAfterATurnOfTwoDegrees",
                  [] { return sorted(turned(uprightCentres(), 2)); }, ""},
        Placement{"SortedAfterATurnOfThreeDegrees",
                  [] { return sorted(turned(uprightCentres(), 3)); }, level},
        Placement{"SortedUpsideDown", [] { return sorted(turned(uprightCentres(), 180)); }, level}),
    testsupport::CaseName());

}  // namespace recognition
