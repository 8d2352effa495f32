// Sheets fed upside down whose marks land in a marker band: read turned back, or refused with
// the text they were refused with before.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <random>
#include <string>

#include "imagecore/scan_exception.h"
#include "recognition/half_turn.h"
#include "recognition/sheet_reading.h"
#include "recognition/test_support/generated_sheets.h"
#include "tools/sheetgen/test_support/raster_pixel.h"

namespace recognition {

namespace {

struct UpsideDown {
    const char* name;
    double degrees;
};

void PrintTo(const UpsideDown& u, std::ostream* os) {
    *os << u.name;
}

constexpr int sheetsPerTurn = 100;

class UpsideDownSheetTest : public GeneratedTemplateTest,
                            public testing::WithParamInterface<UpsideDown> {};

// Scanner distortion (shift, scale, specks, a line now and then) on a sheet turned about
// 180 degrees; content entirely random, the second number's low bits included.
TEST_P(UpsideDownSheetTest, EverySheetGivesTheRecordOfItsMarks) {
    std::mt19937 rng(7000 + static_cast<unsigned>(GetParam().degrees * 10));
    int refusedAsGiven = 0;
    for (int sheet = 0; sheet < sheetsPerTurn; ++sheet) {
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        sheetgen::Distortion distortion = sheetgen::Distortion::random(rng);
        distortion.angleDegrees = GetParam().degrees;
        const TestImg picture = scanned(sheetgen::drawSheet(content, distortion));
        if (picture.surveyMarkers().refusal)
            ++refusedAsGiven;
        testing::internal::CaptureStdout();
        try {
            EXPECT_EQ(picture.extractFields(250), sheetgen::expectedResult(content))
                << "sheet " << sheet;
        } catch (const ScanException& e) {
            ADD_FAILURE() << "sheet " << sheet << " refused: " << e.what();
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "sheet " << sheet;
    }
    // Most of them have filled boxes in the lower marker band as they are given.
    EXPECT_GT(refusedAsGiven, sheetsPerTurn / 2);
}

INSTANTIATE_TEST_SUITE_P(Turns, UpsideDownSheetTest,
                         testing::Values(UpsideDown{"HalfTurn", 180.0},
                                         UpsideDown{"HalfTurnLessThreeDegrees", 177.0},
                                         UpsideDown{"HalfTurnAndThreeDegrees", 183.0}),
                         [](const testing::TestParamInfo<UpsideDown>& info) {
                             return std::string(info.param.name);
                         });

class HalfTurnTest : public GeneratedTemplateTest {};

TEST_F(HalfTurnTest, TurnsEveryPixelAboutThePictureCentre) {
    sheetgen::BitRaster raster(70, 3);  // rows of 96 bits: the last 26 are padding
    raster.set(0, 0);
    raster.set(33, 1);
    for (int x = 60; x < 70; ++x)
        raster.set(x, 2);
    const TestImg picture = scanned(raster);
    const TestImg turned = halfTurned(picture);
    const Space2d& grid = turned.space();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 96; ++x) {
            const bool expected = x < 70 && testsupport::isBlack(raster, 69 - x, 2 - y);
            EXPECT_EQ(turned.contains(grid.pointAt(x, y)), expected) << x << "," << y;
        }
}

// Upright, a square of marker size low on the paper makes a fifth marker. Turned, it no longer
// counts, but the turned picture is the sheet upside down: it shows no print where its fields
// would be, and the refusal of the picture as given stands.
TEST_F(HalfTurnTest, TurnedReadingWithoutPrintLeavesTheRefusalAsItWas) {
    sheetgen::BitRaster raster = sheetgen::drawSheet({}, sheetgen::Distortion::none());
    for (int y = 600; y < 648; ++y)
        for (int x = 1200; x < 1248; ++x)
            raster.set(x, y);
    const TestImg picture = scanned(raster);
    const std::string refusal = "Incorrect number of markers: required 4 markers, found 5";
    ASSERT_EQ(halfTurned(picture).surveyMarkers().markers.size(), 4u);
    testing::internal::CaptureStdout();
    try {
        picture.extractFields(250);
        ADD_FAILURE() << "the sheet was recognised";
    } catch (const ScanException& e) {
        EXPECT_EQ(e.what(), refusal);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), refusal + "\n");
    EXPECT_EQ(log(), "");
}

TEST_F(HalfTurnTest, SheetWithAMissingMarkerKeepsItsRefusalBothWaysUp) {
    for (double degrees : {0.0, 180.0}) {
        sheetgen::Distortion distortion;
        distortion.angleDegrees = degrees;
        const SheetReading reading =
            scanned(sheetgen::drawSheet({}, distortion, sheetgen::Defect::MissingMarker))
                .readSheet();
        ASSERT_TRUE(reading.refused()) << degrees;
        EXPECT_EQ(reading.survey.refusal->text,
                  "Incorrect number of markers: required 4 markers, found 3")
            << degrees;
    }
}

// The places of the reading are on the picture as given: the paper's lower-left marker of a
// sheet read turned back is at the upper right of the picture.
TEST_F(HalfTurnTest, SheetReadTurnedBackHasItsPlacesOnThePictureAsGiven) {
    sheetgen::SheetContent content;
    content.numbers = {0, 7, 0, 0};  // boxes that come to lie in the lower marker band
    sheetgen::Distortion distortion;
    distortion.angleDegrees = 180;
    const TestImg picture = scanned(sheetgen::drawSheet(content, distortion));
    ASSERT_TRUE(picture.surveyMarkers().refusal.has_value());
    const SheetReading reading = picture.readSheet();
    ASSERT_FALSE(reading.refused()) << reading.survey.refusal->text;
    expectCornersOfThePaper(reading, distortion);
    const sheetgen::Placement placement(distortion);
    const FieldReading& firstAnswer = reading.fields[22];
    ASSERT_TRUE(firstAnswer.verdict.has_value());
    const sheetgen::Point corner = placement.toScan(sheetgen::markerCentres()[0]);
    EXPECT_GT(firstAnswer.y, corner.y - 3000);
    EXPECT_LT(firstAnswer.y, corner.y);
    EXPECT_EQ(reading.resultText(250), sheetgen::expectedResult(content));
}

}  // namespace

}  // namespace recognition
