/*
 * Tests the reports and statuses of runGuarded, the next steps shown after a failure, the
 * terminate handler and the log. Each test first enters a temporary directory of its own, so the
 * log is opened there. The log stream out is one global object shared by the tests, which close it
 * before comparing the file so that buffered text has been written.
 */
#include "recognisers/common/entry_protocol.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>

#include "recognisers/common/log_file.h"
#include "recognisers/common/next_step.h"
#include "recognisers/common/record_files.h"
#include "recognition/log_stream.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace recognisers {
namespace {

using testsupport::readFile;
using testsupport::TemporaryDirectory;
using testsupport::writeFile;

struct ThrownCase {
    const char* name;
    std::function<void()> body;
    int status;
    const char* message;
};

// googletest finds this by the argument's type and prints the case name in place of the raw bytes
// of the struct.
void PrintTo(const ThrownCase& c, std::ostream* os) {
    *os << c.name;
}

// A run in a directory of its own, with its log open.
class GuardedRun : public ::testing::Test {
  protected:
    // As a member, the directory is entered before SetUp opens the log and destroyed only after
    // TearDown has closed it.
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    void SetUp() override { openLog(); }
    void TearDown() override { out.close(); }
};

class RunGuarded : public GuardedRun, public ::testing::WithParamInterface<ThrownCase> {};

// Each kind of exception gets its own message on standard output, the same
// message plus a line end in the log, and its own exit status.
TEST_P(RunGuarded, ReportsTheKindOfException) {
    ::testing::internal::CaptureStdout();
    const int status = runGuarded(GetParam().body);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), GetParam().message);
    EXPECT_EQ(status, GetParam().status);
    out.close();
    // The message already ends in a newline and the log adds another, so "bad size" is followed by
    // an empty line there. A normal end must leave the log empty.
    EXPECT_EQ(readFile(logFile),
              std::string(GetParam().message) + (GetParam().status == 0 ? "" : "\n"));
}

// The statuses are written as plain numbers, so changing a constant in the header makes a case
// fail. domainError shows that classes derived from std::exception share status 1, and 42 falls
// through to the catch-all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RunGuarded,
    ::testing::Values(
        ThrownCase{"normalEnd", [] {}, 0, ""},
        ThrownCase{"runtimeError", [] { throw std::runtime_error("bad size"); }, 1,
                   "Caught exception(1): bad size\n"},
        ThrownCase{"domainError",
                   [] { throw std::domain_error("CRef::operator() : null reference"); }, 1,
                   "Caught exception(1): CRef::operator() : null reference\n"},
        ThrownCase{"text", [] { throw std::string("File wzorzec.bmp not found"); }, 2,
                   "Caught exception(2): File wzorzec.bmp not found\n"},
        ThrownCase{"cString", [] { throw "File lastRecordNumber.txt missing!"; }, 3,
                   "Caught exception(3): File lastRecordNumber.txt missing!\n"},
        ThrownCase{"other", [] { throw 42; }, 1000, "Caught an unknown exception: \n"}),
    testsupport::CaseName());

struct NextStepCase {
    const char* name;
    std::function<void()> body;
    std::string errors;  // standard error after the report
};

void PrintTo(const NextStepCase& c, std::ostream* os) {
    *os << c.name;
}

class NextSteps : public GuardedRun, public ::testing::WithParamInterface<NextStepCase> {};

// Only the next steps of the scopes that the failure itself left are shown, one line each,
// after the program's name, and only when the run ends by that failure.
TEST_P(NextSteps, FollowTheReportOfTheFailureThatLeftTheirScope) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // The status is not checked here, and standard output is captured only to keep the report out
    // of the test's own output.
    runGuarded(GetParam().body);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().errors);
}

// The same variable showNextSteps uses for its prefix, so the expected texts hold whatever the
// test binary is called.
const std::string programName = program_invocation_short_name;

