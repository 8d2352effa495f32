/*
 * Checks the path from a template's components to the field table in separate steps: which
 * components pass as marks, how a point is expressed in the marker frame, and which centre lands
 * in which table entry. The last tests draw whole images and go through measureFields, looking at
 * the text of its refusals. Tests that judge or survey marks set the 300 dpi measures first, since
 * their numbers sit right at those limits.
 */
#include "recognition/template_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"

namespace recognition {

namespace {

// A component of n pixels with the given extents and centroid row.
ComponentStats mark(int n, int xExt, int yExt, double centroidY = 1000) {
    // The last value is a sum over the pixels, so dividing it by n gives centroidY back.
    return ComponentStats{n, 100, 100 + xExt, 900, 900 + yExt, 100.0 * n, centroidY * n};
}

struct MarkCase {
    const char* name;
    ComponentStats stats;
    bool accepted;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class TemplateMarkTest : public testing::TestWithParam<MarkCase> {};

}  // namespace

TEST_P(TemplateMarkTest, AcceptsCirclesBoxesAndMarkers) {
    setMeasures(300);
    EXPECT_EQ(isTemplateMark(GetParam().stats), GetParam().accepted);
}

// The cases sit on both sides of each limit at 300 dpi: circles have extents 33 to 39 and 250 to
// 315 pixels, boxes 41 to 47 and 700 to 900, markers at least 1500 pixels. An extent of 40 falls
// into the gap between circle and box. The marker at row 3400 lies above the box limit of 3068, so
// it passes by its pixel count alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateMarkTest,
    testing::Values(MarkCase{"SmallestCircle", mark(250, 33, 33), true},
                    MarkCase{"LargestCircle", mark(315, 39, 37), true},
                    MarkCase{"CircleWithTooFewPixels", mark(249, 33, 33), false},
                    MarkCase{"CircleWithTooManyPixels", mark(316, 33, 33), false},
                    MarkCase{"CircleTooNarrow", mark(300, 32, 32), false},
                    MarkCase{"CircleTooWide", mark(300, 40, 40), false},
                    MarkCase{"ExtentsDifferByTwo", mark(300, 35, 33), true},
                    MarkCase{"ExtentsDifferByThree", mark(300, 36, 33), false},
                    MarkCase{"BoxAtTheRowLimit", mark(700, 41, 41, 3068), true},
                    MarkCase{"BoxAboveTheRowLimit", mark(900, 47, 47, 3068.01), false},
                    MarkCase{"BoxWithTooManyPixels", mark(901, 47, 47), false},
                    MarkCase{"BoxExtentsDifferByThree", mark(800, 44, 41), false},
                    MarkCase{"MarkerAnywhere", mark(1500, 47, 47, 3400), true},
                    MarkCase{"MarkerExtentsDifferByThree", mark(2000, 50, 47, 3400), false},
                    MarkCase{"TooSmallForAMarker", mark(1499, 60, 60), false}),
    testsupport::CaseName());

TEST(MarkerFrameTest, FrameCoordinatesReproduceThePoint) {
    // The axes (2000, 30) and (-30, 3000) are neither parallel to the image nor perpendicular to
    // each other, so swapped or dropped terms in the formula show up.
    const MarkerFrame frame(Pair{100, 200}, Pair{2100, 230}, Pair{70, 3200});
    const Pair c{1234.5, 2345.25};
    const Pair uv = frame.frameCoordinates(c);
    EXPECT_NEAR(frame.o.x + uv.x * frame.a.x + uv.y * frame.b.x, c.x, 1e-9);
    EXPECT_NEAR(frame.o.y + uv.x * frame.a.y + uv.y * frame.b.y, c.y, 1e-9);
    EXPECT_DOUBLE_EQ(frame.det(), 2000.0 * 3000 - 30.0 * -30);
}

TEST(FieldTableTest, TakesTheCentresOfTheLayoutInTableOrder) {
    // Under the unit frame a centre (i, 0) has the frame coordinates (i, 0).
    std::vector<Pair> centres;
    for (int i = 0; i < 278; ++i)
        centres.push_back(Pair{static_cast<double>(i), 0});
    // Makes the second axis (0, 1); left on row 0 like the rest, it would be parallel to the first
    // and det() would be 0. Centre 276 is a corner marker and feeds no table entry, so the
    // expected values are not disturbed.
    centres[276] = Pair{0, 1};
    // One entry is there beforehand to show that the function appends; table indices below are
    // therefore shifted by 1.
    std::vector<Pair> table{Pair{-5, -5}};
    appendFieldTable(centres, MarkerFrame(centres[0], centres[1], centres[276]), table);
    ASSERT_EQ(table.size(), 1u + 279u) << "appended after what the table held";

    struct Run {
        int firstEntry, lastEntry, firstCentre;
    };
    const Run runs[] = {{0, 8, 255},     {9, 11, 273},    {12, 14, 264}, {15, 17, 252},
                        {18, 21, -1},    {22, 26, 242},   {27, 31, 232}, {142, 146, 2},
                        {147, 151, 247}, {152, 156, 237}, {267, 271, 7}, {272, 277, 267},
                        {278, 278, -1}};
    for (const Run& run : runs)
        for (int entry = run.firstEntry; entry <= run.lastEntry; ++entry) {
            // Each centre's x is its own index, so entry 28 of the run {27, 31, 232} must read
            // 233.
            const double centre =
                run.firstCentre < 0 ? 0 : run.firstCentre + entry - run.firstEntry;
            EXPECT_DOUBLE_EQ(table[1 + entry].x, centre) << "entry " << entry;
            EXPECT_DOUBLE_EQ(table[1 + entry].y, 0) << "entry " << entry;
        }
}

namespace {

// A strip of solid 40 x 40 squares (template markers) side by side, all on one row.
TestImg squaresInARow(int count) {
    // A pitch of 44 leaves 4 clear pixels between the 40 pixel squares, so each stays a component
    // of its own; its 1600 pixels pass the marker minimum of 1500.
    TestImg strip = emptyImage(count * 44, 48);
    for (int i = 0; i < count; ++i)
        fillRect(strip, 2 + 44 * i, 4, 40, 40);
    return strip;
}

std::string refusal(const TestImg& templateImage) {
    std::vector<Pair> table;
    try {
        templateImage.measureFields(table);
    } catch (const std::runtime_error& error) {
        // A refusal has to come before the first entry is appended, or a caller would be left with
        // a partly filled table.
        EXPECT_TRUE(table.empty());
        return error.what();
    }
    return "accepted";
}

}  // namespace

TEST(MeasureFieldsTest, RefusesATemplateWithoutExactly278Marks) {
    setMeasures(300);
    EXPECT_EQ(refusal(squaresInARow(277)),
              "Sheet template refused: it has 277 marks, 278 are required");
    EXPECT_EQ(refusal(squaresInARow(279)),
              "Sheet template refused: it has 279 marks, 278 are required");
    EXPECT_EQ(refusal(emptyImage(100, 100)),
              "Sheet template refused: it has 0 marks, 278 are required");
}

TEST(MeasureFieldsTest, RefusesATemplateWhoseMarkersSpanNoFrame) {
    setMeasures(300);
    // The count is right here, so the survey gets past that check; with every centre on one row
    // the two axes are parallel and the determinant vanishes.
    EXPECT_EQ(refusal(squaresInARow(278)),
              "Sheet template refused: its markers span no frame (det 0)");
}

}  // namespace recognition
