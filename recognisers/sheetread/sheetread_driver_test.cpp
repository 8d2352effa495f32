/*
 * Runs the walk in-process on drawn bitmaps and checks both the number it returns and the lines it
 * leaves in records.txt. The template is set up once for the suite; each case then enters its own
 * temporary directory, writes its state file and sheets there and calls sheetread with relative
 * names.
 */
#include "recognisers/sheetread/sheetread_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "recognition/test_img.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

using testsupport::readFile;
using testsupport::TemporaryDirectory;
using testsupport::writeFile;

// Sheets are only ever bitmaps here, so no converter is started.
const std::string noToolDir = "/nonexistent-tools";

// The sheets in `recorded` are those the walk must reach; a sheet in `sheets` alone lies beyond
// the limit.
struct WalkCase {
    const char* name;
    const char* state;
    std::vector<int> sheets;  // record numbers with a bitmap
    int numberLimit;
    int stoppedAt;
    std::vector<int> recorded;
};

void PrintTo(const WalkCase& walk, std::ostream* os) {
    *os << walk.name;
}

class SheetreadWalk : public ::testing::TestWithParam<WalkCase> {
  protected:
    // The template is written into the current directory and set up while that directory still
    // exists. The cases write no template of their own, so they depend on this step.
    static void SetUpTestSuite() {
        TemporaryDirectory setupDir{TemporaryDirectory::Enter::yes};
        sheetgen::writeBmp(sheetgen::drawTemplate(), "wzorzec.bmp");
        TestImg::setup(300);
    }
};

// The walk returns where it stopped: past the last number after a full walk,
// at a read sheet whose number reaches the limit, never at a missing one.
TEST_P(SheetreadWalk, StopsAtTheRightNumber) {
    const WalkCase& walk = GetParam();
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    writeFile("lastRecordNumber.txt", walk.state);
    std::string expectedRecords;
    for (const int number : walk.sheets) {
        // The number is the seed, so a sheet has the same content in each run.
        std::mt19937 rng(static_cast<unsigned>(number));
        const auto content = sheetgen::SheetContent::random(rng);
        // The three fixed zeros give the four-digit name for numbers 1 to 9 only.
        const std::string name = "skaner000" + std::to_string(number) + ".bmp";
        sheetgen::writeBmp(sheetgen::drawSheet(content, sheetgen::Distortion::none()), name);
        if (std::find(walk.recorded.begin(), walk.recorded.end(), number) != walk.recorded.end()) {
            expectedRecords += name + ";" + std::to_string(number) + ";" +
                               sheetgen::expectedResult(content) + "\n";
        }
    }
    ::testing::internal::CaptureStdout();
    const int stoppedAt = sheetread(250, walk.numberLimit, noToolDir);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(stoppedAt, walk.stoppedAt);
    EXPECT_EQ(readFile("records.txt"), expectedRecords);
}

// In limitNotCheckedForAMissingSheet sheet 1 is below limit 2, sheet 2 is missing and skips the
// check, and sheet 3 is read and stops the walk at 3. In allMissing the number runs one past the
// last, to 4. With state 0 the loop never starts and 1 comes back.
INSTANTIATE_TEST_SUITE_P(
    Walks, SheetreadWalk,
    ::testing::Values(WalkCase{"noNumber", "x", {}, 1000000, 1, {}},
                      WalkCase{"zero", "0\n", {}, 1000000, 1, {}},
                      WalkCase{"allMissing", "3\n", {}, 1000000, 4, {}},
                      WalkCase{"fullWalk", "3\n", {1, 2, 3}, 1000000, 4, {1, 2, 3}},
                      WalkCase{"limitReachedAtAReadSheet", "3\n", {1, 2, 3}, 2, 2, {1, 2}},
                      WalkCase{"limitNotCheckedForAMissingSheet", "3\n", {1, 3}, 2, 3, {1, 3}},
                      WalkCase{"limitBeyondTheLastNumber", "2\n", {1, 2}, 5, 3, {1, 2}}),
    testsupport::CaseName());

}  // namespace
