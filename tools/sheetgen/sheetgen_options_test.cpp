/*
 * Tests parseOptions with argument lists that leave out the program name, as main passes them. One
 * test sets all the sheet options at once and another sets none, to see the defaults. The lists in
 * the table of bad command lines must each throw std::invalid_argument.
 */
#include "tools/sheetgen/sheetgen_options.h"

#include <gtest/gtest.h>

#include <ostream>

#include "testsupport/case_name.h"

namespace sheetgen {
namespace {

TEST(SheetgenOptions, TemplateTakesOnlyTheFile) {
    const Options options = parseOptions({"template", "wzorzec.bmp"});
    EXPECT_TRUE(options.makeTemplate);
    EXPECT_EQ(options.file, "wzorzec.bmp");
}

TEST(SheetgenOptions, SheetWithEveryOption) {
    const std::string answers(answerCount, '1');
    // The value -182.5 starts with a dash, but --turn consumes the next argument whatever it looks
    // like. It also goes beyond half a turn, since parseTurn sets no limit except that the value
    // is finite.
    const Options options = parseOptions({"sheet", "s.png", "--seed", "42", "--answers", answers,
                                          "--numbers", "1,2,3,4", "--clean", "--turn", "-182.5",
                                          "--defect", "missing-marker", "--black-first"});
    EXPECT_FALSE(options.makeTemplate);
    EXPECT_EQ(options.file, "s.png");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.answers, answers);
    EXPECT_TRUE(options.numbersGiven);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(options.numbers, (std::array<int, numberCount>{1, 2, 3, 4}));
    EXPECT_TRUE(options.clean);
    // -182.5 has an exact binary value, so plain equality holds.
    EXPECT_EQ(options.turn, -182.5);
    EXPECT_EQ(options.defect, Defect::MissingMarker);
    EXPECT_EQ(options.palette, BmpPalette::BlackFirst);
}

TEST(SheetgenOptions, SheetDefaults) {
    const Options options = parseOptions({"sheet", "s.bmp"});
    EXPECT_EQ(options.seed, 1u);
    // Tests for no value at all, which differs from an empty text given on the command line.
    EXPECT_FALSE(options.answers);
    EXPECT_FALSE(options.numbersGiven);
    EXPECT_FALSE(options.clean);
    EXPECT_EQ(options.turn, 0);
    EXPECT_EQ(options.defect, Defect::None);
    EXPECT_EQ(options.palette, BmpPalette::WhiteFirst);
}

struct BadCommandLine {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const BadCommandLine& c, std::ostream* os) {
    *os << c.name;
}

class SheetgenOptionsRefuse : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(SheetgenOptionsRefuse, WithInvalidArgument) {
    EXPECT_THROW(parseOptions(GetParam().args), std::invalid_argument);
}

// --fast stands last and is refused for want of a value, before the flags that take one are
// compared. 7x and 5deg fail on the letters left after the number, and inf for not being finite.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetgenOptionsRefuse,
    ::testing::Values(BadCommandLine{"nothing", {}}, BadCommandLine{"noFile", {"sheet"}},
                      BadCommandLine{"unknownCommand", {"draw", "a.bmp"}},
                      BadCommandLine{"unknownOption", {"sheet", "a.bmp", "--fast"}},
                      BadCommandLine{"missingValue", {"sheet", "a.bmp", "--seed"}},
                      BadCommandLine{"badSeed", {"sheet", "a.bmp", "--seed", "7x"}},
                      BadCommandLine{"turnNotANumber", {"sheet", "a.bmp", "--turn", "left"}},
                      BadCommandLine{"turnWithUnit", {"sheet", "a.bmp", "--turn", "5deg"}},
                      BadCommandLine{"turnInfinite", {"sheet", "a.bmp", "--turn", "inf"}},
                      BadCommandLine{"threeNumbers", {"sheet", "a.bmp", "--numbers", "1,2,3"}},
                      BadCommandLine{"fiveNumbers", {"sheet", "a.bmp", "--numbers", "1,2,3,4,5"}},
                      BadCommandLine{"unknownDefect", {"sheet", "a.bmp", "--defect", "coffee"}}),
    testsupport::CaseName());

}  // namespace
}  // namespace sheetgen
