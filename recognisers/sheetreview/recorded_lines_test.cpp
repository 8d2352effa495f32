/*
 * Feeds texts to recordedLines through a string stream and compares the whole map, so an extra or
 * missing entry fails as well as a wrong line.
 */
#include "recognisers/sheetreview/recorded_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace {

struct RecordsCase {
    const char* name;
    std::string records;
    std::map<int, std::string> lines;
};

void PrintTo(const RecordsCase& c, std::ostream* os) {
    *os << c.name;
}

// The skipped lines each fail differently: no semicolon, a letter for the number, an empty field,
// no second semicolon, and a digit followed by a letter.
const RecordsCase recordsCases[] = {
    {"OneLinePerNumber",
     "a.bmp;1;0;0;0;0;1\nb.png;2;0;0;0;0;0\n",
     {{1, "a.bmp;1;0;0;0;0;1"}, {2, "b.png;2;0;0;0;0;0"}}},
    {"TheLastLineOfANumberWins",
     "a.bmp;7;1\nc.png;8;1\na.bmp;7;2\n",
     {{7, "a.bmp;7;2"}, {8, "c.png;8;1"}}},
    {"CarriageReturnsAreNotPartOfTheLine", "a.bmp;3;1\r\n", {{3, "a.bmp;3;1"}}},
    {"LinesWithoutANumberAreSkipped", "garbage\na.bmp;x;1\na.bmp;;1\na.bmp;4\na.bmp;5x;1\n", {}},
    {"ALastLineWithoutLineEndCounts", "a.bmp;9;0", {{9, "a.bmp;9;0"}}},
};

class RecordedLinesTest : public testing::TestWithParam<RecordsCase> {};

}  // namespace

TEST_P(RecordedLinesTest, ReadsTheLinesByRecordNumber) {
    std::istringstream records(GetParam().records);
    EXPECT_EQ(sheetreview::recordedLines(records), GetParam().lines);
}

// The case name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Records, RecordedLinesTest, testing::ValuesIn(recordsCases),
                         [](const testing::TestParamInfo<RecordsCase>& info) {
                             return std::string(info.param.name);
                         });
