/*
 * Checks marker extraction on drawn sheets, mostly with ink that lies just on either side of a
 * limit. Each table entry gives the size of the fourth marker, some further ink, and the expected
 * exception text, standard output and log. The fixture sets the measures and opens the log before
 * the sheet is drawn; the test body then extracts once and compares all three texts, the markers
 * and the marker image. A separate test covers the order of two lower markers at clearly different
 * heights.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "imagecore/scan_exception.h"
#include "recognition/log_stream.h"
#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"

namespace recognition {

namespace {

using imagecore::Pixels, imagecore::pixelsOf;

// Half a row is taken from the padded 2496 bits, so the limit for a blot's xExt is 1248, not 1240.
constexpr int sheetWidth = 2480;  // rows of 2496 bits
constexpr int sheetHeight = 3508;

// Lower-left corners of the four markers, in the order they sort into.
const Pixels cornerMarkers = {{100, 100}, {2300, 110}, {90, 3300}, {2310, 3310}};

// Covers corner to corner + side - 1 in both directions, so its extents are side - 1.
void square(TestImg& sheet, std::pair<int, int> corner, int side) {
    fillRect(sheet, corner.first, corner.second, side, side);
}

// The three texts differ by outcome: a wrong marker count appears on standard output but not in
// the log, a wrong image in both, and a tolerated line in the log alone.
struct MarkerCase {
    const char* name;
    int fourthSide;                      // side of the square drawn at the fourth marker's place
    std::function<void(TestImg&)> draw;  // further ink
    std::string failure;                 // the ScanException text; empty when the call succeeds
    std::string standardOutput;
    std::string log;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the raw bytes
// of the struct.
void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.name;
}

// The report on a big component, its numbers as they are written.
std::string bigComponent(const char* n, const char* xExt, const char* yExt, const char* box,
                         const char* weight, const char* thinness) {
    // The limit 4608 is 2 * 48 * 48. The box includes both ends, so [1190,1289] is 100 pixels wide
    // with an xSize of 99.
    return std::string("  Big component found: ") + n + ".\n  xSize is " + xExt + " ySize is " +
           yExt + ".\n  Enclosing box is " + box + ".\n  Limit is: 4608.\n  Weight is: " + weight +
           ".\n  Thinnes is: " + thinness + ".\n";
}

// The two lower markers come before any mark further up in the survey.
const std::string wrongImage = "  Wrong image. Skipping scan nr 2";
const std::string lineSuspected = "  Line suspected. Processing with fingers crossed. 2";

// These strings are initialised in the order they are defined, so this one must stay below
// wrongImage and above markerCases.
const std::string blotReport =
    bigComponent("10000", "99", "99", "[1190,1289]x[1700,1799]", "1.0203", "1") + wrongImage;

// Stands in for an empty std::function, which would throw when the test calls it.
const auto nothing = [](TestImg&) {};

// A case whose ink refuses the sheet with the report, on standard output and in the log.
MarkerCase refused(const char* name, std::function<void(TestImg&)> draw,
                   const std::string& report) {
    // The exception text lacks the final newline that standard output and the log have.
    return {name, 48, std::move(draw), report, report + "\n", report + "\n"};
}

// A case whose ink is logged as a line; the markers are still found.
MarkerCase lineLogged(const char* name, std::function<void(TestImg&)> draw,
                      const std::string& report) {
    return {name, 48, std::move(draw), "", "", report + "\n"};
}

// A component with extents 100 x 200 and `pixels` pixels (6000 to 6002): weight pixels / 20000.
void sparseBlock(TestImg& s, int pixels) {
    // The block has 101 * 57 = 5757 pixels and the column 144, together 5901. The last row adds
    // the rest beside the column: 99 pixels for 6000, whose weight is exactly 0.3, and 100 for
    // 6001.
    fillRect(s, 700, 1500, 101, 57);
    fillRect(s, 700, 1557, 1, 144);
    fillRect(s, 701, 1557, pixels - 5901, 1);
}

const MarkerCase markerCases[] = {
    {"FourMarkers", 48, nothing, "", "", ""},
    {"SquareBetweenTheBandsIsIgnored", 48,
     [](TestImg& s) {
         // Fits a marker in size, but its centroid row 1523.5 lies in neither band; its 2304
         // pixels are also too few for a blot.
         square(s, {1000, 1500}, 48);
     },
     "", "", ""},
    {"SquareOf42IsAMarker", 42, nothing, "", "", ""},
    {"SquareOf41IsTooSmall", 41, nothing,
     "Incorrect number of markers: required 4 markers, found 3",
     "Incorrect number of markers: required 4 markers, found 3\n", ""},
    {"SquareOf59IsTooLarge", 59, nothing,
     "Incorrect number of markers: required 4 markers, found 3",
     "Incorrect number of markers: required 4 markers, found 3\n", ""},
    {"FiveMarkers", 48,
     [](TestImg& s) {
         square(s, {1200, 3300}, 48);
     },
     "Incorrect number of markers: required 4 markers, found 5",
     "Incorrect number of markers: required 4 markers, found 5\n", ""},
    refused(
        "BlotRefusesTheSheet", [](TestImg& s) { fillRect(s, 1190, 1700, 100, 100); }, blotReport),
    lineLogged(
        "LineIsLoggedAndTolerated", [](TestImg& s) { fillRect(s, 700, 1500, 1000, 5); },
        bigComponent("5000", "999", "4", "[700,1699]x[1500,1504]", "1.25125", "249.75") +
            lineSuspected),
    lineLogged(
        "LineJustShorterThanHalfTheRowIsLogged",
        [](TestImg& s) { fillRect(s, 600, 1500, 1248, 5); },
        bigComponent("6240", "1247", "4", "[600,1847]x[1500,1504]", "1.251", "311.75") +
            lineSuspected),
    {"LineOfHalfTheRowPassesSilently", 48, [](TestImg& s) { fillRect(s, 600, 1500, 1249, 5); }, "",
     "", ""},
    lineLogged(
        "BarJustLowerThanHalfTheRowsIsLogged", [](TestImg& s) { fillRect(s, 1200, 800, 5, 1754); },
        bigComponent("8770", "4", "1753", "[1200,1204]x[800,2553]", "1.25071", "0.0022818") +
            lineSuspected),
    {"BarOfHalfTheRowsPassesSilently", 48, [](TestImg& s) { fillRect(s, 1200, 800, 5, 1755); }, "",
     "", ""},
    refused(
        "ThinnessOf50IsAWrongImage", [](TestImg& s) { fillRect(s, 700, 1500, 1001, 21); },
        bigComponent("21021", "1000", "20", "[700,1700]x[1500,1520]", "1.05105", "50") +
            wrongImage),
    refused(
        "ThinnessOfTwoHundredthsIsAWrongImage",
        [](TestImg& s) { fillRect(s, 1200, 1000, 21, 1001); },
        bigComponent("21021", "20", "1000", "[1200,1220]x[1000,2000]", "1.05105", "0.02") +
            wrongImage),
    {"WeightOfThreeTenthsPassesSilently", 48, [](TestImg& s) { sparseBlock(s, 6000); }, "", "", ""},
    refused(
        "WeightAboveThreeTenthsIsAWrongImage", [](TestImg& s) { sparseBlock(s, 6001); },
        bigComponent("6001", "100", "200", "[700,800]x[1500,1700]", "0.30005", "0.5") + wrongImage),
    {"SparseComponentPassesSilently", 48,
     [](TestImg& s) {
         // A frame of 8976 pixels with extents 1000 and 500: big enough to be examined, but its
         // weight of about 0.018 is far below 0.3.
         fillRect(s, 700, 1000, 1001, 3);
         fillRect(s, 700, 1498, 1001, 3);
         fillRect(s, 700, 1000, 3, 501);
         fillRect(s, 1698, 1000, 3, 501);
     },
     "", "", ""},
};

class ExtractMarkersTest : public testing::TestWithParam<MarkerCase> {
  protected:
    void SetUp() override {
        // The marker limits derive from these measures, so they must be set before the extraction.
        setMeasures(300);
        out.open(logFile.file("log.txt"));
    }
    void TearDown() override {
        if (out.is_open())
            out.close();
    }
    std::string log() {
        // Closing flushes what was written, so the file can be read back; anything logged after
        // this call would be lost.
        out.close();
        return testsupport::readFile(logFile.file("log.txt"));
    }

    // Destroyed with the fixture, after TearDown has closed the stream that writes into it.
    testsupport::TemporaryDirectory logFile;
};

}  // namespace

TEST_P(ExtractMarkersTest, AcceptsFourMarkersOrRefusesTheSheet) {
    TestImg sheet = emptyImage(sheetWidth, sheetHeight);
    for (int i = 0; i < 3; ++i)
        square(sheet, cornerMarkers[i], 48);
    square(sheet, cornerMarkers[3], GetParam().fourthSide);
    GetParam().draw(sheet);
    const TestImg before(sheet);

    Space2d::Set markerImage(sheet);
    std::vector<Pair> markers;
    testing::internal::CaptureStdout();
    std::string failure;
    // Only a ScanException counts as a refusal; one of another type fails the test.
    try {
        extractMarkers(sheet, markerImage, markers);
    } catch (const ScanException& e) {
        failure = e.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().standardOutput);
    EXPECT_EQ(failure, GetParam().failure);
    EXPECT_EQ(log(), GetParam().log);
    EXPECT_EQ(pixelsOf(sheet), pixelsOf(before)) << "the sheet is not changed";
    if (!failure.empty()) {
        // What was accepted before the refusal stays; every failure text ends with that count.
        EXPECT_EQ(failure.substr(failure.rfind(' ') + 1), std::to_string(markers.size()));
        // Holds because an accepted marker in a refused case has side 48; the squares of 41 and 59
        // are the ones turned down.
        EXPECT_EQ(markerImage.cardinality(), static_cast<int>(markers.size()) * 48 * 48);
        return;
    }

    // Stops here on a wrong count, since the loop below indexes four markers.
    ASSERT_EQ(markers.size(), 4u);
    TestImg expectedMarkers = emptyImage(sheetWidth, sheetHeight);
    for (int i = 0; i < 4; ++i) {
        const int side = i == 3 ? GetParam().fourthSide : 48;
        square(expectedMarkers, cornerMarkers[i], side);
        // The centroid of a square from 100 with side 48 is 100 + 47 / 2.0 = 123.5.
        EXPECT_DOUBLE_EQ(markers[i].x, cornerMarkers[i].first + (side - 1) / 2.0) << "marker " << i;
        EXPECT_DOUBLE_EQ(markers[i].y, cornerMarkers[i].second + (side - 1) / 2.0)
            << "marker " << i;
    }
    EXPECT_EQ(pixelsOf(markerImage), pixelsOf(expectedMarkers));
}

INSTANTIATE_TEST_SUITE_P(Sheets, ExtractMarkersTest, testing::ValuesIn(markerCases),
                         testsupport::CaseName());

// The lower two start at rows 160 and 100, 60 apart, so the right one must come first although its
// x is larger.
TEST(ExtractMarkersOrderTest, LowerMarkersMoreThan40ApartSortByRow) {
    setMeasures(300);
    TestImg sheet = emptyImage(sheetWidth, sheetHeight);
    square(sheet, {100, 160}, 48);
    square(sheet, {2300, 100}, 48);
    square(sheet, {90, 3300}, 48);
    square(sheet, {2310, 3310}, 48);
    Space2d::Set markerImage(sheet);
    std::vector<Pair> markers;
    extractMarkers(sheet, markerImage, markers);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_DOUBLE_EQ(markers[0].x, 2323.5) << "the lower one of the two comes first";
    EXPECT_DOUBLE_EQ(markers[1].x, 123.5);
}

}  // namespace recognition
