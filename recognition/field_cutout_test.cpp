/*
 * Compares cutOut with a pixel-by-pixel copy for squares inside, across and far outside the edges
 * of a patterned sheet. The sheet's row padding is set on purpose, so any padding taken for ink
 * shows up as a wrong field pixel.
 */
#include "recognition/field_cutout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"

namespace recognition {

namespace {

// The sheet position of the field's pixel (0, 0), which may lie outside the sheet.
struct CutOutCase {
    const char* name;
    int left;
    int bottom;
};

void PrintTo(const CutOutCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldCutOutTest : public testing::TestWithParam<CutOutCase> {};

// Sheet 70 x 50 (padding bits set) with a pixel pattern that differs everywhere.
TestImg patternedSheet() {
    // Of the last word in a row of 70 pixels only 6 bits belong to the image; the other 26 are
    // padding. The loop erases the pixels where x - y is a multiple of 5, so a copy that is off by
    // one column, one row or one whole word (32 leaves 2) does not match.
    TestImg sheet = emptyImage(70, 50);
    sheet.invert();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x)
            if ((x * 7 + y * 3) % 5 == 0)
                sheet.erase(sheet.space().pointAt(x, y));
    return sheet;
}

}  // namespace

TEST_P(FieldCutOutTest, CopiesTheSquareAndReadsNothingOutsideTheImage) {
    const TestImg sheet = patternedSheet();
    TestImg field = emptyImage(40, 40);
    const auto [name, left, bottom] = GetParam();
    cutOut(sheet, left, bottom, field);
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 40; ++i) {
            const int x = left + i;
            const int y = bottom + j;
            const bool inside = x >= 0 && x < 70 && y >= 0 && y < 50;
            const bool ink = inside && sheet.contains(sheet.space().pointAt(x, y));
            ASSERT_EQ(field.contains(field.space().pointAt(i, j)), ink)
                << "field pixel " << i << "," << j;
        }
    // Columns 40 to 63 are the padding of the field's second word. Ink there would count as
    // points, so the copy must leave it clear.
    int padding = 0;
    for (int j = 0; j < 40; ++j)
        for (int i = 40; i < 64; ++i)
            padding += field.contains(field.space().pointAt(i, j));
    EXPECT_EQ(padding, 0);
}

// Left -17 reads from word -1 with shift 15, left 32 needs no shift, and left 50 covers the padded
// columns 70 to 89. With bottom 900 no row is copied at all.
INSTANTIATE_TEST_SUITE_P(Cases, FieldCutOutTest,
                         testing::Values(CutOutCase{"Inside", 13, 5},
                                         CutOutCase{"WordAligned", 32, 0},
                                         CutOutCase{"BeyondLeftAndBottom", -17, -9},
                                         CutOutCase{"BeyondRightAndTop", 45, 30},
                                         CutOutCase{"FarBeyondEveryEdge", -1000, 900},
                                         CutOutCase{"OverlapsTheRowPadding", 50, 20}),
                         testsupport::CaseName());

}  // namespace recognition
