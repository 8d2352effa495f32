/*
 * Feeds answerInfoRequest a table of command lines for a small sample program and compares both
 * the returned flag and the exact text written to a string stream. Rows that are left to the
 * program expect empty output, so a refusal must not write anything first.
 */
#include "program_info/program_info.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const program_info::Program demo{"demo", "Usage: demo DIR\n"};

struct RequestCase {
    const char* behaviour;
    std::vector<const char*> args;  // after the program name
    bool answered;
    std::string output;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.behaviour;
}

class InfoRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(InfoRequest, AnswersOnlyALoneHelpOrVersion) {
    // Stands in for main's arguments: the row {"--help"} gives argc 2 and the empty row argc 1.
    // Unlike main's array, this one has no null pointer after the last argument, so the function
    // under test must stay within argc.
    std::vector<const char*> argv{"/usr/bin/demo"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    std::ostringstream out;
    EXPECT_EQ(
        program_info::answerInfoRequest(static_cast<int>(argv.size()), argv.data(), demo, out),
        GetParam().answered);
    EXPECT_EQ(out.str(), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, InfoRequest,
    ::testing::Values(
        RequestCase{"HelpGivesTheUsage", {"--help"}, true, "Usage: demo DIR\n"},
        RequestCase{"VersionGivesNameSuiteAndVersion",
                    {"--version"},
                    true,
                    "demo (" SUITE_NAME ") " SUITE_VERSION "\n"},
        RequestCase{"NoArgumentIsLeftToTheProgram", {}, false, ""},
        RequestCase{"HelpWithAnotherArgumentIsLeftToTheProgram", {"--help", "x"}, false, ""},
        RequestCase{"VersionAfterAnArgumentIsLeftToTheProgram", {"x", "--version"}, false, ""},
        RequestCase{"ShortOptionIsLeftToTheProgram", {"-h"}, false, ""},
        RequestCase{"CapitalisedHelpIsLeftToTheProgram", {"--HELP"}, false, ""},
        RequestCase{"DirectoryIsLeftToTheProgram", {"/usr/libexec/examgrading"}, false, ""}),
    [](const auto& info) { return std::string(info.param.behaviour); });

}  // namespace
