/*
 * Checks the grid arithmetic and the point set built on it. The grid tests construct a Space2d
 * from a width and a row count, then compare its padded sizes, bit indices and word count, or the
 * error for sizes that do not fit. The set tests put points on such grids and follow them through
 * enumeration, copying, swapping and combining. Padding bits are ordinary bits to a set, and
 * several expected values depend on that.
 */
#include "imagecore/euclidean_space.h"

#include <gtest/gtest.h>

#include <ostream>

#include "imagecore/test_support/test_images.h"
#include "testsupport/case_name.h"

namespace imagecore {

namespace {

using Set = Space2d::Set;
using Point = Space2d::Point;

struct WidthCase {
    const char* name;
    int width;
    int paddedWidth;
    int wordsPerRow;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name;
}

class GridWidthTest : public testing::TestWithParam<WidthCase> {};

// Width 33 pads to 64, so step[1] is 64, step[2] is 64 * 3 = 192, stepSum[1] is 65 and the word
// count is 2 * 3 = 6.
TEST_P(GridWidthTest, RowsArePaddedToWholeWords) {
    const int size[2] = {GetParam().width, 3};
    const Space2d grid(size);
    EXPECT_EQ(grid.paddedBitWidth[0], GetParam().paddedWidth);
    EXPECT_EQ(grid.paddedBitWidth[1], 3);
    EXPECT_EQ(grid.width, GetParam().width);
    EXPECT_EQ(grid.step[0], 1);
    EXPECT_EQ(grid.step[1], GetParam().paddedWidth);
    EXPECT_EQ(grid.step[2], GetParam().paddedWidth * 3);
    EXPECT_EQ(grid.stepSum[0], 1);
    EXPECT_EQ(grid.stepSum[1], GetParam().paddedWidth + 1);
    EXPECT_EQ(grid.getWordLength(), GetParam().wordsPerRow * 3);
}

INSTANTIATE_TEST_SUITE_P(Widths, GridWidthTest,
                         testing::Values(WidthCase{"Empty", 0, 0, 0},
                                         WidthCase{"OnePixel", 1, 32, 1},
                                         WidthCase{"OneWord", 32, 32, 1},
                                         WidthCase{"OneWordAndAPixel", 33, 64, 2},
                                         WidthCase{"ThreeWords", 96, 96, 3}),
                         testsupport::CaseName());

TEST(GridTest, PointIndexAndCoordinates) {
    const int size[2] = {33, 2};
    const Space2d grid(size);
    EXPECT_EQ(grid.getWordLength(), 4);
    // Row 1 starts at bit 64, so the index is 64 + 32 = 96, which is bit 0 of word 3.
    EXPECT_EQ(grid.pointAt(32, 1).index, 96u);
    EXPECT_EQ(xOf(grid, Point(31)), 31);
    EXPECT_EQ(yOf(grid, Point(31)), 0);
    EXPECT_EQ(xOf(grid, Point(96)), 32);
    EXPECT_EQ(yOf(grid, Point(96)), 1);

    Set set(makeGrid(33, 2), true);
    set.insert(Point(96));
    EXPECT_EQ(set.words[3], 1u);
    set.insert(Point(31));
    EXPECT_EQ(set.words[0], 0x80000000u);
}

struct OversizeCase {
    const char* name;
    int width;
    int rows;
    const char* text;
};

void PrintTo(const OversizeCase& c, std::ostream* os) {
    *os << c.name;
}

class GridOversizeTest : public testing::TestWithParam<OversizeCase> {};

// The constructor must accept these sizes without throwing; the refusal comes from getWordLength.
TEST_P(GridOversizeTest, WordLengthThatDoesNotFitThrows) {
    const int size[2] = {GetParam().width, GetParam().rows};
    const Space2d grid(size);
    try {
        grid.getWordLength();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), GetParam().text);
    }
}