INSTANTIATE_TEST_SUITE_P(
    Scopes, NextSteps,
    ::testing::Values(NextStepCase{"normalEnd", [] { const NextStep step("never shown"); }, ""},
                      NextStepCase{
                          "failureInTheScope",
                          [] {
                              // One step with two lines must come out as two lines, each with the
                              // program's name in front.
                              const NextStep step("first line\nsecond line");
                              throw std::string("File wzorzec.bmp not found");
                          },
                          programName + ": first line\n" + programName + ": second line\n"},
                      NextStepCase{"failureAfterTheScopeEnded",
                                   [] {
                                       { const NextStep step("withdrawn"); }
                                       // The step's scope ended normally before this throw, so the
                                       // later failure must not bring it back.
                                       throw "File lastRecordNumber.txt missing!";
                                   },
                                   ""},
                      NextStepCase{"nestedScopesLeftByOneFailure",
                                   [] {
                                       // Unwinding destroys inner before outer, yet the expected
                                       // text has outer first: steps are shown in the order their
                                       // scopes were entered, not left.
                                       const NextStep outer("outer");
                                       const NextStep inner("inner");
                                       throw std::runtime_error("bad size");
                                   },
                                   programName + ": outer\n" + programName + ": inner\n"},
                      NextStepCase{"failureCaughtInsideAnEndedScope",
                                   [] {
                                       {
                                           // The inner step is left by an exception that is
                                           // handled, and the enclosing scope then ends normally.
                                           // The empty expected text requires that neither step is
                                           // still pending when 42 is thrown.
                                           const NextStep outer("outer withdrawn");
                                           try {
                                               const NextStep inner("inner, handled");
                                               throw 1;
                                           } catch (int) {
                                           }
                                       }
                                       throw 42;
                                   },
                                   ""}),
    testsupport::CaseName());

TEST(TerminateHandler, LogsAndEndsWithStatus1002) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    // The statement runs in a child process, whose log the parent reads afterwards from the
    // directory both share. This relies on the forking style of death tests; a child that
    // re-executes the test would enter a directory of its own. The mask turns 1002 into 234, the
    // value the parent can see.
    EXPECT_EXIT(
        {
            openLog();
            installHandlers();
            std::terminate();
        },
        ::testing::ExitedWithCode(statusTerminate & 0xFF), "");
    EXPECT_EQ(readFile(logFile), "terminate() called\n");
}

TEST(RecogniserLog, OpeningEmptiesTheLog) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    writeFile(logFile, "earlier run\n");
    openLog();
    EXPECT_NO_THROW(requireLogWritable());
    out << "this run" << std::endl;
    out.close();
    EXPECT_EQ(readFile(logFile), "this run\n");
}

TEST(RecogniserLog, ProgressGoesToLogAndStandardOutputAlike) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    openLog();
    ::testing::internal::CaptureStdout();
    // This piece ends without a newline and logAndShowLine supplies the only closing one. The two
    // spaces before "success." come from the end of the first piece and the start of the second.
    logAndShow("Completed reading image 7:skaner0007.png.\n Extracting: ");
    logAndShowLine(" success.");
    const std::string shown = ::testing::internal::GetCapturedStdout();
    out.close();
    EXPECT_EQ(shown, "Completed reading image 7:skaner0007.png.\n Extracting:  success.\n");
    EXPECT_EQ(readFile(logFile), shown);
}

TEST(RecogniserLog, ALogThatCannotBeOpenedIsAnError) {
    TemporaryDirectory dir{TemporaryDirectory::Enter::yes};
    // A directory under the log's name blocks the opening even for root, whom file permissions
    // would not stop.
    std::filesystem::create_directory(logFile);
    try {
        openLog();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot write log.txt: it is not a regular file");
    }
    // The separate check must fail too, not just the opening that has already thrown.
    EXPECT_THROW(requireLogWritable(), std::runtime_error);
    out.close();
    // The failed opening can leave error bits on the shared stream, which would make later writes
    // in this process do nothing.
    out.clear();
}

}  // namespace
}  // namespace recognisers
