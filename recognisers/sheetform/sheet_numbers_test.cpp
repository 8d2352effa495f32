/*
 * Checks the parsing of number lines, the reading of whole lists and the repeating of one sheet,
 * with the exact wording of the refusals. Single lines run as a table of LineCase through one
 * parameterised test, where an empty `error` marks a line that must be accepted. Lists go through
 * errorOfList, which turns the exception into text that can be compared.
 */
#include "recognisers/sheetform/sheet_numbers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "testsupport/case_name.h"

namespace sheetform {
namespace {

// A refused line leaves `numbers` as {}, since the test then compares only the message.
struct LineCase {
    const char* name;
    const char* line;
    SheetNumbers numbers;  // when error is empty
    const char* error;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class NumbersLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(NumbersLine, GivesTheFourNumbersOrSaysWhatIsWrong) {
    const LineCase& c = GetParam();
    // Accepted lines return here, so the code below deals with refusals alone.
    if (std::string(c.error).empty()) {
        EXPECT_EQ(parseNumbersLine(c.line), c.numbers);
        return;
    }
    try {
        parseNumbersLine(c.line);
        // Reached only when nothing was thrown; without it an accepted bad line would pass the
        // test.
        FAIL() << "accepted " << c.line;
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NumbersLine,
    ::testing::Values(
        LineCase{"plain", "12;300;5;7", {12, 300, 5, 7}, ""},
        LineCase{"largest", "511;511;7;7", {511, 511, 7, 7}, ""},
        LineCase{"blanksAroundNumbers", " 1 ; 2\t;3; 4 ", {1, 2, 3, 4}, ""},
        LineCase{"firstTooLarge", "512;0;0;0", {}, "the first number 512 is out of range 0-511"},
        LineCase{"secondTooLarge", "0;600;0;0", {}, "the second number 600 is out of range 0-511"},
        LineCase{"thirdTooLarge", "0;0;8;0", {}, "the third number 8 is out of range 0-7"},
        LineCase{"fourthTooLarge", "0;0;0;9", {}, "the fourth number 9 is out of range 0-7"},
        LineCase{"threeNumbers",
                 "1;2;3",
                 {},
                 "malformed line \"1;2;3\" (expected four numbers A;B;C;D)"},
        LineCase{"fiveNumbers",
                 "1;2;3;4;5",
                 {},
                 "malformed line \"1;2;3;4;5\" (expected four numbers A;B;C;D)"},
        LineCase{"negative",
                 "-1;2;3;4",
                 {},
                 "malformed line \"-1;2;3;4\" (expected four numbers A;B;C;D)"},
        LineCase{
            "letters", "1;x;3;4", {}, "malformed line \"1;x;3;4\" (expected four numbers A;B;C;D)"},
        LineCase{"emptyField",
                 "1;;3;4",
                 {},
                 "malformed line \"1;;3;4\" (expected four numbers A;B;C;D)"},
        LineCase{
            "commas", "1,2,3,4", {}, "malformed line \"1,2,3,4\" (expected four numbers A;B;C;D)"},
        LineCase{"empty", "", {}, "malformed line \"\" (expected four numbers A;B;C;D)"}),
    testsupport::CaseName());

// Returns the message of the refusal, or "" when the list is accepted. An exception of another
// type is not caught and fails the test.
std::string errorOfList(const std::string& text) {
    std::istringstream list(text);
    try {
        readNumbersList(list, "lista.txt");
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

// The last line has no line end at all and must still give a page.
TEST(NumbersList, GivesOnePagePerLineWithEitherLineEnd) {
    std::istringstream list("1;2;3;4\r\n5;6;7;0\n511;0;0;7");
    const std::vector<SheetNumbers> expected = {{1, 2, 3, 4}, {5, 6, 7, 0}, {511, 0, 0, 7}};
    EXPECT_EQ(readNumbersList(list, "lista.txt"), expected);
}

TEST(NumbersList, NamesTheLineThatCannotBePrinted) {
    EXPECT_EQ(errorOfList("1;2;3;4\n1;2;3\n"),
              "lista.txt line 2: malformed line \"1;2;3\" (expected four numbers A;B;C;D)");
    // A blank line in the middle is refused as malformed rather than skipped, so pages and lines
    // stay in step.
    EXPECT_EQ(errorOfList("1;2;3;4\n\n1;2;3;4\n"),
              "lista.txt line 2: malformed line \"\" (expected four numbers A;B;C;D)");
    EXPECT_EQ(errorOfList("1;2;3;4\n1;2;3;4\n0;0;9;0\n"),
              "lista.txt line 3: the third number 9 is out of range 0-7");
}

TEST(NumbersList, WithoutLinesHasNoPageToPrint) {
    EXPECT_EQ(errorOfList(""), "lista.txt has no lines: there is no page to print");
}

TEST(NumbersList, OfMoreThanTheLargestPageCountIsRefused) {
    std::string text;
    // With <= the loop writes maxPageCount + 1 lines, one more than is allowed.
    for (int i = 0; i <= maxPageCount; ++i)
        text += "1;2;3;4\n";
    EXPECT_EQ(errorOfList(text), "at most 10000 pages can be printed at once");
}

TEST(RepeatedPages, CarryTheSameNumbers) {
    const std::vector<SheetNumbers> same = {{5, 6, 7, 0}, {5, 6, 7, 0}};
    EXPECT_EQ(repeatedPages({5, 6, 7, 0}, 2), same);
}

TEST(RepeatedPages, RefuseAPageCountOfZeroOrMoreThanOneRunPrints) {
    for (const int count : {0, -3, maxPageCount + 1}) {
        try {
            repeatedPages({0, 0, 0, 0}, count);
            // ADD_FAILURE, unlike FAIL, does not return, so the remaining counts are still tried.
            ADD_FAILURE() << count << " pages accepted";
        } catch (const std::invalid_argument& e) {
            // Of the three counts only maxPageCount + 1 is positive, so the sign tells which limit
            // was broken.
            EXPECT_STREQ(e.what(), count > 0 ? "at most 10000 pages can be printed at once"
                                             : "the page count must be at least 1");
        }
    }
}

}  // namespace
}  // namespace sheetform
