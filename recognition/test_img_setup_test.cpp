/*
 * Pins down what setup leaves behind when it gets no template. One parameterised test compares the
 * derived measures and the field grid with literal values for three resolutions; the other checks
 * the thrown text and that the field table stays empty. The measures are static and shared by the
 * tests in a process, so each test sets its own before reading them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "recognition/test_support/test_support.h"

namespace recognition {

namespace {

// The parameter rows below fill this aggregate by position, so a member added or moved here shifts
// the numbers in each of them.
struct Measures {
    int dpi, dpc;
    double scale;
    int markerSize, boxSize, maskErosionCount, boxArea, filledLimit, filledInteriorLimit,
        unfilledLimit, fieldSize, lowerYMarkerLimit, upperYMarkerLimit, smallComponentLimit,
        minimalComponentLimit, squareDisplacement, minCircleSize, maxCircleSize, minCircleCard,
        maxCircleCard, minBoxSize, maxBoxSize, minBoxCard, maxBoxCard, minMarkerCard;
};

void PrintTo(const Measures& c, std::ostream* os) {
    *os << c.dpi << " dpi";
}

class SetupMeasuresTest : public testing::TestWithParam<Measures> {};

}  // namespace

TEST_P(SetupMeasuresTest, DerivesEveryMeasureFromTheResolution) {
    const Measures& m = GetParam();
    setMeasures(m.dpi);
    EXPECT_EQ(TestImg::dpi, m.dpi);
    EXPECT_EQ(TestImg::dpc, m.dpc);
    // Exact comparison works because the expected scales are whole numbers.
    EXPECT_EQ(TestImg::scale, m.scale);
    EXPECT_EQ(TestImg::markerSize, m.markerSize);
    EXPECT_EQ(TestImg::boxSize, m.boxSize);
    EXPECT_EQ(TestImg::maskErosionCount, m.maskErosionCount);
    EXPECT_EQ(TestImg::boxArea, m.boxArea);
    EXPECT_EQ(TestImg::filledLimit, m.filledLimit);
    EXPECT_EQ(TestImg::filledInteriorLimit, m.filledInteriorLimit);
    EXPECT_EQ(TestImg::unfilledLimit, m.unfilledLimit);
    EXPECT_EQ(TestImg::fieldSize, m.fieldSize);
    EXPECT_EQ(TestImg::lowerYMarkerLimit, m.lowerYMarkerLimit);
    EXPECT_EQ(TestImg::upperYMarkerLimit, m.upperYMarkerLimit);
    EXPECT_EQ(TestImg::smallComponentLimit, m.smallComponentLimit);
    EXPECT_EQ(TestImg::minimalComponentLimit, m.minimalComponentLimit);
    EXPECT_EQ(TestImg::squareDisplacement, m.squareDisplacement);
    EXPECT_EQ(TestImg::minCircleSize, m.minCircleSize);
    EXPECT_EQ(TestImg::maxCircleSize, m.maxCircleSize);
    EXPECT_EQ(TestImg::minCircleCard, m.minCircleCard);
    EXPECT_EQ(TestImg::maxCircleCard, m.maxCircleCard);
    EXPECT_EQ(TestImg::minBoxSize, m.minBoxSize);
    EXPECT_EQ(TestImg::maxBoxSize, m.maxBoxSize);
    EXPECT_EQ(TestImg::minBoxCard, m.minBoxCard);
    EXPECT_EQ(TestImg::maxBoxCard, m.maxBoxCard);
    EXPECT_EQ(TestImg::minMarkerCard, m.minMarkerCard);
    // The grid must be rebuilt along with the measures, with as many columns as rows.
    EXPECT_EQ(TestImg::fldSpaceCR().width, m.fieldSize);
    EXPECT_EQ(TestImg::fldSpaceCR().paddedBitWidth[1], m.fieldSize);
}

// At 450 dpi the scale is still 1, so only dpc and the two row limits differ from 300 dpi: 6 * 177
// = 1062 and 26 * 177 = 4602. At 600 dpi lengths double and areas grow fourfold, as boxArea from
// 1600 to 6400; unfilledLimit is 24 * boxSize and only doubles, from 960 to 1920.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, SetupMeasuresTest,
    testing::Values(Measures{300, 118, 1.0, 48, 40, 7,   1600, 1280, 160, 960, 96,  708, 3068,
                             800, 10,  2,   33, 39, 250, 315,  41,   47,  700, 900, 1500},
                    Measures{450, 177, 1.0, 48, 40, 7,   1600, 1280, 160, 960, 96,  1062, 4602,
                             800, 10,  2,   33, 39, 250, 315,  41,   47,  700, 900, 1500},
                    Measures{600,  236, 2.0, 96, 80, 14,   6400, 5120, 640, 1920, 192,  2832, 12272,
                             3200, 20,  4,   66, 78, 1000, 1260, 82,   94,  2800, 3600, 6000}),
    [](const testing::TestParamInfo<Measures>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the number is
        // joined to its unit without a space.
        return std::to_string(info.param.dpi) + "dpi";
    });

TEST(SetupTest, WithoutTemplateThrowsItsTextAndLeavesTheFieldTableEmpty) {
    // The table is static, and entries from an earlier setup would make the final check fail.
    TestImg::fields.clear();
    const testsupport::TemporaryDirectory empty(testsupport::TemporaryDirectory::Enter::yes);
    try {
        TestImg::setup(300);
        // Reached only if nothing was thrown; an exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "setup succeeded without a template";
    } catch (const std::string& text) {
        EXPECT_EQ(text, "File wzorzec.bmp not found");
    }
    EXPECT_TRUE(TestImg::fields.empty());
    // Shows that the measures were already set when the missing file stopped setup, which is what
    // tests without a template build on.
    EXPECT_EQ(TestImg::fieldSize, 96);
}

}  // namespace recognition