// Each limit is reached separately. WideAndTall has 2^17 words by 2^21 rows, and the exponents 17
// + 21 exceed 32. WordsTimesRowsOverflow has 12 + 20 = 32, which passes that test, but its product
// 2^32 is one more than a word can hold. In the other three the product fits and the sign check
// refuses them: LargestIntWidth pads to 2^31, which wraps to a negative int.
INSTANTIATE_TEST_SUITE_P(
    Sizes, GridOversizeTest,
    testing::Values(
        OversizeCase{"WideAndTall", 4194304, 1 << 21,
                     "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                     "  paddedBitWidth[1]=2097152 length=131072\n"},
        OversizeCase{"WordsTimesRowsOverflow", 131072, 1 << 20,
                     "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                     "  paddedBitWidth[1]=1048576 length=4096\n"},
        OversizeCase{"NegativeWidth", -1, 2,
                     "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                     "  paddedBitWidth[1]=2 length=134217728\n"},
        OversizeCase{"LargestIntWidth", 2147483647, 1,
                     "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                     "  paddedBitWidth[1]=1 length=67108864\n"},
        OversizeCase{"NegativeRows", 1, -2,
                     "Size of unsigned long int is to small to contain the length of the bitmap:\n"
                     "  paddedBitWidth[1]=4294967294 length=1\n"}),
    testsupport::CaseName());

TEST(SetTest, DefaultSetHasNoWordsAndNoGrid) {
    const Set set;
    EXPECT_EQ(set.length, 0u);
    EXPECT_EQ(set.words, nullptr);
    // Both iterators hold Point::none: end() by default, begin() because the search finds no bit.
    EXPECT_EQ(set.begin(), set.end());
    try {
        set.space();
        FAIL() << "no exception";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "CRef::operator() : null reference");
    }
}

// The grid is called for its word length while the base is being initialized, so a null handle
// throws before a set exists.
TEST(SetTest, ConstructionOnNullGridThrowsDomainError) {
    EXPECT_THROW(Set(CRef<Space2d>(), true), std::domain_error);
}

TEST(SetTest, InsertEraseContains) {
    Set set(makeGrid(40, 3), true);
    const Point p = set.space().pointAt(39, 2);
    EXPECT_FALSE(set.contains(p));
    set.insert(p);
    EXPECT_TRUE(set.contains(p));
    EXPECT_EQ(set.cardinality(), 1);
    set.erase(p);
    EXPECT_FALSE(set.contains(p));
    EXPECT_EQ(set.cardinality(), 0);
}

// Rows are 64 bits apart, so (31, 1) is 64 + 31 = 95 and (5, 2) is 128 + 5 = 133. The padding bit
// 40 is listed like a pixel.
TEST(SetTest, EnumerationIsAscendingAndIncludesPadding) {
    Set set = makeImage(33, 3, {{5, 2}, {0, 0}, {32, 0}, {31, 1}});
    set.insert(Point(40));  // padding column 40 of row 0
    std::vector<uint32_t> indices;
    for (Point p : set)
        indices.push_back(p.index);
    EXPECT_EQ(indices, (std::vector<uint32_t>{0, 32, 40, 95, 133}));
    EXPECT_EQ(set.firstPointFrom(Point(41)), Point(95));
    EXPECT_EQ(set.firstPointFrom(Point(134)), Point(Point::none));
}

TEST(SetTest, InvertComplementsPaddingToo) {
    Set set(makeGrid(33, 1), true);
    set.invert();
    // All 64 bits of the padded row are counted, not just the 33 pixels.
    EXPECT_EQ(set.cardinality(), 64);
    set.clearAll();
    EXPECT_EQ(set.cardinality(), 0);
}

TEST(SetTest, CopyIsDeepAndSharesTheGrid) {
    CRef<Space2d> grid = makeGrid(10, 10);
    Set source(grid, true);
    source.insert(Point(3));
    EXPECT_EQ(grid.uses(), 2);
    {
        Set copy(source);
        EXPECT_EQ(grid.uses(), 3);
        EXPECT_EQ(&copy.space(), &source.space());
        copy.insert(Point(4));
        copy.erase(Point(3));
        EXPECT_TRUE(source.contains(Point(3)));
        EXPECT_FALSE(source.contains(Point(4)));

        Set assigned;
        // Assigning from an lvalue copies, so source keeps its words and the grid gains a fourth
        // handle. The move assignment would swap the two sets instead.
        assigned = source;
        EXPECT_EQ(grid.uses(), 4);
        EXPECT_EQ(pixelsOf(assigned), pixelsOf(source));
    }
    EXPECT_EQ(grid.uses(), 2);
}

TEST(SetTest, SwapExchangesWordsAndGrids) {
    Set a = makeImage(10, 1, {{1, 0}});
    Set b = makeImage(50, 2, {{40, 1}});
    // The qualified call goes through the move constructor and move assignment, not the friend
    // swap. Words and grid must move together, since these sets have 1 and 4 words.
    std::swap(a, b);
    EXPECT_EQ(a.space().width, 50);
    EXPECT_EQ(pixelsOf(a), (Pixels{{40, 1}}));
    EXPECT_EQ(b.space().width, 10);
    EXPECT_EQ(pixelsOf(b), (Pixels{{1, 0}}));
}

// Equal widths are not enough: the sets have 2 and 4 words. The exception is a plain C string,
// which a std::exception handler would miss.
TEST(SetTest, SetsOfDifferentRowCountsDoNotCombine) {
    Set oneRow(makeGrid(33, 1), true);
    const Set twoRows(makeGrid(33, 2), true);
    EXPECT_THROW(oneRow += twoRows, const char*);
}

}  // namespace

}  // namespace imagecore
