// The word-wise field operators and decision against their pixel-by-pixel references on
// random and adversarial field images: same images after every operator, same verdicts.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "imagecore/test_support/neighbourhood_operations.h"
#include "recognition/mark_decision.h"
#include "recognition/row_morphology.h"
#include "recognition/run_components.h"
#include "recognition/test_support/pointwise_field.h"
#include "recognition/test_support/random_images.h"
#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"
#include "testsupport/seed_ranges.h"

namespace recognition {

namespace {

using imagecore::makeGrid;

// A field-like picture: often a printed circle or box near the centre, then random ink.
TestImg randomField(std::mt19937& rng) {
    // Every choice below draws from the one generator, so the seed alone fixes the picture; adding
    // or reordering a draw can change the fields of all seeds and with them the verdict counts
    // tested further down.
    TestImg field = random_images::randomImage<TestImg>(TestImg::fldSpaceCR, rng, 4);
    std::uniform_int_distribution<int> number(0, 3);
    if (number(rng) != 0) {
        // One offset serves both coordinates, so the centre moves along the diagonal, by at most 4
        // pixels each way.
        const int c = TestImg::fieldSize / 2 + std::uniform_int_distribution<int>(-4, 4)(rng);
        // Thin printed outlines, and thick ones that carry more ink than an empty field.
        const int radius = std::uniform_int_distribution<int>(16, 27)(rng);
        const int thickness = std::uniform_int_distribution<int>(1, number(rng) == 0 ? 8 : 3)(rng);
        random_images::drawRing(field, c, c, radius, thickness, number(rng) != 0);
        if (number(rng) == 0)  // filled in
            random_images::drawRing(field, c, c, radius, radius + 1, true);
    }
    return field;
}

// Compares whole words, so bits in the row padding must agree as well as the pixels; images of
// different length are unequal.
bool sameImage(const Space2d::Set& a, const Space2d::Set& b) {
    return std::equal(a.words, a.wordsEnd, b.words, b.wordsEnd);
}

class FieldDifferentialTest : public testing::Test {
  protected:
    // Runs once before the suite's first test, so the measures are set by the time randomField
    // reads fldSpaceCR and fieldSize.
    static void SetUpTestSuite() { setMeasures(300); }
};

// The long runs of seeded images, in ranges that ctest spreads over its jobs.
class SeededFieldsTest : public testing::TestWithParam<testsupport::SeedRange> {
  protected:
    static void SetUpTestSuite() { setMeasures(300); }
};
class FieldOperatorsDifferentialTest : public SeededFieldsTest {};
class FieldDecisionDifferentialTest : public SeededFieldsTest {};

}  // namespace

TEST_P(FieldOperatorsDifferentialTest, GiveThePixelByPixelImages) {
    for (unsigned i = GetParam().first; i <= GetParam().last; ++i) {
        // A new generator for each image lets a reported image number be reproduced without
        // running those before it.
        std::mt19937 rng(140000 + i);
        const TestImg field = randomField(rng);
        SCOPED_TRACE(testing::Message() << "image " << i);
        // Runs both versions on new copies of the same field, so a difference in one operator does
        // not carry into the next check.
        const auto expectSame = [&](const char* what, auto fast, auto reference) {
            TestImg a(field);
            TestImg b(field);
            fast(a);
            reference(b);
            EXPECT_TRUE(sameImage(a, b)) << what;
        };
        // One draw serves all operators that take a count; n % 3 limits the X8 passes to 0 to 2,
        // so n = 5 clears margins of 5 but dilates twice. Zero is drawn too, where clearMargins
        // must leave the image as it is.
        const int n = std::uniform_int_distribution<int>(0, 7)(rng);
        expectSame(
            "setMargins", [](TestImg& f) { f.setMargins(); }, pointwise::setMargins);
        expectSame(
            "clearMargins", [&](TestImg& f) { f.clearMargins(n); },
            [&](TestImg& f) { pointwise::clearMargins(f, n); });
        expectSame(
            "insertMiddleLine", [](TestImg& f) { f.insertMiddleLine(); },
            pointwise::insertMiddleLine);
        expectSame(
            "fillWholes", [](TestImg& f) { f.fillWholes(); }, pointwise::fillWholes);
        expectSame(
            "removeSmallComponents", [](TestImg& f) { f.removeSmallComponents(); },
            pointwise::removeSmallComponents);
        expectSame(
            "dilateX8", [&](TestImg& f) { f.dilateX8(n % 3); },
            [&](TestImg& f) { pointwise::dilateX8(f, n % 3); });
        expectSame(
            "erodeSX8", [&](TestImg& f) { f.erodeSX8(n % 3); },
            [&](TestImg& f) { pointwise::erodeSX8(f, n % 3); });
        expectSame(
            "erode", [&](TestImg& f) { erodeRows(f, n); },
            [&](TestImg& f) { imagecore::erode(f, n, 1); });
        expectSame(
            "dilate", [&](TestImg& f) { dilateRows(f, n); },
            [&](TestImg& f) { imagecore::dilate(f, n, 1); });
        // These counts read field itself, which is unchanged because the operators above worked on
        // copies. smallComponentLimit is the size below which removeSmallComponents clears a
        // component.
        for (int minSize : {1, TestImg::minimalComponentLimit, TestImg::smallComponentLimit}) {
            EXPECT_EQ(RunComponents(field, RunComponents::Pixels::set).count(minSize),
                      imagecore::numberOfComponents(field, minSize));
            EXPECT_EQ(RunComponents(field, RunComponents::Pixels::clear).count(minSize),
                      imagecore::numberOfInvComponents(field, minSize));
        }
        // The EXPECT checks let every operator report on this image before the test stops at the
        // first image that failed.
        if (HasFailure())
            return;
    }
}

TEST_P(FieldDecisionDifferentialTest, GivesThePixelByPixelVerdicts) {
    std::array<int, 3> verdictsSeen{};
    for (unsigned i = GetParam().first; i <= GetParam().last; ++i) {
        std::mt19937 rng(1400 + i);
        const TestImg field = randomField(rng);
        TestImg a(field);
        TestImg b(field);
        const int verdict = markVerdict(a);
        ASSERT_EQ(verdict, pointwise::markVerdict(b)) << "image " << i;
        // Verdicts run from -1 to 1, so -1 counts in entry 0, 0 in entry 1 and 1 in entry 2. An
        // image is counted only after both versions agreed on it.
        ++verdictsSeen[verdict + 1];
    }
    // Each range reaches every verdict, the shape test's (4 to 12 images a range) included.
    EXPECT_GE(verdictsSeen[0], 3);
    // Together the three bounds need at least 3 + 501 + 501 = 1005 images in a range, so cutting
    // the seeds into many more ranges would make them fail.
    EXPECT_GT(verdictsSeen[1], 500);
    EXPECT_GT(verdictsSeen[2], 500);
}

INSTANTIATE_TEST_SUITE_P(Images, FieldOperatorsDifferentialTest,
                         testing::ValuesIn(testsupport::seedRanges(0, 3999, 4)),
                         testsupport::CaseName());
INSTANTIATE_TEST_SUITE_P(Images, FieldDecisionDifferentialTest,
                         testing::ValuesIn(testsupport::seedRanges(0, 9999, 8)),
                         testsupport::CaseName());

TEST_F(FieldDifferentialTest, FieldsCutFromASheetGiveThePixelByPixelVerdicts) {
    // Centres anywhere, also so close to an edge that the cut-out reaches beyond the sheet.
    std::mt19937 rng(1401);
    // One generator runs through all 300 sheets and their 8 cut-outs each, so reproducing a
    // failing case needs the draws before it.
    for (int i = 0; i < 300; ++i) {
        // Widths that are not multiples of 32 leave padding in the last word of a row, which a
        // cut-out must read as no ink.
        const int width = std::uniform_int_distribution<int>(60, 260)(rng);
        const int rows = std::uniform_int_distribution<int>(60, 200)(rng);
        const TestImg sheet = random_images::randomImage<TestImg>(makeGrid(width, rows), rng, 12);
        for (int k = 0; k < 8; ++k) {
            const int x = std::uniform_int_distribution<int>(0, width - 1)(rng);
            const int y = std::uniform_int_distribution<int>(0, rows - 1)(rng);
            const int index = std::uniform_int_distribution<int>(0, 278)(rng);
            ASSERT_EQ(sheet.extractField(index, x, y), pointwise::fieldVerdict(sheet, index, x, y))
                << "sheet " << i << ", entry " << index << " at (" << x << ", " << y << ")";
        }
    }
}

}  // namespace recognition
