// Every program of the tool directory answers a lone --help or --version on
// standard output with status 0, touching nothing; other command lines that
// start with those words keep the program's own behaviour.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "program_info/program_info.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::runProgram;
using testsupport::TemporaryDirectory;

// The pointers are not owned; the strings behind them must live as long as the registered tests.
struct InfoCase {
    const char* behaviour;
    const char* program;
    const char* request;
};

// GoogleTest finds this overload by argument-dependent lookup and shows a case by its label
// instead of its bytes.
void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << c.behaviour;
}

class InfoAnswer : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoAnswer, GoesToStandardOutputWithStatus0AndWritesNoFile) {
    const TemporaryDirectory dir;
    const auto run =
        runProgram(fs::path(TOOL_DIR) / GetParam().program, {GetParam().request}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    if (std::string(GetParam().request) == "--version") {
        // The file name is also the name in the version line, extension included: the Loader case
        // expects a line starting with "tabulis_load.exe (".
        EXPECT_EQ(run.out, program_info::versionLine(GetParam().program));
    } else {
        // The help text is not compared as a whole: the program's name followed by a space, and a
        // mention of --version, are enough.
        EXPECT_NE(run.out.find(std::string(GetParam().program) + " "), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("--version"), std::string::npos) << run.out;
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

std::vector<InfoCase> infoCases() {
    std::vector<InfoCase> cases;
    const std::vector<std::pair<const char*, const char*>> programs{
        {"Sheetread", "sheetread"},     {"Sheetscan", "sheetscan"}, {"Tabulis2", "tabulis2"},
        {"Loader", "tabulis_load.exe"}, {"Tiff2png", "tiff2png"},   {"Png2bmp", "png2bmp"},
        {"Bmp2png", "bmp2png"},         {"Sheetgen", "sheetgen"},   {"Sheetreview", "sheetreview"},
        {"Sheetform", "sheetform"}};
    // The cases keep c_str() pointers into these strings, so the vector is static to outlive the
    // call. The reserve matters as well: a reallocation would move short strings, whose characters
    // lie inside the string object, and leave earlier pointers dangling. Ten programs with two
    // requests need room for 20.
    static std::vector<std::string> names;
    names.reserve(programs.size() * 2);
    for (const auto& [label, program] : programs) {
        for (const char* request : {"--help", "--version"}) {
            // Index 2 is the first letter after the two dashes, so "Sheetread" with "--help"
            // becomes "SheetreadHelp". Test names must be unique within the suite.
            names.push_back(std::string(label) + (request[2] == 'h' ? "Help" : "Version"));
            cases.push_back({names.back().c_str(), program, request});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, InfoAnswer, ::testing::ValuesIn(infoCases()),
                         [](const auto& info) { return std::string(info.param.behaviour); });

// Separate from InfoAnswer because a parameterised suite runs its tests for all of its cases, and
// these expect the opposite outcome.
class RecogniserWithTwoArguments : public ::testing::TestWithParam<InfoCase> {};

// The words are then part of the tool directory: banner, template missing, status 2, a log.
TEST_P(RecogniserWithTwoArguments, RunsAsUsual) {
    const TemporaryDirectory dir;
    const auto run =
        runProgram(fs::path(TOOL_DIR) / GetParam().program, {GetParam().request, "x"}, dir.path());
    EXPECT_EQ(run.out, std::string(GetParam().program) +
                           " ver 2012-05-14 \nCaught exception(2): File wzorzec.bmp not found\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(fs::exists(dir.file("log.txt")));
}

INSTANTIATE_TEST_SUITE_P(InfoWords, RecogniserWithTwoArguments,
                         ::testing::Values(InfoCase{"SheetreadHelpAndMore", "sheetread", "--help"},
                                           InfoCase{"SheetscanVersionAndMore", "sheetscan",
                                                    "--version"}),
                         [](const auto& info) { return std::string(info.param.behaviour); });

// The request is the same lone --help as in InfoAnswer; what changes the outcome is the existing
// file of that name. Being empty, it gives a count of 0 and status 2.
TEST(InfoWords, Tabulis2ReadsAnExistingFileNamedHelpAsAProtocol) {
    const TemporaryDirectory dir;
    testsupport::writeFile(dir.file("--help"), "");
    const auto run = runProgram(fs::path(TOOL_DIR) / "tabulis2", {"--help"}, dir.path());
    EXPECT_NE(run.out.find("W plikach wykryto 0 protoko"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 2);
}

TEST(InfoWords, Tabulis2LoaderFormTakesHelpAsTheProtocolFile) {
    const TemporaryDirectory dir;
    const auto run = runProgram(fs::path(TOOL_DIR) / "tabulis2", {"/l", "--help", "1"}, dir.path());
    // rfind with start position 0 can match at the very beginning alone, so a result of 0 means
    // that the output starts with this text.
    EXPECT_EQ(run.out.rfind("Brak pliku pliku: \"--help\"\n", 0), 0u) << run.out;
    EXPECT_EQ(run.status, 2);
}

}  // namespace
