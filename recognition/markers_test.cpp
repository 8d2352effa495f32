#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "log_stream.h"
#include "scan_exception.h"
#include "test_support.h"

namespace {

constexpr int sheetWidth = 2480; // rows of 2496 bits
constexpr int sheetHeight = 3508;

// Lower-left corners of the four markers, in the order they sort into.
const Pixels cornerMarkers = {{100, 100}, {2300, 110}, {90, 3300}, {2310, 3310}};

void square(TestImg& sheet, std::pair<int, int> corner, int side) { fillRect(sheet, corner.first, corner.second, side, side); }

struct MarkerCase {
    const char* name;
    int fourthSide;                     // side of the square drawn at the fourth marker's place
    std::function<void(TestImg&)> draw; // further ink
    std::string failure;                // the ScanException text; empty when the call succeeds
    std::string standardOutput;
    std::string log;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

std::string blotReport(const std::string& box, const std::string& tail)
{
    return "  Big component found: 10000.\n  xSize is 99 ySize is 99.\n  Enclosing box is " + box +
           ".\n  Limit is: 4608.\n  Weight is: 1.0203.\n  Thinnes is: 1.\n" + tail;
}

const std::string lineReport = "  Big component found: 5000.\n  xSize is 999 ySize is 4.\n"
                               "  Enclosing box is [700,1699]x[1500,1504].\n  Limit is: 4608.\n"
                               "  Weight is: 1.25125.\n  Thinnes is: 249.75.\n"
                               "  Line suspected. Processing with fingers crossed. 2";

const auto nothing = [](TestImg&) {};

const MarkerCase markerCases[] = {
    {"FourMarkers", 48, nothing, "", "", ""},
    {"SquareBetweenTheBandsIsIgnored", 48, [](TestImg& s) { square(s, {1000, 1500}, 48); }, "", "", ""},
    {"SquareOf42IsAMarker", 42, nothing, "", "", ""},
    {"SquareOf41IsTooSmall", 41, nothing, "Incorrect number of markers: required 4 markers, found 3",
     "Incorrect number of markers: required 4 markers, found 3\n", ""},
    {"SquareOf59IsTooLarge", 59, nothing, "Incorrect number of markers: required 4 markers, found 3",
     "Incorrect number of markers: required 4 markers, found 3\n", ""},
    {"FiveMarkers", 48, [](TestImg& s) { square(s, {1200, 3300}, 48); },
     "Incorrect number of markers: required 4 markers, found 5",
     "Incorrect number of markers: required 4 markers, found 5\n", ""},
    {"BlotRefusesTheSheet", 48, [](TestImg& s) { fillRect(s, 1190, 1700, 100, 100); },
     blotReport("[1190,1289]x[1700,1799]", "  Wrong image. Skipping scan nr 2"),
     blotReport("[1190,1289]x[1700,1799]", "  Wrong image. Skipping scan nr 2\n"),
     blotReport("[1190,1289]x[1700,1799]", "  Wrong image. Skipping scan nr 2\n")},
    {"LineIsLoggedAndTolerated", 48, [](TestImg& s) { fillRect(s, 700, 1500, 1000, 5); }, "", "",
     lineReport + "\n"},
    {"LineOfHalfTheRowPassesSilently", 48, [](TestImg& s) { fillRect(s, 600, 1500, 1249, 5); }, "", "", ""},
    {"SparseComponentPassesSilently", 48,
     [](TestImg& s) {
         fillRect(s, 700, 1000, 1001, 3);
         fillRect(s, 700, 1498, 1001, 3);
         fillRect(s, 700, 1000, 3, 501);
         fillRect(s, 1698, 1000, 3, 501);
     },
     "", "", ""},
};

class ExtractMarkersTest : public testing::TestWithParam<MarkerCase> {
protected:
    void SetUp() override
    {
        setMeasures(300);
        out.open(logFile.file("log.txt"));
    }
    void TearDown() override
    {
        if (out.is_open())
            out.close();
    }
    std::string log()
    {
        out.close();
        return readFile(logFile.file("log.txt"));
    }

    TempDir logFile;
};

} // namespace

TEST_P(ExtractMarkersTest, AcceptsFourMarkersOrRefusesTheSheet)
{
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
    try {
        sheet.extractMarkers(markerImage, markers);
    } catch (const ScanException& e) {
        failure = e.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().standardOutput);
    EXPECT_EQ(failure, GetParam().failure);
    EXPECT_EQ(log(), GetParam().log);
    EXPECT_EQ(pixelsOf(sheet), pixelsOf(before)) << "the sheet is not changed";
    if (!failure.empty())
        return;

    ASSERT_EQ(markers.size(), 4u);
    TestImg expectedMarkers = emptyImage(sheetWidth, sheetHeight);
    for (int i = 0; i < 4; ++i) {
        const int side = i == 3 ? GetParam().fourthSide : 48;
        square(expectedMarkers, cornerMarkers[i], side);
        EXPECT_DOUBLE_EQ(markers[i].x, cornerMarkers[i].first + (side - 1) / 2.0) << "marker " << i;
        EXPECT_DOUBLE_EQ(markers[i].y, cornerMarkers[i].second + (side - 1) / 2.0) << "marker " << i;
    }
    EXPECT_EQ(pixelsOf(markerImage), pixelsOf(expectedMarkers));
}

INSTANTIATE_TEST_SUITE_P(Sheets, ExtractMarkersTest, testing::ValuesIn(markerCases),
                         [](const testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST(ExtractMarkersOrderTest, LowerMarkersMoreThan40ApartSortByRow)
{
    setMeasures(300);
    TestImg sheet = emptyImage(sheetWidth, sheetHeight);
    square(sheet, {100, 160}, 48);
    square(sheet, {2300, 100}, 48);
    square(sheet, {90, 3300}, 48);
    square(sheet, {2310, 3310}, 48);
    Space2d::Set markerImage(sheet);
    std::vector<Pair> markers;
    sheet.extractMarkers(markerImage, markers);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_DOUBLE_EQ(markers[0].x, 2323.5) << "the lower one of the two comes first";
    EXPECT_DOUBLE_EQ(markers[1].x, 123.5);
}
