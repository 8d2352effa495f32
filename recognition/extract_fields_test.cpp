/*
 * Draws sheets with four square markers and checks the text that extractFields makes of them, the
 * refusals, and which entries get thickened strokes. The field table, the template markers and the
 * measures are static members or settings shared by all tests, so the first fixture fills the
 * table before each test and clears it afterwards. The parameterised test calls extractField
 * directly and therefore needs the measures but no table or markers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagecore/scan_exception.h"
#include "recognition/mark_decision.h"
#include "recognition/test_support/test_support.h"

namespace recognition {

namespace {

using imagecore::Pixels;

// Lower corners of the 48 pixel squares, in the order lower left, lower right, upper left, upper
// right. A square from 300 covers 300 to 347, so its centre is 323.5.
const Pixels markerCorners{{300, 100}, {2400, 100}, {300, 3300}, {2400, 3300}};

// A sheet whose markers span the frame o = (323.5, 123.5), a = (2100, 0), b = (0, 3200).
TestImg sheetWithMarkers() {
    TestImg sheet = emptyImage(2480, 3508);
    for (auto [x, y] : markerCorners)
        fillRect(sheet, x, y, 48, 48);
    return sheet;
}

// The answer text with the answers of the given indices 1, all others 0.
std::string answersWithOnes(std::vector<int> ones) {
    std::string text;
    for (int i = 0; i < 250; ++i) {
        text += std::find(ones.begin(), ones.end(), i) != ones.end() ? "1" : "0";
        // A colon closes each group of five and a hyphen separates the answers within it, with
        // nothing after the last: ones at 1 and 2 give 0-1-1-0-0:0- and so on.
        if (i < 249)
            text += (i + 1) % 5 == 0 ? ":" : "-";
    }
    return text;
}

class ExtractFieldsTest : public testing::Test {
  protected:
    void SetUp() override {
        setMeasures(300);
        // An entry of (0, 0) is skipped, so a test has only the fields it sets itself.
        TestImg::fields.assign(279, Pair{0, 0});
        // The template's markers where the sheet's are.
        for (std::size_t m = 0; m < markerCorners.size(); ++m)
            TestImg::templateMarkers[m] =
                Pair{markerCorners[m].first + 23.5, markerCorners[m].second + 23.5};
    }
    // readSheet throws on a table that is too short, so a test that forgets to fill it fails
    // instead of using this one's entries.
    void TearDown() override { TestImg::fields.clear(); }
};

}  // namespace

// Answers start at entry 22, so the marks at entries 23 and 24 appear as answers 1 and 2, while
// the empty entry 26 leaves answer 4 at 0.
TEST_F(ExtractFieldsTest, MapsEveryEntryThroughTheSheetFrame) {
    TestImg sheet = sheetWithMarkers();
    const auto mark = [&](int x, int y) { fillDiamond(sheet, x, y, 20, -1); };
    TestImg::fields[0] = Pair{0.25, 0.5};  // (848.5, 1723.5) -> (849, 1724)
    mark(849, 1724);
    TestImg::fields[23] = Pair{-0.125, 0.25};  // (61, 923.5) -> (61, 924)
    mark(61, 924);
    TestImg::fields[24] =
        Pair{-0.140625, 0.375};  // (28.19, 1323.5) -> (28, 1324): the cut-out crosses the edge
    mark(28, 1324);
    TestImg::fields[277] =
        Pair{0.625, 1.046875};  // (1636, 3473.5) -> (1636, 3474): crosses the top edge
    mark(1636, 3474);
    TestImg::fields[26] = Pair{0.125, 0.125};  // no ink there
    // Entry 22 stays (0, 0): cut out, it would show the lower-left marker.
    EXPECT_EQ(sheet.extractFields(250), "1;0;0;4;" + answersWithOnes({1, 2}));
}

TEST_F(ExtractFieldsTest, AnswerCountLimitsTheReportedAnswers) {
    TestImg sheet = sheetWithMarkers();
    fillDiamond(sheet, 849, 1724, 20, -1);
    TestImg::fields[22] = Pair{0.25, 0.5};
    // Both entries point at the same mark and would both read as marked; with a count of 1 only
    // answer 0 may show it. The text keeps its full 250 answers.
    TestImg::fields[23] = Pair{0.25, 0.5};
    EXPECT_EQ(sheet.extractFields(1), "0;0;0;0;" + answersWithOnes({0}));
}

TEST_F(ExtractFieldsTest, SheetWithoutMarkersIsRefused) {
    const TestImg sheet = emptyImage(2480, 3508);
    testing::internal::CaptureStdout();
    EXPECT_THROW(sheet.extractFields(250), ScanException);
    // Comparing the whole output also checks that the message appears just once, however often the
    // sheet was surveyed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Incorrect number of markers: required 4 markers, found 0\n");
}

TEST(ExtractFieldsWithoutSetupTest, IsRefused) {
    // This test has no fixture, so it empties the static table itself.
    TestImg::fields.clear();
    const TestImg sheet = emptyImage(100, 100);
    EXPECT_THROW(sheet.extractFields(250), std::logic_error);
}

namespace {

// One table index and whether extractField should thicken strokes there.
struct PreTreatmentCase {
    int index;
    bool thickened;
};

void PrintTo(const PreTreatmentCase& c, std::ostream* os) {
    *os << "entry " << c.index;
}

class PreTreatmentTest : public testing::TestWithParam<PreTreatmentCase> {};

}  // namespace

// A thin clean outline reads 0 as it is; thickened it carries more ink than an empty outline.
TEST_P(PreTreatmentTest, ThickensOnlyTheStrokesOfTheNumberEntries) {
    setMeasures(300);
    TestImg sheet = emptyImage(300, 300);
    fillDiamond(sheet, 150, 150, 42, 39);
    TestImg raw = emptyField();
    // The cut-out around (150, 150) starts at 150 - 48 = 102, which puts the centre at (48, 48);
    // both outlines must lie alike for the verdicts to be comparable.
    fillDiamond(raw, 48, 48, 42, 39);
    TestImg thickened(raw);
    // Repeats the steps of extractField and has to change together with them.
    thickened.clearMargins(2).dilateX8(2).erodeSX8(1);
    thickened += raw;
    const int rawVerdict = markVerdict(raw);
    const int thickenedVerdict = markVerdict(thickened);
    // The outline must give different verdicts with and without thickening, or the comparison
    // below could not tell which was used.
    ASSERT_EQ(rawVerdict, 0);
    ASSERT_NE(thickenedVerdict, 0);
    EXPECT_EQ(sheet.extractField(GetParam().index, 150, 150),
              GetParam().thickened ? thickenedVerdict : rawVerdict);
}

// 8 and 9 as well as 271 and 272 lie on either side of the two limits.
INSTANTIATE_TEST_SUITE_P(Entries, PreTreatmentTest,
                         testing::Values(PreTreatmentCase{0, true}, PreTreatmentCase{8, true},
                                         PreTreatmentCase{9, false}, PreTreatmentCase{17, false},
                                         PreTreatmentCase{22, false}, PreTreatmentCase{271, false},
                                         PreTreatmentCase{272, true}, PreTreatmentCase{277, true}),
                         [](const testing::TestParamInfo<PreTreatmentCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which holds as no index occurs twice.
                             return "Entry" + std::to_string(info.param.index);
                         });

}  // namespace recognition
