/*
 * Checks the search for a free record number against small sets of files written for the test.
 */
#include "record_numbering.h"

#include "scratch_directory_for_test.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using recognisers::testing::ScratchDirectory;
using recognisers::testing::writeText;

TEST(NextUnusedRecordNumber, FollowsTheLastNumberInAnEmptyDirectory) {
    ScratchDirectory directory;
    EXPECT_EQ(nextUnusedRecordNumber(0), 1);
    EXPECT_EQ(nextUnusedRecordNumber(41), 42);
    EXPECT_EQ(nextUnusedRecordNumber(9999), 10000);
    // A negative last number is treated as 0.
    EXPECT_EQ(nextUnusedRecordNumber(-7), 1);
}

TEST(NextUnusedRecordNumber, SkipsNumbersWhoseSheetImagesExist) {
    ScratchDirectory directory;
    writeText("skaner0001.png", "a");
    writeText("skaner0002.bmp", "b");
    writeText("skaner0003.tif", "c");
    writeText("skaner0005.png", "d");
    // This extension is not among those looked for, so number 4 stays free.
    writeText("skaner0004.txt", "not a sheet image");
    // 1, 2 and 3 are taken, each by a different image type.
    EXPECT_EQ(nextUnusedRecordNumber(0), 4);
    // Starts at 5, which is taken, and moves on to 6.
    EXPECT_EQ(nextUnusedRecordNumber(4), 6);
    // Numbers above 9999 use five digits in the file name.
    writeText("skaner10000.png", "e");
    EXPECT_EQ(nextUnusedRecordNumber(9999), 10001);
}

TEST(NextUnusedRecordNumber, RefusesToGoPastTheLargestInt) {
    ScratchDirectory directory;
    EXPECT_EQ(nextUnusedRecordNumber(2147483646), 2147483647);
    EXPECT_THROW(nextUnusedRecordNumber(2147483647), std::overflow_error);
}

}  // namespace
