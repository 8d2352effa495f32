// The sheets `sheetgen sheet --seed N` draws for N = 1 to 500 (scanner shift, turn, scale,
// specks, a line on some): each gives exactly the record of its marks.
#include <gtest/gtest.h>

#include <random>

#include "recognition/test_support/generated_sheets.h"
#include "testsupport/case_name.h"
#include "testsupport/seed_ranges.h"

namespace recognition {

namespace {

class DistortedSheetsTest : public GeneratedTemplateTest,
                            public testing::WithParamInterface<testsupport::SeedRange> {};

}  // namespace

TEST_P(DistortedSheetsTest, EverySeededSheetGivesTheRecordOfItsMarks) {
    for (unsigned seed = GetParam().first; seed <= GetParam().last; ++seed) {
        std::mt19937 rng(seed);
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        const sheetgen::Distortion distortion = sheetgen::Distortion::random(rng);
        EXPECT_EQ(recognise(sheetgen::drawSheet(content, distortion)),
                  sheetgen::expectedResult(content))
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, DistortedSheetsTest,
                         testing::ValuesIn(testsupport::seedRanges(1, 500, 4)),
                         testsupport::CaseName());

}  // namespace recognition
