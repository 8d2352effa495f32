/*
 * Draws templates and sheets in memory and judges them by their connected groups of black pixels,
 * without going through an image file. Sorting the centres of the template's groups in reading
 * order gives each mark an index, and the template tests tie those indices to questions, options
 * and number bits. The distorted cases follow layout centres through Placement to the pixels they
 * land on, while the defect and line tests look for groups by size.
 */
#include "tools/sheetgen/sheet_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "testsupport/case_name.h"
#include "tools/sheetgen/test_support/raster_components.h"
#include "tools/sheetgen/test_support/raster_pixel.h"

namespace sheetgen {
namespace {

using testsupport::Component;

// The marks a template survey accepts at 300 dpi: rings, boxes and markers.
bool acceptedAsTemplateMark(const Component& c) {
    if (std::abs(c.xExt() - c.yExt()) > 2)
        return false;
    // Extents are max minus min, so 33 to 39 means 34 to 40 pixels across. The pixel count tells
    // an outline from a filled circle: a solid disc 36 pixels across has about 1000 pixels, far
    // over 315.
    const bool circle = c.xExt() >= 33 && c.xExt() <= 39 && c.count >= 250 && c.count <= 315;
    const bool box =
        c.xExt() >= 41 && c.xExt() <= 47 && c.count >= 700 && c.count <= 900 && c.centreY() <= 3068;
    return circle || box || c.count >= 1500;
}

// A sheet marker: big enough, small extents, in the top or bottom band.
bool acceptedAsSheetMarker(const Component& c) {
    // The extent limit keeps out a 100 x 100 blot (extents 99) and the long scanner line, though
    // both have enough pixels; the bands keep out solid marks in the middle of the sheet.
    return c.count >= 1728 && c.xExt() < 58 && c.yExt() < 58 &&
           (c.centreY() <= 708 || c.centreY() >= 3068);
}

// Works as a sort order only while rows lie further apart than the tolerance: with y values 0, 30
// and 60, neighbours would share a row but the first and third would not. The layout test below
// holds rows more than 60 apart.
bool readingOrder(const Point& a, const Point& b) {
    if (std::abs(a.y - b.y) <= 40)
        return a.x < b.x;
    return a.y < b.y;
}

std::vector<Point> sortedTemplateCentres() {
    std::vector<Point> centres;
    for (const Component& c : testsupport::components(drawTemplate())) {
        if (acceptedAsTemplateMark(c)) {
            centres.push_back({c.centreX(), c.centreY()});
        }
    }
    std::stable_sort(centres.begin(), centres.end(), readingOrder);
    return centres;
}

int sortedIndexOf(const std::vector<Point>& sorted, Point layoutCentre) {
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Pixel indices average about half a pixel below positions taken at pixel centres, which
        // the tolerance absorbs. Marks lie at least 90 apart in x or y, so at most one entry can
        // match.
        if (std::abs(sorted[i].x - layoutCentre.x) < 1.5 &&
            std::abs(sorted[i].y - layoutCentre.y) < 1.5) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Sorted template centre each number bit is read from.
int expectedNumberCentre(int number, int bit) {
    // Four markers and 250 answers leave indices 252 to 275 for the number bits. Number 1 is
    // spread over three separate groups: bit 1 is 274, bit 4 is 265 and bit 7 is 253.
    switch (number) {
        case 0:
            return 255 + bit;
        case 1:
            return bit < 3 ? 273 + bit : bit < 6 ? 264 + bit - 3 : 252 + bit - 6;
        case 2:
            return 267 + bit;
        default:
            return 270 + bit;
    }
}

TEST(SheetTemplate, EveryMarkIsAcceptedAndNothingElse) {
    const auto all = testsupport::components(drawTemplate());
    // Two marks that touched would merge and lower the count; a broken outline would raise it.
    ASSERT_EQ(all.size(), 278u);
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), acceptedAsTemplateMark));
}

TEST(SheetTemplate, SortedMarksPlayTheRolesOfTheFieldTable) {
    const std::vector<Point> sorted = sortedTemplateCentres();
    ASSERT_EQ(sorted.size(), 278u);
    const auto markers = markerCentres();
    EXPECT_EQ(sortedIndexOf(sorted, markers[0]), 0);
    EXPECT_EQ(sortedIndexOf(sorted, markers[1]), 1);
    EXPECT_EQ(sortedIndexOf(sorted, markers[2]), 276);
    EXPECT_EQ(sortedIndexOf(sorted, markers[3]), 277);
    for (int q = 0; q < questionCount; ++q) {
        // Indices grow with y and question 0 is in the topmost answer row, so starts fall by 10
        // per question, with two questions side by side. Question 0 starts at 242, question 24 at
        // 2, question 25 at 247 and question 49 at 7.
        const int rowStart = q < 25 ? 242 - 10 * q : 247 - 10 * (q - 25);
        for (int o = 0; o < optionsPerQuestion; ++o) {
            EXPECT_EQ(sortedIndexOf(sorted, answerMark(q, o).centre), rowStart + o)
                << "question " << q;
        }
    }
    for (int n = 0; n < numberCount; ++n) {
        for (int b = 0; b < numberBits[n]; ++b) {
            EXPECT_EQ(sortedIndexOf(sorted, numberMark(n, b).centre), expectedNumberCentre(n, b))
                << "number " << n << " bit " << b;
        }
    }
}

