/*
 * Starts real programs and checks what they leave behind. Except for the path that does not exist,
 * each is /bin/sh with a short script, judged by its exit status or by a file it wrote. Words
 * after the script reach it as $0 and $1, which passes paths and data in without making them part
 * of the script. Unless a test asks not to wait, the program has ended when startProgram returns,
 * so its file can be read at once.
 */
#include "platform/program_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace {

const std::string shell = "/bin/sh";

TEST(ArgumentVector, HoldsTheProgramThenEachArgumentThenANullPointer) {
    // A space, an empty word and a semicolon: each word must remain one entry, and the empty one
    // must not end the array early.
    const platform::ArgumentVector argv("/bin/prog", {"a b", "", "c;d"});
    EXPECT_STREQ(argv.data()[0], "/bin/prog");
    EXPECT_STREQ(argv.data()[1], "a b");
    EXPECT_STREQ(argv.data()[2], "");
    EXPECT_STREQ(argv.data()[3], "c;d");
    EXPECT_EQ(argv.data()[4], nullptr);
}

TEST(StartProgram, WaitsAndGivesTheExitStatus) {
    const platform::ProgramRun run = platform::startProgram(shell, {"-c", "exit 7"});
    EXPECT_EQ(run.status, 7);
    EXPECT_GT(run.pid, 0);
}

TEST(StartProgram, GivesMinusOneForAProgramEndedByASignal) {
    // The shell sends the signal to itself, $$ being its own process id, and KILL cannot be
    // caught.
    EXPECT_EQ(platform::startProgram(shell, {"-c", "kill -KILL $$"}).status, -1);
}

TEST(StartProgram, PassesEachArgumentAsItStandsWithoutAShell) {
    const testsupport::TemporaryDirectory dir;
    const std::string file = dir.file("args").string();
    // A shell that evaluated this text would create the file "ran"; its absence and the unchanged
    // text are both checked below.
    const std::string argument = "$(touch " + dir.file("ran").string() + "); *";
    platform::startProgram(shell, {"-c", "printf '%s' \"$1\" > \"$0\"", file, argument});
    EXPECT_EQ(testsupport::readFile(file), argument);
    EXPECT_FALSE(std::filesystem::exists(dir.file("ran")));
}

TEST(StartProgram, WithoutWaitingLeavesTheProgramToWaitForByItsId) {
    const platform::ProgramRun run =
        platform::startProgram(shell, {"-c", "exit 5"}, {.wait = false});
    EXPECT_EQ(platform::waitForProgram(run.pid), 5);
}

TEST(StartProgram, InASessionOfItsOwnLeadsThatSession) {
    // Field 6 of /proc/PID/stat is the session id; a session's leader has its own id there.
    const std::string leadsItsSession = "[ \"$(cut -d' ' -f6 /proc/$$/stat)\" -eq $$ ]";
    EXPECT_EQ(platform::startProgram(shell, {"-c", leadsItsSession}, {.ownSession = true}).status,
              0);
    // Without the option the shell inherits the session of the test process, so the two ids
    // differ.
    EXPECT_NE(platform::startProgram(shell, {"-c", leadsItsSession}).status, 0);
}

TEST(StartProgram, SetsTheGivenVariablesOverThisProcesssEnvironment) {
    const testsupport::TemporaryDirectory dir;
    const std::string file = dir.file("variables").string();
    setenv("PROGRAM_START_KEPT", "kept", 1);
    setenv("PROGRAM_START_SET", "ours", 1);
    // One variable is only inherited, one is inherited but overridden, and one exists only in the
    // settings.
    platform::startProgram(shell,
                           {"-c",
                            "printf '%s %s %s' \"$PROGRAM_START_KEPT\" \"$PROGRAM_START_SET\" "
                            "\"$PROGRAM_START_NEW\" > \"$0\"",
                            file},
                           {.environment = {"PROGRAM_START_SET=its own", "PROGRAM_START_NEW=new"}});
    unsetenv("PROGRAM_START_KEPT");
    unsetenv("PROGRAM_START_SET");
    EXPECT_EQ(testsupport::readFile(file), "kept its own new");
}

TEST(StartProgram, PutsTheGivenDescriptorAtTheProgramsStandardError) {
    const testsupport::TemporaryDirectory dir;
    const std::string file = dir.file("errors").string();
    std::FILE* errors = std::fopen(file.c_str(), "w");
    ASSERT_NE(errors, nullptr);
    platform::startProgram(shell, {"-c", "echo failed >&2"}, {.standardError = fileno(errors)});
    // Closed only after the run, because the descriptor must be open when the program starts.
    std::fclose(errors);
    EXPECT_EQ(testsupport::readFile(file), "failed\n");
}

TEST(StartProgram, ThatCannotStartThrowsCannotStartWithTheReason) {
    try {
        platform::startProgram("/nonexistent/prog", {});
        FAIL() << "started";
    } catch (const platform::StartFailure& e) {
        EXPECT_STREQ(e.what(), "Cannot start /nonexistent/prog: No such file or directory");
    }
}

}  // namespace
