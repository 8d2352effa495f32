#include "tool_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temporary_directory.h"

namespace recognisers {
namespace {

using testsupport::TemporaryDirectory;

// Each argument reaches the program as it is: no shell splits or expands it.
TEST(RunTool, PassesArgumentsVerbatimAndWaits) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    const std::string name = "a b;$(echo x)*.png";
    runTool("/bin", "sh", {"-c", "sleep 0.2; touch \"$0\"", name});
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(RunTool, IgnoresTheProgramsExitStatus) {
    EXPECT_NO_THROW(runTool("/bin", "false", {}));
}

TEST(RunTool, AProgramThatCannotBeStartedIsReportedOnStandardError) {
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(runTool("/nonexistent-tools", "png2bmp", {"-Q"}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Cannot start /nonexistent-tools/png2bmp: No such file or directory\n");
}

}  // namespace
}  // namespace recognisers
