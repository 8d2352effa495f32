// The sheets `sheetgen sheet --seed N` draws for N = 1 to 500 (scanner shift, turn, scale,
// specks, a line on some): each gives exactly the record of its marks.
#include <gtest/gtest.h>

#include <random>

#include "recognition/test_support/generated_sheets.h"

namespace {

class DistortedSheetsTest : public GeneratedTemplateTest {};

constexpr unsigned sheetCount = 500;

}  // namespace

TEST_F(DistortedSheetsTest, EverySeededSheetGivesTheRecordOfItsMarks) {
    for (unsigned seed = 1; seed <= sheetCount; ++seed) {
        std::mt19937 rng(seed);
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        const sheetgen::Distortion distortion = sheetgen::Distortion::random(rng);
        EXPECT_EQ(recognise(sheetgen::drawSheet(content, distortion)),
                  sheetgen::expectedResult(content))
            << "seed " << seed;
    }
}