TEST(SheetTemplate, RowsAreFarApartAndMarksKeepClearOfTheirNeighboursCutOut) {
    const auto marks = allMarks();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            const double dx = std::abs(marks[i].centre.x - marks[j].centre.x);
            const double dy = std::abs(marks[i].centre.y - marks[j].centre.y);
            EXPECT_TRUE(dy == 0 || dy > 60)
                << i << " and " << j << " share no row yet are close in y";
            // The larger of the two distances counts, so squares reaching 45 pixels either way
            // around two marks may touch but not overlap.
            EXPECT_GE(std::max(dx, dy), 90) << i << " and " << j;
        }
    }
}

struct DistortedCase {
    const char* name;
    Distortion distortion;
};

void PrintTo(const DistortedCase& c, std::ostream* os) {
    *os << c.name;
}

class DistortedSheet : public ::testing::TestWithParam<DistortedCase> {};

// Filled marks are solid, empty ones keep a clear centre, wherever the
// scanner put the paper; exactly the four markers look like markers.
TEST_P(DistortedSheet, FilledAndEmptyMarksAndFourMarkers) {
    std::mt19937 rng(7);
    const SheetContent content = SheetContent::random(rng);
    const Distortion& distortion = GetParam().distortion;
    const BitRaster sheet = drawSheet(content, distortion);
    const Placement placement(distortion);
    for (int q = 0; q < questionCount; ++q) {
        for (int o = 0; o < optionsPerQuestion; ++o) {
            // Truncation picks the pixel that contains the mapped centre. One pixel decides each
            // mark, so a speck on an empty mark's centre would fail the case too.
            const Point at = placement.toScan(answerMark(q, o).centre);
            EXPECT_EQ(testsupport::isBlack(sheet, static_cast<int>(at.x), static_cast<int>(at.y)),
                      content.answerFilled(q, o));
        }
    }
    for (int n = 0; n < numberCount; ++n) {
        for (int b = 0; b < numberBits[n]; ++b) {
            const Point at = placement.toScan(numberMark(n, b).centre);
            EXPECT_EQ(testsupport::isBlack(sheet, static_cast<int>(at.x), static_cast<int>(at.y)),
                      content.bitFilled(n, b));
        }
    }
    const auto all = testsupport::components(sheet);
    // Exactly four also demands that no filled mark, speck or scanner line passes for a marker.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), acceptedAsSheetMarker), 4);
}

// The braces fill Distortion in field order: shiftX, shiftY, angleDegrees, scale, specks, line,
// speckSeed. Reordering that struct changes what these cases test.
INSTANTIATE_TEST_SUITE_P(
    Scans, DistortedSheet,
    ::testing::Values(DistortedCase{"clean", Distortion::none()},
                      DistortedCase{"turnedLeftShrunk", {30, -30, 0.6, 0.985, 300, true, 5}},
                      DistortedCase{"turnedRightGrown", {-30, 30, -0.6, 1.015, 300, true, 9}},
                      DistortedCase{"turnedFiveDegreesLeft", {0, 0, 5, 1, 300, false, 3}},
                      DistortedCase{"turnedFiveDegreesRight", {0, 0, -5, 1, 300, false, 4}},
                      DistortedCase{"upsideDown", {20, -20, 180, 1, 300, true, 5}},
                      DistortedCase{"upsideDownTurned", {0, 0, 182, 1, 300, false, 6}}),
    testsupport::CaseName());

TEST(DefectiveSheet, MissingMarkerLeavesThreeMarkers) {
    const auto all = testsupport::components(
        drawSheet(SheetContent{}, Distortion::none(), Defect::MissingMarker));
    EXPECT_EQ(std::count_if(all.begin(), all.end(), acceptedAsSheetMarker), 3);
}

TEST(DefectiveSheet, BlotIsASolidSquareBetweenTheHalves) {
    const auto all =
        testsupport::components(drawSheet(SheetContent{}, Distortion::none(), Defect::Blot));
    // A marker cannot be picked here: extents under 58 allow at most 58 x 58 = 3364 pixels, below
    // 4608.
    const auto blot =
        std::find_if(all.begin(), all.end(), [](const Component& c) { return c.count >= 4608; });
    ASSERT_NE(blot, all.end());
    EXPECT_EQ(blot->count, 100 * 100);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), acceptedAsSheetMarker), 4);
}

// A bar of 5 x 1001 pixels that no speck touches: big enough to be looked
// at as a blot, thin enough to pass as a line.
TEST(DistortedSheetLine, IsALongThinBarUntouchedBySpecks) {
    Distortion distortion;
    distortion.line = true;
    distortion.specks = 3000;
    const auto all = testsupport::components(drawSheet(SheetContent{}, distortion));
    const auto line =
        std::find_if(all.begin(), all.end(), [](const Component& c) { return c.count >= 4608; });
    ASSERT_NE(line, all.end());
    // 5 x 1001 exactly, so a single speck pixel joined to the bar would fail this. The extents are
    // one less than the sides in pixels.
    EXPECT_EQ(line->count, 5005);
    EXPECT_EQ(line->xExt(), 4);
    EXPECT_EQ(line->yExt(), 1000);
}

// Upside down, the scanner line would run through the marks of x 1080; it is left out.
TEST(DistortedSheetLine, IsLeftOutWhereATurnedSheetPutsMarks) {
    Distortion distortion;
    distortion.line = true;
    distortion.angleDegrees = 180;
    const auto all = testsupport::components(drawSheet(SheetContent{}, distortion));
    // Drawn in full, the bar would bring 5005 pixels, and merging with marks could only add to
    // them, so the absence of such a group shows it was not drawn.
    EXPECT_TRUE(
        std::none_of(all.begin(), all.end(), [](const Component& c) { return c.count >= 4608; }));
}

}  // namespace
}  // namespace sheetgen
