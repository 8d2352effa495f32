// Sheets fed turned or upside down: read as the straight sheet, or refused; never misread.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "imagecore/scan_exception.h"
#include "recognition/sheet_reading.h"
#include "recognition/test_support/generated_sheets.h"

namespace recognition {

namespace {

const std::string implausibleFrame = "Implausible marker frame: ";

struct Turn {
    double degrees;
    unsigned contentSeed;
};

void PrintTo(const Turn& t, std::ostream* os) {
    *os << t.degrees << " degrees, sheet " << t.contentSeed;
}

std::string turnName(const testing::TestParamInfo<Turn>& info) {
    const int tenths = static_cast<int>(std::lround(info.param.degrees * 10));
    std::string name = tenths < 0 ? "Clockwise" : "Anticlockwise";
    name += std::to_string(std::abs(tenths) / 10) + "_" + std::to_string(std::abs(tenths) % 10);
    return name + "DegreesSheet" + std::to_string(info.param.contentSeed);
}

std::vector<Turn> turns() {
    std::vector<double> degrees;
    for (int halves = -10; halves <= 10; ++halves)
        degrees.push_back(halves * 0.5);
    for (double d : {178.0, 180.0, 182.0})
        degrees.push_back(d);
    std::vector<Turn> table;
    for (double d : degrees)
        for (unsigned seed : {1u, 2u, 3u})
            table.push_back({d, seed});
    return table;
}

// Random answers and numbers. Upside down, the boxes of the second number's low bits come to
// lie in the lower marker band, where a filled one counts as a fifth marker: they stay empty.
sheetgen::SheetContent contentOf(unsigned seed) {
    std::mt19937 rng(seed);
    sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
    content.numbers[1] &= ~63;
    return content;
}

sheetgen::Distortion turnedBy(double degrees, unsigned speckSeed) {
    sheetgen::Distortion distortion;
    distortion.angleDegrees = degrees;
    distortion.specks = 200;
    distortion.speckSeed = speckSeed;
    return distortion;
}

class TurnedSheetTest : public GeneratedTemplateTest, public testing::WithParamInterface<Turn> {};

}  // namespace

TEST_P(TurnedSheetTest, GivesTheRecordOfTheStraightSheetOrTheFrameRefusal) {
    const Turn& turn = GetParam();
    const sheetgen::SheetContent content = contentOf(turn.contentSeed);
    const std::string straight =
        recognise(sheetgen::drawSheet(content, turnedBy(0, turn.contentSeed)));
    ASSERT_EQ(straight, sheetgen::expectedResult(content));
    testing::internal::CaptureStdout();
    try {
        EXPECT_EQ(recognise(sheetgen::drawSheet(content, turnedBy(turn.degrees, turn.contentSeed))),
                  straight);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    } catch (const ScanException& e) {
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::string(e.what()).rfind(implausibleFrame, 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedSheetTest, testing::ValuesIn(turns()), turnName);

namespace {

class TurnedSheetReadingTest : public GeneratedTemplateTest {};

}  // namespace

// Read through the corners of the paper: the lower-left marker of an upside-down sheet is the
// one at the upper right of the picture.
TEST_F(TurnedSheetReadingTest, UpsideDownSheetIsReadThroughThePapersCorners) {
    const sheetgen::SheetContent content = contentOf(4);
    const sheetgen::Distortion distortion = turnedBy(180, 4);
    const SheetReading reading = scanned(sheetgen::drawSheet(content, distortion)).readSheet();
    ASSERT_FALSE(reading.refused()) << reading.survey.refusal->text;
    expectCornersOfThePaper(reading, distortion);
    EXPECT_EQ(reading.resultText(250), sheetgen::expectedResult(content));
}

// Shrunk so that all four markers stay on the picture, a sheet turned 8 degrees either way
// has a frame beyond the bounds; it is refused and its turn is named.
TEST_F(TurnedSheetReadingTest, TurnBeyondTheBoundsIsRefusedNotMisread) {
    for (double degrees : {8.0, -8.0}) {
        sheetgen::Distortion distortion = turnedBy(degrees, 5);
        distortion.scale = 0.925;
        const TestImg sheet = scanned(sheetgen::drawSheet(contentOf(5), distortion));
        const SheetReading reading = sheet.readSheet();
        ASSERT_EQ(reading.survey.markers.size(), 4u) << degrees;
        ASSERT_TRUE(reading.refused()) << degrees;
        const Refusal& refusal = *reading.survey.refusal;
        EXPECT_EQ(refusal.kind, RefusalKind::implausibleFrame);
        ASSERT_TRUE(refusal.frame.has_value());
        // Clockwise the markers in reading order come mirrored, a half turn away.
        EXPECT_NEAR(std::abs(refusal.frame->turnDegrees), degrees > 0 ? 8 : 172, 0.2);
        EXPECT_EQ(refusal.frame->mirrored, degrees < 0);
        testing::internal::CaptureStdout();
        try {
            sheet.extractFields(250);
            ADD_FAILURE() << degrees << " degrees: the sheet was recognised";
        } catch (const ScanException& e) {
            EXPECT_EQ(e.what(), refusal.text);
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(), refusal.text + "\n");
    }
    EXPECT_EQ(log(), "");
}

}  // namespace recognition
