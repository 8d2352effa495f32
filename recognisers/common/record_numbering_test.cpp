/*
 * Checks the search for the next record number against files in a temporary directory, so that
 * images lying elsewhere cannot change the results.
 */
#include "recognisers/common/record_numbering.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace recognisers {

namespace {

using testsupport::TemporaryDirectory;
using testsupport::writeFile;

TEST(NextUnusedRecordNumber, FollowsTheLastNumberInAnEmptyDirectory) {
    TemporaryDirectory directory{TemporaryDirectory::Enter::yes};
    EXPECT_EQ(nextUnusedRecordNumber(0), 1);
    EXPECT_EQ(nextUnusedRecordNumber(41), 42);
    EXPECT_EQ(nextUnusedRecordNumber(9999), 10000);
    EXPECT_EQ(nextUnusedRecordNumber(-7), 1);
}

TEST(NextUnusedRecordNumber, SkipsNumbersWhoseSheetImagesExist) {
    TemporaryDirectory directory{TemporaryDirectory::Enter::yes};
    writeFile("skaner0001.png", "a");
    writeFile("skaner0002.bmp", "b");
    writeFile("skaner0003.tif", "c");
    writeFile("skaner0005.png", "d");
    writeFile("skaner0004.txt", "not a sheet image");
    // 1 to 3 are taken, once for each extension, and 4 is free because a .txt file does not count.
    // Starting from 4, number 5 is taken, which gives 6.
    EXPECT_EQ(nextUnusedRecordNumber(0), 4);
    EXPECT_EQ(nextUnusedRecordNumber(4), 6);
    writeFile("skaner10000.png", "e");
    EXPECT_EQ(nextUnusedRecordNumber(9999), 10001);
}

TEST(NextUnusedRecordNumber, RefusesToGoPastTheLargestInt) {
    TemporaryDirectory directory{TemporaryDirectory::Enter::yes};
    // The largest int is still handed out; the search fails when it has to go beyond it.
    EXPECT_EQ(nextUnusedRecordNumber(2147483646), 2147483647);
    EXPECT_THROW(nextUnusedRecordNumber(2147483647), std::overflow_error);
}

}  // namespace

}  // namespace recognisers
