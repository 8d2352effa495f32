/*
 * Checks the pixel operators of TestImg, the simple-point table and the window patterns against
 * images drawn by small helpers. Plain tests cover margins, the middle lines and padding, where
 * exact counts matter. The other operators share one parameterised test: each table row supplies
 * an input, an operator call and an expected image, and the test compares the two results as pixel
 * lists. Images on the field grid depend on the measures, so a test sets these before it draws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <ostream>

#include "recognition/acyclic_configs.h"
#include "recognition/test_support/test_support.h"
#include "recognition/window.h"
#include "testsupport/case_name.h"

namespace recognition {

namespace {

using imagecore::makeImage, imagecore::Pixels, imagecore::pixelsOf;

// An image of the given size with the given pixels, as a TestImg.
TestImg image(int width, int rows, const Pixels& pixels) {
    return makeImage<TestImg>(width, rows, pixels);
}

TestImg square(int width, int rows, int x0, int y0, int side) {
    TestImg img = emptyImage(width, rows);
    fillRect(img, x0, y0, side, side);
    return img;
}

// The canvas reaches two pixels past the square, so (2, 2, 92) gives a 96 by 96 image, the size of
// the field it is compared with.
Pixels squarePixels(int x0, int y0, int side) {
    return pixelsOf(square(x0 + side + 2, y0 + side + 2, x0, y0, side));
}

// The one-pixel outline of the square [x0, x0 + side) x [y0, y0 + side).
TestImg outline(int width, int rows, int x0, int y0, int side) {
    TestImg img = square(width, rows, x0, y0, side);
    // Clears x0 + 1 to x0 + side - 2 in both directions; a side of 1 or 2 has no inside, so
    // nothing is erased.
    for (int y = y0 + 1; y < y0 + side - 1; ++y)
        for (int x = x0 + 1; x < x0 + side - 1; ++x)
            img.erase(img.space().pointAt(x, y));
    return img;
}

}  // namespace

TEST(AcyclicConfigsTest, TableHoldsTheSimplePointsOfTheFullWindow) {
    EXPECT_EQ(std::accumulate(acyclicConfigsD2.begin(), acyclicConfigsD2.end(), 0), 116);
    // Bits run in row order without the centre. Pattern 5 is the two upper corners, which only the
    // centre joins, so it is not simple; 7 adds the pixel between them and is. Patterns 24 and 66
    // are opposite sides, 0 is an isolated point, and in 255 removing the centre would open a
    // hole.
    const std::pair<int, int> entries[] = {{0, 0},  {1, 1},  {5, 0},  {7, 1},
                                           {11, 1}, {24, 0}, {66, 0}, {255, 0}};
    for (auto [pattern, simple] : entries)
        EXPECT_EQ(acyclicConfigsD2[pattern], simple) << "pattern " << pattern;
}

// Dropped cells leave no gap in the numbering: (1, 0) is bit 1 in the full window but bit 0 at the
// corner.
TEST(WindowPatternTest, CellsTakeBitsInRowOrderAndEdgesDropCells) {
    const TestImg img = image(4, 3, {{0, 0}, {1, 0}, {2, 1}, {0, 2}});
    // Around (1, 1): (0,0) bit 0, (1,0) bit 1, (2,1) bit 4, (0,2) bit 5.
    EXPECT_EQ(windowPattern(img, 1, 1), 0b110011u);
    // Around the corner (0, 0) the window is (1,0), (0,1), (1,1): only (1,0) is set.
    EXPECT_EQ(windowPattern(img, 0, 0), 0b001u);
}

TEST(FieldOperatorsTest, MarginsAndMiddleLineSetAndClearTheRightPixels) {
    setMeasures(300);
    TestImg full = emptyField();
    full.invert();
    full.clearMargins(2);
    EXPECT_EQ(pixelsOf(full), squarePixels(2, 2, 92));

    TestImg margins = emptyField();
    // The border of a 96 by 96 field has 4 * 96 - 4 = 380 pixels, each corner counted once.
    EXPECT_EQ(margins.setMargins().cardinality(), 380);
    TestImg cross = emptyField();
    cross.insertMiddleLine();
    // One full column and one full row share the pixel (48, 48): 96 + 96 - 1 = 191.
    EXPECT_EQ(cross.cardinality(), 191);
    for (int i = 0; i < 96; ++i) {
        EXPECT_TRUE(cross.contains(cross.space().pointAt(48, i)));
        EXPECT_TRUE(cross.contains(cross.space().pointAt(i, 48)));
    }
}

TEST(FieldOperatorsTest, ClearMarginsStaysInsideSmallImagesAndKeepsPadding) {
    TestImg full = emptyImage(5, 3);
    full.invert();  // padding bits set too
    // Margins of 4 from both sides overlap in a 5 by 3 image, so every real pixel goes. Each row
    // fills one 32-bit word and cardinality counts its 27 padding bits too, which leaves 81.
    full.clearMargins(4);
    EXPECT_EQ(full.cardinality(), 3 * (32 - 5)) << "only the padding is left";

    TestImg untouched = square(8, 8, 0, 0, 8);
    untouched.clearMargins(0);
    EXPECT_EQ(untouched.cardinality(), 64);
}

// Holds functions instead of finished images because the table is built during static
// initialisation, before a test has set the measures.
struct OperatorCase {
    const char* name;
    std::function<TestImg()> input;
    std::function<void(TestImg&)> apply;
    std::function<TestImg()> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OperatorCase; failures then show the case name instead of raw bytes.
void PrintTo(const OperatorCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldOperatorCaseTest : public testing::TestWithParam<OperatorCase> {};

TEST_P(FieldOperatorCaseTest, GivesTheExpectedImage) {
    setMeasures(300);
    TestImg img = GetParam().input();
    GetParam().apply(img);
    EXPECT_EQ(pixelsOf(img), pixelsOf(GetParam().expected()));
}

namespace {

TestImg field(const std::function<void(TestImg&)>& draw) {
    TestImg img = emptyField();
    draw(img);
    return img;
}

// Sets the pixels more than inner and at most outer steps from (48, 48), counted along rows and
// columns. An inner of -1 therefore gives a solid diamond.
TestImg diamondRing(int outer, int inner) {
    return field([=](TestImg& img) { fillDiamond(img, 48, 48, outer, inner); });
}

// A diamond ring with a one-pixel gap cut through it at the right.
TestImg openRing() {
    // This ring is two steps thick, so its right wall on row 48 is x = 67 and 68. Both pixels must
    // go, or the hole would stay closed.
    TestImg ring = diamondRing(20, 18);
    for (int x = 48 + 19; x <= 48 + 20; ++x)
        ring.erase(ring.space().pointAt(x, 48));
    return ring;
}

// A diagonal line of single pixels and a solid block of the given number of pixels.
TestImg componentsOf(int blockPixels) {
    return field([=](TestImg& img) {
        for (int i = 0; i < 40; ++i)
            img.insert(img.space().pointAt(2 + i, 2 + i));
        // Whole columns of 40 come first and the remainder goes in the row directly below, joined
        // to them. 799 gives 19 * 40 + 39, and 800 gives 20 * 40 with an empty last row.
        fillRect(img, 50, 50, blockPixels / 40, 40);
        fillRect(img, 50, 90, blockPixels % 40, 1);
    });
}

}  // namespace

// The ring 20 / 19 is one step thick and its pixels touch only at corners, yet it must hold as a
// closed wall. Ink on the border is lost when holes are filled: a 10 by 10 block at the origin
// keeps only 1 to 9. A single erosion pass takes a ten-pixel line down to the one pixel at its
// high-coordinate end.
const OperatorCase operatorCases[] = {
    {"FillWholesFillsARing", [] { return diamondRing(20, 17); }, [](TestImg& i) { i.fillWholes(); },
     [] { return diamondRing(20, -1); }},
    {"FillWholesKeepsAnOpenOutline", openRing, [](TestImg& i) { i.fillWholes(); }, openRing},
    {"FillWholesFillsAnOutlineClosedByCornerContacts", [] { return diamondRing(20, 19); },
     [](TestImg& i) { i.fillWholes(); }, [] { return diamondRing(20, -1); }},
    {"FillWholesClearsInkOnTheBorder",
     [] { return field([](TestImg& i) { fillRect(i, 0, 0, 10, 10); }); },
     [](TestImg& i) { i.fillWholes(); },
     [] { return field([](TestImg& i) { fillRect(i, 1, 1, 9, 9); }); }},
    {"FillWholesLeavesAnEmptyImageEmpty", emptyField, [](TestImg& i) { i.fillWholes(); },
     emptyField},
    {"RemoveSmallComponentsErases799AndDiagonalPixels", [] { return componentsOf(799); },
     [](TestImg& i) { i.removeSmallComponents(); }, emptyField},
    {"RemoveSmallComponentsKeeps800", [] { return componentsOf(800); },
     [](TestImg& i) { i.removeSmallComponents(); },
     [] { return field([](TestImg& i) { fillRect(i, 50, 50, 20, 40); }); }},
    {"DilateX8OfAPointIsASquare",
     [] {
         return image(20, 20, {{10, 10}});
     },
     [](TestImg& i) { i.dilateX8(1); }, [] { return square(20, 20, 9, 9, 3); }},
    {"DilateX8TwiceIsTheFiveSquare",
     [] {
         return image(20, 20, {{10, 10}});
     },
     [](TestImg& i) { i.dilateX8(2); }, [] { return square(20, 20, 8, 8, 5); }},
    {"DilateX8StopsAtTheCorner",
     [] {
         // The full square would span 18 to 20, but the last column and row are 19, so a side of 2
         // remains.
         return image(20, 20, {{19, 19}});
     },
     [](TestImg& i) { i.dilateX8(1); }, [] { return square(20, 20, 18, 18, 2); }},
    {"DilateX8ZeroTimesChangesNothing",
     [] {
         return image(20, 20, {{3, 4}});
     },
     [](TestImg& i) { i.dilateX8(0); },
     [] {
         return image(20, 20, {{3, 4}});
     }},
    {"ErodeSX8LeavesTheInnerSquare", [] { return square(20, 20, 5, 5, 5); },
     [](TestImg& i) { i.erodeSX8(1); }, [] { return square(20, 20, 6, 6, 3); }},
    {"ErodeSX8ThriceLeavesTheCentre", [] { return square(20, 20, 5, 5, 5); },
     [](TestImg& i) { i.erodeSX8(3); },
     [] {
         // Two passes take the side from 5 to 3 to 1; the third must leave that last pixel alone.
         return image(20, 20, {{7, 7}});
     }},
    {"ErodeSX8ShrinksAHorizontalLineToItsRightEnd",
     [] { return field([](TestImg& i) { fillRect(i, 10, 10, 10, 1); }); },
     [](TestImg& i) { i.erodeSX8(1); },
     [] { return field([](TestImg& i) { fillRect(i, 19, 10, 1, 1); }); }},
    {"ErodeSX8ShrinksAVerticalLineToItsTopEnd",
     [] { return field([](TestImg& i) { fillRect(i, 10, 10, 1, 10); }); },
     [](TestImg& i) { i.erodeSX8(1); },
     [] { return field([](TestImg& i) { fillRect(i, 10, 19, 1, 1); }); }},
    {"ErodeSX8KeepsAnIsolatedPoint",
     [] {
         return image(20, 20, {{4, 4}});
     },
     [](TestImg& i) { i.erodeSX8(1); },
     [] {
         return image(20, 20, {{4, 4}});
     }},
    {"ErodeSX8CutsOnlyTheCornersOfAnOutline", [] { return outline(20, 20, 5, 5, 7); },
     [](TestImg& i) { i.erodeSX8(1); },
     [] {
         TestImg ring = outline(20, 20, 5, 5, 7);
         // The outline spans 5 to 11. Without a corner such as (5, 5), its neighbours (6, 5) and
         // (5, 6) still touch diagonally, so the ring stays connected.
         for (auto [x, y] : Pixels{{5, 5}, {11, 5}, {5, 11}, {11, 11}})
             ring.erase(ring.space().pointAt(x, y));
         return ring;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, FieldOperatorCaseTest, testing::ValuesIn(operatorCases),
                         testsupport::CaseName());

}  // namespace recognition
