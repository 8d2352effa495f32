#include "recognition/mark_decision.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>

#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"

namespace recognition {

namespace {

constexpr int centre = 48;

// Adds `count` ink pixels just inside the hole of a diamond ring whose hole has radius r,
// along its edge, away from the middle lines.
void bumpsInside(TestImg& field, int r, int count) {
    int added = 0;
    for (int dx = 1; dx < r && added < count; ++dx) {
        for (int sx : {1, -1})
            for (int sy : {1, -1})
                if (added < count) {
                    field.insert(field.space().pointAt(centre + sx * dx, centre + sy * (r - dx)));
                    ++added;
                }
    }
    ASSERT_EQ(added, count);
}

TestImg ring(int outer, int inner, int bumps) {
    TestImg field = emptyField();
    fillDiamond(field, centre, centre, outer, inner);
    bumpsInside(field, inner, bumps);
    return field;
}

struct DecisionCase {
    const char* name;
    std::function<TestImg()> field;
    int inkPixels;  // ink of the drawing, checked so the case shows what it claims
    int verdict;
};

void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkDecisionTest : public testing::TestWithParam<DecisionCase> {};

}  // namespace

TEST_P(MarkDecisionTest, JudgesTheField) {
    setMeasures(300);
    TestImg field = GetParam().field();
    EXPECT_EQ(field.cardinality(), GetParam().inkPixels);
    EXPECT_EQ(markVerdict(field), GetParam().verdict);
}

// Rings of radii 42 / 36, 42 / 34 and 45 / 38 have 948, 1232 and 1176 pixels. Their mask is the
// whole diamond, whose interior (7 steps in) is the diamond of radius 35 or 38.
INSTANTIATE_TEST_SUITE_P(
    Fields, MarkDecisionTest,
    testing::Values(
        DecisionCase{"NoInk", emptyField, 0, 0},
        DecisionCase{"MaskBelow800", [] { return ring(19, -1, 0); }, diamondArea(19), 0},
        DecisionCase{"ThinStrokesLeaveNoMask",
                     [] {
                         TestImg f = emptyField();
                         for (int k = 0; k < 22;
                              ++k)  // more ink than a filled mark, but no line survives the opening
                             fillRect(f, 5, 6 + 4 * k, 86, 1);
                         return f;
                     },
                     22 * 86, 0},
        DecisionCase{"CleanOutlineOf960", [] { return ring(42, 36, 12); }, 960, 0},
        DecisionCase{"CleanOutlineOf961", [] { return ring(42, 36, 13); }, 961, -1},
        DecisionCase{"InkOf1280", [] { return ring(45, 38, 104); }, 1280, 1},
        DecisionCase{"InkOf1279InACleanOutline", [] { return ring(45, 38, 103); }, 1279, -1},
        DecisionCase{"InteriorInkOf160", [] { return ring(42, 34, 20); }, 1252, 1},
        DecisionCase{"InteriorInkOf159InACleanOutline", [] { return ring(42, 34, 19); }, 1251, -1},
        DecisionCase{"SolidMark", [] { return ring(20, -1, 0); }, diamondArea(20), 1},
        DecisionCase{"OutlineWithAStrokeThroughIt",
                     [] {
                         TestImg f = ring(42, 36, 0);
                         fillRect(f, centre - 30, centre + 10, 61, 1);
                         return f;
                     },
                     948 + 53, 1},
        DecisionCase{"OutlineTheMiddleLinesMiss",
                     [] {
                         TestImg f = emptyField();
                         fillDiamond(f, 72, 72, 20,
                                     17);  // one ring and one hole, all in one quarter
                         return f;
                     },
                     diamondArea(20) - diamondArea(17), 1}),
    testsupport::CaseName());

}  // namespace recognition
