// Whole distorted generated sheets read with the run-based survey and word-wise field decision,
// against the pixel-by-pixel survey and decision: same components and statistics, same verdict
// for every field, same record text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "recognition/component_survey.h"
#include "recognition/pointwise_survey.h"
#include "recognition/recognition_result.h"
#include "recognition/sheet_reading.h"
#include "recognition/test_support/pointwise_field.h"
#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"
#include "testsupport/seed_ranges.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/raster_set.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace recognition {

namespace {

// The parameter is a range of sheet numbers with both ends included, so one test reads several
// sheets against a template set up once for the suite.
class SheetDifferentialTest : public testing::TestWithParam<testsupport::SeedRange> {
  protected:
    static void SetUpTestSuite() {
        const testsupport::TemporaryDirectory dir(testsupport::TemporaryDirectory::Enter::yes);
        sheetgen::writeBmp(sheetgen::drawTemplate(), "wzorzec.bmp");
        // The fields are static and outlive a suite, so entries left by another one are dropped
        // before setup.
        TestImg::fields.clear();
        TestImg::setup(300);
    }
};

// Every component of the sheet, compared with the pixel-by-pixel survey's.
void expectSameSurvey(const Space2d::Set& sheet) {
    // Both surveys advance in step, so the order of the components has to agree as well as their
    // statistics.
    ComponentSurvey runs(sheet);
    PointwiseSurvey pixels(sheet);
    int index = 0;
    while (pixels.next()) {
        ASSERT_TRUE(runs.next()) << "component " << index << " is missing";
        const ComponentStats& a = runs.stats();
        const ComponentStats& b = pixels.stats();
        ASSERT_TRUE(a.n == b.n && a.minX == b.minX && a.maxX == b.maxX && a.minY == b.minY &&
                    a.maxY == b.maxY && a.sumX == b.sumX && a.sumY == b.sumY)
            << "component " << index;
        ++index;
    }
    // The loop ends with the pixel-by-pixel survey; a surplus component of the run-based one shows
    // only here.
    EXPECT_FALSE(runs.next());
}

}  // namespace

TEST_P(SheetDifferentialTest, DistortedSheetsGiveThePixelByPixelComponentsVerdictsAndRecords) {
    for (unsigned n = GetParam().first; n <= GetParam().last; ++n) {
        // Each sheet has its own seed, sheet 5 for example 1419, so it comes out the same
        // whichever range it falls in. Content and distortion draw from one generator, so their
        // order matters too.
        std::mt19937 rng(1414 + n);
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        sheetgen::Distortion distortion = sheetgen::Distortion::random(rng);
        // Overrides the random choice, so that sheets 1, 5, 9 and so on have the line and the
        // others do not.
        distortion.line = n % 4 == 1;
        TestImg sheet;
        // The cast selects the assignment of the Set base, since the drawing gives only pixels.
        static_cast<Space2d::Set&>(sheet) =
            sheetgen::toSet(sheetgen::drawSheet(content, distortion));
        SCOPED_TRACE(testing::Message() << "sheet " << n);
        expectSameSurvey(sheet);

        const SheetReading reading = sheet.readSheet();
        ASSERT_FALSE(reading.refused());
        // Entries without a verdict keep 0 and go into the reference record as such.
        std::vector<int> reference(reading.fields.size(), 0);
        for (std::size_t i = 0; i < reading.fields.size(); ++i) {
            const FieldReading& f = reading.fields[i];
            if (!f.verdict)
                continue;
            // Decided at the place the reading found, so this compares the decision and not the
            // search for the field.
            reference[i] = pointwise::fieldVerdict(sheet, static_cast<int>(i), f.x, f.y);
            EXPECT_EQ(*f.verdict, reference[i]) << "entry " << i;
        }
        const std::string text = reading.resultText(answerPositions);
        EXPECT_EQ(text, recognitionResult(reference, answerPositions));
        // Comparing with the drawn content catches mistakes that both ways of reading share.
        EXPECT_EQ(text, sheetgen::expectedResult(content));
        // A failed ASSERT in expectSameSurvey leaves only that function; this stops the test after
        // the first sheet that differs.
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetDifferentialTest,
                         testing::ValuesIn(testsupport::seedRanges(0, 199, 8)),
                         testsupport::CaseName());

}  // namespace recognition
