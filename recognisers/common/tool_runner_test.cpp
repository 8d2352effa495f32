/*
 * Runs small programs from /bin through both runners and checks the arguments as received, the
 * exit status, the collected standard error and the error text for a missing program.
 */
#include "recognisers/common/tool_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/temporary_directory.h"

namespace recognisers {
namespace {

using testsupport::TemporaryDirectory;

// Each argument reaches the program as it is: no shell splits or expands it.
TEST(RunTool, PassesArgumentsVerbatimAndWaits) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    const std::string name = "a b;$(echo x)*.png";
    // With -c, sh takes the word after the script as $0. The sleep makes the checks below fail if
    // runTool returned before the program had ended.
    runTool("/bin", "sh", {"-c", "sleep 0.2; touch \"$0\"", name});
    EXPECT_TRUE(std::filesystem::exists(name));
    // A name split at its blank or semicolon would leave more than one file here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(RunTool, ReturnsTheProgramsExitStatus) {
    EXPECT_EQ(runTool("/bin", "false", {}), 1);
    EXPECT_EQ(runTool("/bin", "true", {}), 0);
    EXPECT_EQ(runTool("/bin", "sh", {"-c", "kill -9 $$"}), -1);
}

TEST(RunToolCollectingErrors, CollectsStandardErrorAndTheStatus) {
    // Capturing starts before the run, because the errors are passed on while
    // runToolCollectingErrors is still at work.
    testing::internal::CaptureStderr();
    const ToolRun run =
        runToolCollectingErrors("/bin", "sh", {"-c", "echo a >&2; echo b >&2; exit 3"});
    const std::string passedOn = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "a\nb\n");
    EXPECT_EQ(passedOn, "a\nb\n");
    EXPECT_EQ(runToolCollectingErrors("/bin", "sh", {"-c", "kill -9 $$"}).status, -1);
}

TEST(RunTool, AProgramThatCannotBeStartedIsAnError) {
    try {
        runTool("/nonexistent-tools", "png2bmp", {"-Q"});
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot start /nonexistent-tools/png2bmp: No such file or directory");
    }
}

}  // namespace
}  // namespace recognisers
