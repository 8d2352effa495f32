/*
 * Tests the test helpers themselves, largely through real child processes: system programs for
 * runProgram, and this very test program, by way of /proc/self/exe, for the hang watch and the
 * skip marker. The probe cases would stall, fail or skip in a normal run, so they are disabled and
 * run only in a child that is given a filter and the flag for disabled tests. What such a child
 * prints and how it ends is then checked from outside.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/seed_ranges.h"
#include "testsupport/skip_report.h"
#include "testsupport/temporary_directory.h"

namespace fs = std::filesystem;
using testsupport::cleanSkipMarker;
using testsupport::Environment;
using testsupport::ProgramResult;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::TemporaryDirectory;
using testsupport::writeFile;

TEST(TemporaryDirectoryTest, IsRemovedWithItsFilesAndLeavesTheWorkingDirectoryAlone) {
    const fs::path before = fs::current_path();
    // Declared outside the block because the path is still needed once the directory object is
    // gone.
    fs::path made;
    {
        const TemporaryDirectory dir;
        made = dir.path();
        writeFile(dir.file("a.txt"), "x");
        EXPECT_TRUE(fs::is_directory(made));
        EXPECT_EQ(fs::current_path(), before);
    }
    EXPECT_FALSE(fs::exists(made));
}

TEST(TemporaryDirectoryTest, EnteredIsTheWorkingDirectoryUntilItGoes) {
    const fs::path before = fs::current_path();
    {
        const TemporaryDirectory dir(TemporaryDirectory::Enter::yes);
        EXPECT_EQ(fs::current_path(), dir.path());
    }
    EXPECT_EQ(fs::current_path(), before);
}

TEST(FilesTest, WhatIsWrittenIsReadBackByteForByte) {
    const TemporaryDirectory dir;
    // The explicit length of 6 keeps what follows the embedded null; without it the string would
    // end after "a".
    const std::string bytes("a\0b\r\n\xff", 6);
    writeFile(dir.file("f"), bytes);
    EXPECT_EQ(readFile(dir.file("f")), bytes);
    // Reading a missing file gives an empty string, whereas writing below a missing directory
    // throws.
    EXPECT_EQ(readFile(dir.file("missing")), "");
    EXPECT_THROW(writeFile(dir.file("no/such/dir"), "x"), std::runtime_error);
}

TEST(RunProgramTest, ReturnsStatusOutputAndErrorApart) {
    const ProgramResult run = runProgram("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "out\n");
    EXPECT_EQ(run.err, "err\n");
}

TEST(RunProgramTest, RunsInTheDirectoryWithTheInputAndTheChangedEnvironment) {
    const TemporaryDirectory dir;
    ::setenv("TESTSUPPORT_REMOVED", "still here", 1);
    // `${NAME-unset}`, without a colon, gives "unset" only for a variable that does not exist; one
    // that is merely empty would print []. This tells removal from setting to empty.
    const ProgramResult run = runProgram(
        "/bin/sh", {"-c", "pwd; cat; echo \"[$TESTSUPPORT_ADDED][${TESTSUPPORT_REMOVED-unset}]\""},
        dir.path(), Environment{{"TESTSUPPORT_ADDED", "a b"}, {"TESTSUPPORT_REMOVED", ""}},
        "typed\n");
    ::unsetenv("TESTSUPPORT_REMOVED");
    EXPECT_EQ(run.status, 0);
    // The shell prints its directory with symbolic links resolved, so the expected path is made
    // canonical as well.
    EXPECT_EQ(run.out, fs::canonical(dir.path()).string() + "\ntyped\n[a b][unset]\n");
}

TEST(RunProgramTest, OutputLargerThanAPipeAndAnUnreadInputDoNotBlock) {
    // head never reads this 1 MiB, and its own 300000 bytes exceed a pipe's usual 64 KiB. A runner
    // that wrote all the input before reading any output would deadlock, each side waiting on a
    // full pipe.
    const std::string input(1 << 20, 'i');
    const ProgramResult run =
        runProgram("/bin/sh", {"-c", "head -c 300000 /dev/zero"}, {}, {}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.size(), 300000u);
}

TEST(RunProgramTest, AProgramLeftRunningByTheChildDoesNotHoldTheRunUp) {
    // The background sleep inherits the shell's standard output and keeps it open for 3 seconds
    // after the shell has exited, so end of file there comes later than the exit.
    const ProgramResult run = runProgram("/bin/sh", {"-c", "echo started; sleep 3 & exit 0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "started\n");
}

TEST(RunProgramTest, AProgramKilledBySignalHasStatusMinusOneAndTheSignal) {
    // `$$` is the shell's own process id, so the signal ends the very process that runProgram
    // waits for.
    const ProgramResult run = runProgram("/bin/sh", {"-c", "kill -9 $$"});
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.signal, SIGKILL);
    EXPECT_EQ(runProgram("/bin/sh", {"-c", "exit 3"}).signal, 0);
}

TEST(RunProgramTest, AMissingProgramCannotBeStarted) {
    EXPECT_THROW(runProgram("/no/such/program", {}), std::runtime_error);
}

// The signals a process ignores, from the SigIgn mask of its /proc status.
sigset_t ignoredSignals(const std::string& status) {
    sigset_t ignored;
    sigemptyset(&ignored);
    const std::size_t at = status.find("SigIgn:");
    // 7 is the length of "SigIgn:". stoull skips the tab after it and reads the mask as
    // hexadecimal.
    const unsigned long long mask = std::stoull(status.substr(at + 7), nullptr, 16);
    // Bit n - 1 stands for signal n: SIGPIPE is 13 on Linux, so a mask of 1000 (hexadecimal)
    // yields just that signal.
    for (int signal = 1; signal <= 64; ++signal)
        if (mask & (1ULL << (signal - 1)))
            sigaddset(&ignored, signal);
    return ignored;
}

TEST(RunProgramTest, TheChildStartsWithSigpipeAndSigxfszAtTheirDefaults) {
    // Here /proc/self is cat itself. An ignored signal stays ignored across exec unless it is
    // reset first, so cat's mask shows how it was started.
    const ProgramResult self = runProgram("/bin/cat", {"/proc/self/status"});
    ASSERT_EQ(self.status, 0) << self.err;
    const sigset_t ignored = ignoredSignals(self.out);
    EXPECT_FALSE(sigismember(&ignored, SIGPIPE));
    EXPECT_FALSE(sigismember(&ignored, SIGXFSZ));
    // This reads the mask of the test process by its id. If the parent did not ignore SIGPIPE, the
    // check on the child above would pass with nothing reset.
    const ProgramResult tests =
        runProgram("/bin/cat", {"/proc/" + std::to_string(getpid()) + "/status"});
    const sigset_t ignoredHere = ignoredSignals(tests.out);
    EXPECT_TRUE(sigismember(&ignoredHere, SIGPIPE)) << "the test main ignores SIGPIPE";
}

// Run only by the next test, in a child of its own.
TEST(HangWatchProbe, DISABLED_SleepsPastItsLimit) {
    std::this_thread::sleep_for(std::chrono::seconds(30));
}

// Runs the sleeping probe with a one-second limit; `hangLog` is TEST_HANG_LOG for it.
ProgramResult runProbePastItsLimit(const std::string& hangLog) {
    const auto started = std::chrono::steady_clock::now();
    ProgramResult run =
        runProgram("/proc/self/exe",
                   {"--gtest_filter=HangWatchProbe.DISABLED_SleepsPastItsLimit",
                    "--gtest_also_run_disabled_tests"},
                   {}, Environment{{"TEST_TIME_LIMIT", "1"}, {"TEST_HANG_LOG", hangLog}});
    // The bound lies between the 1 s limit, with time for gdb to print the stacks, and the probe's
    // 30 s sleep, so a probe that simply slept to its end fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(25));
    // reportHang ends in std::abort, which the parent sees as a signal and not as an exit status.
    EXPECT_EQ(run.signal, SIGABRT);
    EXPECT_NE(run.err.find("HANG: HangWatchProbe.DISABLED_SleepsPastItsLimit still runs after 1 s"),
              std::string::npos)
        << run.err;
    return run;
}

// GoogleTest turns a case into a class named Suite_Case_Test with the body in TestBody. This tail
// of that name appears in a backtrace of the sleeping thread, but not in the headline.
const std::string sleepingFrame = "SleepsPastItsLimit_Test::TestBody";

TEST(HangWatchTest, ACasePastItsLimitIsNamedWithItsStacksAndAborted) {
    // An empty value removes TEST_HANG_LOG from the child, so the stacks go to standard error even
    // when the variable is set for this process.
    const ProgramResult run = runProbePastItsLimit("");
    EXPECT_NE(run.err.find(sleepingFrame), std::string::npos) << "the stack of the sleeping case\n"
                                                              << run.err;
}

TEST(HangWatchTest, WithAHangLogTheStacksAreAppendedThereAndStandardErrorNamesIt) {
    TemporaryDirectory dir;
    const std::filesystem::path log = dir.path() / "hangs.log";
    // Earlier content lets the test tell appending from truncating.
    writeFile(log, "earlier hang\n");
    const ProgramResult run = runProbePastItsLimit(log.string());
    EXPECT_NE(run.err.find("follow in " + log.string()), std::string::npos) << run.err;
    // With a log file, standard error gets the headline and the file's name but no stacks.
    EXPECT_EQ(run.err.find(sleepingFrame), std::string::npos) << run.err;
    const std::string logged = readFile(log);
    // rfind from position 0 can match only at the very start, so this checks that the old line
    // still comes first.
    EXPECT_EQ(logged.rfind("earlier hang\n", 0), 0u) << logged;
    EXPECT_NE(logged.find("HANG: HangWatchProbe.DISABLED_SleepsPastItsLimit still runs after 1 s"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find(sleepingFrame), std::string::npos) << logged;
}

TEST(SeedRangesTest, CoverEverySeedOnceInContiguousNamedRangesOfNearlyEqualSize) {
    struct Case {
        unsigned first, last, parts;
    };
    // The first two cases divide evenly, into ranges of 125 and 25 seeds. 1..10 in 3 leaves a
    // remainder of 1 and gives 1-4, 5-7 and 8-10. 5..6 in 4 gives just two ranges of one seed, as
    // empty ones are dropped.
    for (const Case c : {Case{1, 500, 4}, Case{0, 199, 8}, Case{1, 10, 3}, Case{5, 6, 4}}) {
        const auto ranges = testsupport::seedRanges(c.first, c.last, c.parts);
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " in " << c.parts);
        ASSERT_FALSE(ranges.empty());
        EXPECT_EQ(ranges.front().first, c.first);
        EXPECT_EQ(ranges.back().last, c.last);
        unsigned smallest = ~0u, largest = 0;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const auto& r = ranges[i];
            EXPECT_LE(r.first, r.last);
            if (i > 0) {
                // Together with the checks on both ends, this rules out gaps and overlaps.
                EXPECT_EQ(r.first, ranges[i - 1].last + 1);
            }
            EXPECT_EQ(r.name, "Seeds" + std::to_string(r.first) + "To" + std::to_string(r.last));
            smallest = std::min(smallest, r.last - r.first + 1);
            largest = std::max(largest, r.last - r.first + 1);
        }
        EXPECT_LE(largest - smallest, 1u);
        EXPECT_LE(ranges.size(), c.parts);
    }
}

// Run only by the next tests, in a child of their own: a suite whose set-up fails, and a case
// that skips itself.
class SkipProbeWithFailingSetUp : public ::testing::Test {
  protected:
    // FAIL here belongs to the suite and not to a case; GoogleTest then skips the suite's cases
    // without running their bodies.
    static void SetUpTestSuite() { FAIL() << "the suite's set-up failed"; }
};

TEST_F(SkipProbeWithFailingSetUp, DISABLED_NeverRuns) {}

TEST(SkipProbe, DISABLED_SkipsItself) {
    GTEST_SKIP() << "nothing to do here";
}

ProgramResult runSkipProbe(const std::string& name) {
    return runProgram("/proc/self/exe",
                      {"--gtest_filter=" + name, "--gtest_also_run_disabled_tests"});
}

TEST(SkipReportTest, ACaseSkippedBecauseItsSuiteSetUpFailedFailsWithoutTheSkipMarker) {
    const ProgramResult run = runSkipProbe("SkipProbeWithFailingSetUp.DISABLED_NeverRuns");
    // The case itself is listed as skipped; the failure of its suite is what makes the program's
    // exit status nonzero.
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("[  SKIPPED ]"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(cleanSkipMarker), std::string::npos) << run.out;
}

TEST(SkipReportTest, ACaseThatSkipsItselfPrintsTheSkipMarker) {
    const ProgramResult run = runSkipProbe("SkipProbe.DISABLED_SkipsItself");
    // A skip alone leaves the exit status at 0, as a pass does, so the marker is what tells the
    // two apart.
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(cleanSkipMarker), std::string::npos) << run.out;
}
