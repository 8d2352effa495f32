/*
 * Checks component counting, erosion, dilation and component extraction on small images drawn as
 * pixel lists. Table cases feed two parameterised tests, one for the counts of a set and its
 * complement, the other for the points left after erosion or dilation. Separate tests follow the
 * state of image and target through repeated extractions, and the behaviour of sets without a
 * grid. Results are mostly compared as sorted sets, so the order in which pixels are listed does
 * not matter.
 */
#include "imagecore/nbset.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "imagecore/test_support/neighbourhood_operations.h"
#include "imagecore/test_support/test_images.h"
#include "testsupport/case_name.h"

namespace imagecore {

namespace {

using Set = Space2d::Set;
using PixelSet = std::set<std::pair<int, int>>;

// Both corners are included, and the pixels come row by row. A last column or row below the first
// gives an empty list.
Pixels block(int x0, int y0, int x1, int y1) {
    Pixels pixels;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            pixels.emplace_back(x, y);
    return pixels;
}

// Works on its own copy of the list and keeps the order of what remains; removing a pixel that is
// not there changes nothing.
Pixels without(Pixels pixels, const Pixels& removed) {
    std::erase_if(pixels, [&](const auto& p) {
        return std::find(removed.begin(), removed.end(), p) != removed.end();
    });
    return pixels;
}

// A frame one pixel thick: the corners (10, 10) and (14, 14) give 25 pixels less the 9 inside, so
// 16.
Pixels outline(int x0, int y0, int x1, int y1) {
    return without(block(x0, y0, x1, y1), block(x0 + 1, y0 + 1, x1 - 1, y1 - 1));
}

// Pixels within `radius` axis steps of the centre, which is how far that many dilations at
// threshold 1 spread one pixel: 5 pixels for radius 1, 13 for radius 2.
Pixels diamond(int cx, int cy, int radius) {
    Pixels pixels;
    for (auto [x, y] : block(cx - radius, cy - radius, cx + radius, cy + radius))
        if (std::abs(x - cx) + std::abs(y - cy) <= radius)
            pixels.emplace_back(x, y);
    return pixels;
}

// Drops order and duplicates before a comparison.
PixelSet asSet(const Pixels& pixels) {
    return {pixels.begin(), pixels.end()};
}

// `minSize` applies to both expected counts, that of the set and that of its complement.
struct CountCase {
    const char* name;
    int width;
    int rows;
    Pixels pixels;
    int minSize;
    int components;
    int invComponents;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class NbSetCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(NbSetCountTest, CountsComponentsOfTheSetAndItsComplementWithoutChangingIt) {
    const CountCase& c = GetParam();
    const NbSet2d image = makeImage<NbSet2d>(c.width, c.rows, c.pixels);
    EXPECT_EQ(imagecore::numberOfComponents(image, c.minSize), c.components);
    EXPECT_EQ(imagecore::numberOfInvComponents(image, c.minSize), c.invComponents);
    // Counting empties the set it works on, so this shows that it worked on a copy.
    EXPECT_EQ(asSet(pixelsOf(image)), asSet(c.pixels));
}

// A pair in row 1 and an L of five pixels, too far apart to touch, so minimum sizes 1, 3 and 6
// leave two, one and no components.
const Pixels twoAndFive = {{1, 1}, {2, 1}, {5, 5}, {6, 5}, {7, 5}, {5, 6}, {5, 7}};

// With width 32 there is no padding, so (31, 0) and (0, 1) have consecutive indices and only the
// column check keeps them apart. The outline encloses 9 pixels, which count as a second complement
// component until the minimum is 10. In the one-row case the complement is pixel 2 and pixels 4 to
// 38. In the padding case column 32 has 3 pixels, below the minimum of 4, and would pass it if
// padding joined in.
INSTANTIATE_TEST_SUITE_P(
    Images, NbSetCountTest,
    testing::Values(
        CountCase{"Empty", 10, 10, {}, 1, 0, 1},
        CountCase{"Full", 10, 10, block(0, 0, 9, 9), 1, 1, 0},
        CountCase{"CornerContactIsNoConnection", 10, 10, {{1, 1}, {2, 2}}, 1, 2, 1},
        CountCase{"RowEndIsNoNeighbourOfNextRowStart", 32, 2, {{31, 0}, {0, 1}}, 1, 2, 1},
        CountCase{"SizesTwoAndFiveAtLeastOne", 10, 10, twoAndFive, 1, 2, 1},
        CountCase{"SizesTwoAndFiveAtLeastThree", 10, 10, twoAndFive, 3, 1, 1},
        CountCase{"SizesTwoAndFiveAtLeastSix", 10, 10, twoAndFive, 6, 0, 1},
        CountCase{"OutlineWithHole", 96, 96, outline(10, 10, 14, 14), 1, 1, 2},
        CountCase{"OutlineHoleBelowMinimum", 96, 96, outline(10, 10, 14, 14), 10, 1, 1},
        CountCase{"OneRow", 40, 1, {{0, 0}, {1, 0}, {3, 0}, {39, 0}}, 1, 3, 2},
        // Column 31 cuts off column 32; the padding columns 33 to 63 do not join it.
        CountCase{"PaddingStaysOutOfTheComplement", 33, 3, block(31, 0, 31, 2), 4, 0, 1}),
    testsupport::CaseName());

enum class Operation { erode, dilate };

// For erosion the threshold is the number of neighbours outside the set that removes a point; for
// dilation, the number inside it that adds one.
struct MorphologyCase {
    const char* name;
    int width;
    int rows;
    Pixels pixels;
    Operation operation;
    int iterations;
    int threshold;
    Pixels expected;
};

void PrintTo(const MorphologyCase& c, std::ostream* os) {
    *os << c.name;
}

class NbSetMorphologyTest : public testing::TestWithParam<MorphologyCase> {};

TEST_P(NbSetMorphologyTest, GivesTheExpectedPoints) {
    const MorphologyCase& c = GetParam();
    NbSet2d image = makeImage<NbSet2d>(c.width, c.rows, c.pixels);
    const Space2d::Set& result = c.operation == Operation::erode
                                     ? imagecore::erode(image, c.iterations, c.threshold)
                                     : imagecore::dilate(image, c.iterations, c.threshold);
    // Same address: the operation changes the image in place and returns it, not a copy.
    EXPECT_EQ(&result, &image);
    EXPECT_EQ(asSet(pixelsOf(image)), asSet(c.expected));
}

const Pixels block3 = block(3, 3, 5, 5);
const Pixels plus = diamond(5, 5, 1);

// In the 3 x 3 block a corner has two neighbours outside the set, a side's middle pixel one and
// the centre none; hence threshold 1 leaves the centre and threshold 2 takes just the corners.
// Threshold 0 is met by the centre too and empties the set. Between the diagonal pixels (1, 1) and
// (2, 2), the two missing pixels each touch both, which meets threshold 2. At width 40 a row has
// padding columns 40 to 63, into which column 39 must not grow.
INSTANTIATE_TEST_SUITE_P(
    Images, NbSetMorphologyTest,
    testing::Values(
        MorphologyCase{"FullImageDoesNotErode", 8, 5, block(0, 0, 7, 4), Operation::erode, 3, 1,
                       block(0, 0, 7, 4)},
        MorphologyCase{"BlockErodesToItsCentre", 10, 10, block3, Operation::erode, 1, 1, {{4, 4}}},
        MorphologyCase{"ThresholdTwoTakesTheCorners", 10, 10, block3, Operation::erode, 1, 2,
                       without(block3, {{3, 3}, {5, 3}, {3, 5}, {5, 5}})},
        MorphologyCase{"ThresholdZeroEmpties", 10, 10, block3, Operation::erode, 1, 0, {}},
        MorphologyCase{"BorderDoesNotErode", 10, 10, block(0, 0, 2, 2), Operation::erode, 1, 1,
                       block(0, 0, 1, 1)},
        MorphologyCase{"ZeroIterationsErodeNothing", 10, 10, block3, Operation::erode, 0, 0,
                       block3},
        MorphologyCase{"OneRowErodesAlongTheRow", 40, 1, block(3, 0, 7, 0), Operation::erode, 1, 1,
                       block(4, 0, 6, 0)},
        MorphologyCase{"PixelDilatesToAPlus", 12, 12, {{5, 5}}, Operation::dilate, 1, 1, plus},
        MorphologyCase{
            "TwoStepsGiveADiamond", 12, 12, {{5, 5}}, Operation::dilate, 2, 1, diamond(5, 5, 2)},
        MorphologyCase{
            "ThresholdTwoLeavesAPixel", 12, 12, {{5, 5}}, Operation::dilate, 1, 2, {{5, 5}}},
        MorphologyCase{"ThresholdTwoFillsBetweenDiagonals",
                       12,
                       12,
                       {{1, 1}, {2, 2}},
                       Operation::dilate,
                       1,
                       2,
                       block(1, 1, 2, 2)},
        MorphologyCase{"FirstColumnGainsNothingLeft",
                       40,
                       8,
                       {{0, 3}},
                       Operation::dilate,
                       1,
                       1,
                       {{0, 3}, {1, 3}, {0, 2}, {0, 4}}},
        MorphologyCase{"LastColumnGainsNoPadding",
                       40,
                       8,
                       {{39, 3}},
                       Operation::dilate,
                       1,
                       1,
                       {{39, 3}, {38, 3}, {39, 2}, {39, 4}}},
        MorphologyCase{"RowZeroGainsNoRowBefore",
                       40,
                       8,
                       {{5, 0}},
                       Operation::dilate,
                       1,
                       1,
                       {{5, 0}, {4, 0}, {6, 0}, {5, 1}}},
        MorphologyCase{"LastRowGainsNoRowAfter",
                       40,
                       8,
                       {{5, 7}},
                       Operation::dilate,
                       1,
                       1,
                       {{5, 7}, {4, 7}, {6, 7}, {5, 6}}},
        MorphologyCase{"OneRowDilatesAlongTheRow",
                       40,
                       1,
                       {{5, 0}},
                       Operation::dilate,
                       1,
                       1,
                       block(4, 0, 6, 0)},
        MorphologyCase{
            "ZeroIterationsDilateNothing", 12, 12, {{5, 5}}, Operation::dilate, 0, 1, {{5, 5}}},
        MorphologyCase{"EmptySetStaysEmpty", 12, 12, {}, Operation::dilate, 1, 1, {}}),
    testsupport::CaseName());

// The component at the top goes first although (0, 3) is listed first, because the seed is the
// lowest index. An emptied image returns 0 and leaves the target as it was.
TEST(NbSetExtractTest, MovesComponentsInTheOrderOfTheirLowestPoints) {
    NbSet2d image = makeImage<NbSet2d>(10, 5, {{0, 3}, {5, 0}, {6, 0}, {6, 1}, {6, 2}});
    Set target(image.space, true);
    EXPECT_EQ(imagecore::extractComponentTo(image, target), 4);
    EXPECT_EQ(asSet(pixelsOf(target)), asSet({{5, 0}, {6, 0}, {6, 1}, {6, 2}}));
    EXPECT_EQ(pixelsOf(image), (Pixels{{0, 3}}));
    EXPECT_EQ(imagecore::extractComponentTo(image, target), 1);
    EXPECT_EQ(target.cardinality(), 5);
    EXPECT_EQ(imagecore::extractComponentTo(image, target), 0);
    EXPECT_EQ(target.cardinality(), 5);
}

// The fill starts at (0, 0), takes (1, 0) and stops at (2, 0), which the target already holds.
// That pixel stays in the image as well, and the pixels beyond it are not reached.
TEST(NbSetExtractTest, PointsAlreadyInTheTargetStopTheFill) {
    NbSet2d image = makeImage<NbSet2d>(10, 1, block(0, 0, 4, 0));
    Set target = makeImage(10, 1, {{2, 0}});
    EXPECT_EQ(imagecore::extractComponentTo(image, target), 2);
    EXPECT_EQ(pixelsOf(image), block(2, 0, 4, 0));
    EXPECT_EQ(pixelsOf(target), block(0, 0, 2, 0));
}

// A million connected pixels would nest calls far too deep in a fill that recursed per point. The
// exact count also shows that the 24 padding columns are not entered.
TEST(NbSetExtractTest, LargeComponentNeedsNoRecursion) {
    NbSet2d image = makeImage<NbSet2d>(1000, 1000, {});
    image.invert();
    Set target(image.space, true);
    EXPECT_EQ(imagecore::extractComponentTo(image, target), 1000 * 1000);
}

// Extraction finds no seed and returns 0 before it needs a grid, while counting needs one at once.
// Erosion and dilation need it from their first iteration on, so zero iterations do not throw.
TEST(NbSetTest, SetWithoutGrid) {
    NbSet2d noGrid;
    Set target;
    EXPECT_EQ(imagecore::extractComponentTo(noGrid, target), 0);
    EXPECT_THROW(imagecore::numberOfComponents(noGrid, 1), std::domain_error);
    EXPECT_THROW(imagecore::numberOfInvComponents(noGrid, 1), std::domain_error);
    EXPECT_THROW(imagecore::erode(noGrid, 1, 1), std::domain_error);
    EXPECT_THROW(imagecore::dilate(noGrid, 1, 1), std::domain_error);
    EXPECT_NO_THROW(imagecore::dilate(imagecore::erode(noGrid, 0, 1), 0, 1));
}

}  // namespace

}  // namespace imagecore
