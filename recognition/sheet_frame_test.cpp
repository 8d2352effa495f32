/*
 * Two parameterised suites pin how a marker frame is measured and judged. The first passes frames
 * built from fixed template corners to frameDeviation and compares turn, scale, mirroring and
 * fourth-marker offset with known values. The second skips the measuring and passes hand-made
 * deviations to plausibleFrame, so each limit is tested by itself. Both fixtures set the measures
 * before each test, and the first also replaces the static template markers and field table of
 * TestImg.
 */
#include "recognition/sheet_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "recognition/test_support/test_support.h"

namespace recognition {

namespace {

// Template markers: lower-left, lower-right, upper-left, upper-right.
const CornerMarkers templateCorners{Pair{200, 100}, Pair{2200, 100}, Pair{200, 3300},
                                    Pair{2200, 3300}};

// The template's corners turned by `degrees` about (1200, 1700), scaled and shifted.
CornerMarkers turned(double degrees, double scale = 1, double shift = 0) {
    // Positive degrees turn from the x axis towards the y axis. The shift is added to x alone and
    // after the scaling, so it is not scaled itself. With turned(0, 0.9) the corner (200, 100) has
    // dx -1000 and dy -1600 and lands on (300, 260).
    const double r = degrees * std::numbers::pi / 180;
    CornerMarkers corners{};
    for (std::size_t m = 0; m < corners.size(); ++m) {
        const double dx = templateCorners[m].x - 1200;
        const double dy = templateCorners[m].y - 1700;
        corners[m] = Pair{1200 + shift + scale * (std::cos(r) * dx - std::sin(r) * dy),
                          1700 + scale * (std::sin(r) * dx + std::cos(r) * dy)};
    }
    return corners;
}

// Each index names the corner of c that takes the role, in the order of CornerMarkers. 1, 0, 3, 2
// swaps left and right in both pairs.
CornerMarkers inRoles(const CornerMarkers& c, int ll, int lr, int ul, int ur) {
    return {c[ll], c[lr], c[ul], c[ur]};
}

struct GeometryCase {
    const char* name;
    CornerMarkers corners;
    bool mirrored;
    double turn;
    double scale;
    double fourthOffset;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

// The other three corners stay put, so turn and both scales must come out unchanged while the
// offset equals dx.
CornerMarkers fourthMovedBy(double dx) {
    CornerMarkers c = templateCorners;
    c[3].x += dx;
    return c;
}

// In the mirrored case the lower edge runs towards smaller x, hence a turn of 180, while the left
// edge still points up; no rotation alone gives that.
const GeometryCase geometryCases[] = {
    {"TemplateItself", templateCorners, false, 0, 1, 0},
    {"ShiftedAndTurnedThreeDegrees", turned(3, 1, 40), false, 3, 1, 0},
    {"TurnedClockwise", turned(-2.5), false, -2.5, 1, 0},
    {"Shrunk", turned(0, 0.9), false, 0, 0.9, 0},
    {"UpsideDown", turned(180), false, 180, 1, 0},
    {"LowerAndUpperPairsSwappedIsMirrored", inRoles(templateCorners, 1, 0, 3, 2), true, 180, 1, 0},
    {"FourthMarkerTenPixelsAside", fourthMovedBy(10), false, 0, 1, 10},
};

class FrameGeometryTest : public testing::TestWithParam<GeometryCase> {
  protected:
    // The field table is emptied so that no field's print is looked up on the small blank image,
    // which the corners lie outside of.
    void SetUp() override {
        setMeasures(300);
        TestImg::templateMarkers = templateCorners;
        TestImg::fields.clear();
    }
};

}  // namespace

TEST_P(FrameGeometryTest, MeasuresTurnScaleMirrorAndFourthMarker) {
    const GeometryCase& c = GetParam();
    const FrameDeviation d = frameDeviation(emptyImage(100, 100), c.corners);
    EXPECT_EQ(d.mirrored, c.mirrored);
    // 180 and -180 are the same turn, so the sign is compared only for smaller angles.
    EXPECT_NEAR(std::abs(d.turnDegrees), std::abs(c.turn), 1e-9);
    if (std::abs(c.turn) < 180) {
        EXPECT_NEAR(d.turnDegrees, c.turn, 1e-9);
    }
    EXPECT_NEAR(d.scaleA, c.scale, 1e-9);
    EXPECT_NEAR(d.scaleB, c.scale, 1e-9);
    // A mirrored frame has its left edge at -90 instead of 90 degrees from the lower edge, so zero
    // shear is not expected there.
    if (!c.mirrored) {
        EXPECT_NEAR(d.shearDegrees, 0, 1e-9);
    }
    EXPECT_NEAR(d.fourthMarkerOffset, c.fourthOffset, 1e-9);
    EXPECT_EQ(d.printedShare, 0);  // no field table
}

INSTANTIATE_TEST_SUITE_P(Corners, FrameGeometryTest, testing::ValuesIn(geometryCases),
                         [](const testing::TestParamInfo<GeometryCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

struct BoundCase {
    const char* name;
    FrameDeviation deviation;
    bool plausible;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

// Full print is set because a share below 0.75 is refused whatever the other measures say.
FrameDeviation straight() {
    FrameDeviation d;
    d.printedShare = 1;
    return d;
}

// One member changes on an otherwise plausible deviation, so the verdict depends on that member
// alone.
FrameDeviation with(double FrameDeviation::*member, double value) {
    FrameDeviation d = straight();
    d.*member = value;
    return d;
}

FrameDeviation mirrored() {
    FrameDeviation d = straight();
    d.mirrored = true;
    return d;
}

// The cases come mostly in pairs around a limit. Upside down, the turn is counted from 180: -174
// is 6 degrees off and passes, 173.9 is 6.1 off and fails.
const BoundCase boundCases[] = {
    {"Straight", straight(), true},
    {"Mirrored", mirrored(), false},
    {"TurnedSixDegrees", with(&FrameDeviation::turnDegrees, 6.0), true},
    {"TurnedSixDegreesClockwise", with(&FrameDeviation::turnDegrees, -6.0), true},
    {"TurnedBeyondSixDegrees", with(&FrameDeviation::turnDegrees, 6.05), false},
    {"TurnedEightDegreesClockwise", with(&FrameDeviation::turnDegrees, -8.0), false},
    {"UpsideDown", with(&FrameDeviation::turnDegrees, 180.0), true},
    {"UpsideDownTurnedSixDegrees", with(&FrameDeviation::turnDegrees, -174.0), true},
    {"UpsideDownTurnedBeyondSixDegrees", with(&FrameDeviation::turnDegrees, 173.9), false},
    {"QuarterTurn", with(&FrameDeviation::turnDegrees, 90.0), false},
    {"ShearOfTwoDegrees", with(&FrameDeviation::shearDegrees, -2.0), true},
    {"ShearBeyondTwoDegrees", with(&FrameDeviation::shearDegrees, 2.05), false},
    {"AxisAShrunkToEightySixPercent", with(&FrameDeviation::scaleA, 0.86), true},
    {"AxisAShrunkToEightyFourPercent", with(&FrameDeviation::scaleA, 0.84), false},
    {"AxisBGrownByFourteenPercent", with(&FrameDeviation::scaleB, 1.14), true},
    {"AxisBGrownBySixteenPercent", with(&FrameDeviation::scaleB, 1.16), false},
    {"FourthMarkerHalfAMarkerAside", with(&FrameDeviation::fourthMarkerOffset, 24.0), true},
    {"FourthMarkerFurtherAside", with(&FrameDeviation::fourthMarkerOffset, 24.5), false},
    {"PrintAtThreeQuartersOfTheFields", with(&FrameDeviation::printedShare, 0.75), true},
    {"PrintAtFewerFields", with(&FrameDeviation::printedShare, 0.74), false},
};

class FrameBoundsTest : public testing::TestWithParam<BoundCase> {
  protected:
    // The fourth-marker cases, 24 and 24.5 pixels, are written for the measures set here.
    void SetUp() override { setMeasures(300); }
};

}  // namespace

TEST_P(FrameBoundsTest, PlausibleOnlyWithinEveryBound) {
    EXPECT_EQ(plausibleFrame(GetParam().deviation), GetParam().plausible);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// binds the name of each case.
INSTANTIATE_TEST_SUITE_P(Deviations, FrameBoundsTest, testing::ValuesIn(boundCases),
                         [](const testing::TestParamInfo<BoundCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace recognition
