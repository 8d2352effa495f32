/*
 * Runs parseReviewOptions over a table of command lines, each a test with its own name. A case
 * holds the arguments with either the expected problem or the expected options, and an empty
 * problem doubles as the sign that parsing has to succeed. The one test body compares the problem
 * first, then whether options came back, then their fields.
 */
#include "recognisers/sheetreview/review_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"

namespace sheetreview {
namespace {

struct OptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string problem;  // empty for valid arguments
    ReviewOptions options;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name with it
// instead of the bytes of the struct.
void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.name;
}

// The inner braces fill ReviewOptions by position: toolDir, language, maps, serve, variantNumber.
// A field added between these shifts the values after it.
const OptionsCase optionsCases[] = {
    {"ToolDirectoryAlone", {"/tools"}, "", {"/tools", Language::polish, {}, false, 0}},
    {"TheNumberHoldingTheVariant",
     {"--variant-number", "3", "/tools"},
     "",
     {"/tools", Language::polish, {}, false, 3}},
    {"AVariantNumberBeyondFour",
     {"--variant-number", "5", "/tools"},
     "--variant-number needs the number 1 to 4 of the sheet's four numbers",
     {}},
    {"AVariantNumberMissing",
     {"/tools", "--variant-number"},
     "--variant-number needs the number 1 to 4 of the sheet's four numbers",
     {}},
    {"EnglishServedWithTwoMaps",
     {"--english", "--map", "a.csv", "/tools", "--serve", "--map", "b.csv"},
     "",
     {"/tools", Language::english, {"a.csv", "b.csv"}, true, 0}},
    {"NoToolDirectory", {"--serve"}, "the tool directory is missing", {}},
    {"TwoToolDirectories", {"/a", "/b"}, "one tool directory only, not /b", {}},
    {"MapWithoutFile", {"/tools", "--map"}, "--map needs a file", {}},
    {"UnknownOption", {"--port", "80", "/tools"}, "unknown option --port", {}},
};

class ReviewOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(ReviewOptionsTest, ReadsTheCommandLine) {
    const OptionsCase& c = GetParam();
    std::string problem;
    const auto options = parseReviewOptions(c.arguments, problem);
    EXPECT_EQ(problem, c.problem);
    // ASSERT ends the test on a mismatch, so past this line the options are empty only in a case
    // that expects a problem.
    ASSERT_EQ(options.has_value(), c.problem.empty());
    if (!options)
        return;
    EXPECT_EQ(options->toolDir, c.options.toolDir);
    EXPECT_EQ(options->language, c.options.language);
    EXPECT_EQ(options->maps, c.options.maps);
    EXPECT_EQ(options->serve, c.options.serve);
    EXPECT_EQ(options->variantNumber, c.options.variantNumber);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ReviewOptionsTest, testing::ValuesIn(optionsCases),
                         testsupport::CaseName());

}  // namespace
}  // namespace sheetreview
