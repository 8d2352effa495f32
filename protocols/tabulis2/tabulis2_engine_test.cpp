// The office engine's lifecycle seen from outside: runs that start their own
// engine at the same time, an engine named by TABULIS_OFFICE_PIPE, and runs
// ended by signals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "protocols/tabulis2/test_support/duzy_protokol.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "workbooks/office/office.h"
#include "workbooks/office/test_support/office_test_environment.h"
#include "workbooks/office/test_support/open_documents.h"
#include "workbooks/office/test_support/saved_workbook.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Drives the tabulis2 program as a separate process and judges it by what it leaves: exit status,
// captured standard output, workbooks, office processes and profile directories. Each test writes
// a protocol file into the fixture's work directory, spawns runs with Start, collects them with
// Wait and then examines files and `/proc`. The runs of one test share a temporary directory, so a
// single look there covers the profiles of them all. Tests that interrupt something mid-run first
// wait for an early workbook to appear and record the engine's process ids while the run is still
// alive, because the ancestry that identifies them is lost with it.
const std::string Tabulis2Program = std::string(TOOL_DIR) + "/tabulis2";

// The album number appears twice, the second time behind a 5 to form the person number: Row("7",
// "100001") gives `7;MAT-1;Analiza;100001;5100001;Nowak;Jan;...`.
std::string Row(const std::string& number, const std::string& album) {
    return number + ";MAT-1;Analiza;" + album + ";5" + album + ";Nowak;Jan;1;S1;G1;N;1;db;1";
}

// A single student is enough for one workbook, which the run names after the protocol file and
// this number: egz.txt with number 7 becomes egz_7.xls.
std::string SmallProtocol(const std::string& number) {
    return testsupport::Protokol(testsupport::Naglowek, {Row(number, "100001")});
}

// A file that cannot be opened reads as an empty text, not as an error. ParentOf depends on that,
// since a process can vanish between being listed and being read.
std::string ReadText(const fs::path& path) {
    std::ifstream stream(path);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The parent of a process, or 0 when it is gone.
pid_t ParentOf(pid_t pid) {
    const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
    // The command name stands in parentheses and may itself contain spaces or `)`, so the fields
    // are counted from the last one. `812 (soffice.bin) S 790 ...` leaves `S 790 ...`: state S,
    // parent 790.
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(end + 2));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    // A zombie has ended and only waits for its parent to collect it, so it counts as gone.
    return state == 'Z' ? 0 : parent;
}

bool Alive(pid_t pid) {
    return ParentOf(pid) != 0;
}

// Every live process below `root` whose command line mentions soffice.
std::vector<pid_t> OfficeProcessesBelow(pid_t root) {
    // Must be called while `root` is still running: once it has ended, its children are given
    // another parent and the chain no longer leads to it.
    std::vector<pid_t> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        bool below = false;
        // Climbs from the parent, so `root` itself is not reported. The climb stops at process 1,
        // or at 0 when an ancestor disappears on the way.
        for (pid_t p = ParentOf(pid); p > 1 && !below; p = ParentOf(p))
            below = p == root;
        // The arguments in `cmdline` are separated by NUL bytes; the search runs over all of them
        // because ReadText returns a std::string, which does not end at the first NUL.
        if (below && ReadText(entry.path() / "cmdline").find("soffice") != std::string::npos)
            found.push_back(pid);
    }
    return found;
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
    // The steady clock keeps the limit right when the system time is changed. The condition is
    // tested before the deadline, so it gets one more try after the last sleep, and at least one
    // even with a limit of zero.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Fixture for the tests that start tabulis2 in the background. A run's files are found by the name
// given to Start: "large" writes large.out and large.err in the work directory.
class EngineLifecycleTest : public testing::Test {
  protected:
    EngineLifecycleTest() { fs::create_directories(temporary_); }

    // A run started in the background with its own temporary directory and no
    // engine named; standard output and error go to files of the work directory.
    pid_t Start(const std::vector<std::string>& args, const std::string& name,
                const testsupport::Environment& extra = {},
                const std::string& program = Tabulis2Program) {
        testsupport::Environment env{
            {"LC_ALL", "C.UTF-8"}, {"TABULIS_OFFICE_PIPE", ""}, {"TMPDIR", temporary_.string()}};
        // Applied after the defaults, so a test can replace the empty pipe name with that of a
        // real engine.
        for (const auto& [variable, value] : extra)
            env[variable] = value;
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> envp = testsupport::environmentWith(env);
        // The pointers are taken only when both string vectors are complete: a later push_back
        // could move the strings and leave the pointers dangling.
        std::vector<char*> argp, envpp;
        for (std::string& text : argv)
            argp.push_back(text.data());
        // posix_spawn finds the end of the argument and environment lists by a null pointer.
        argp.push_back(nullptr);
        for (std::string& text : envp)
            envpp.push_back(text.data());
        envpp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        // Truncation lets a test reuse a name for several runs and still read the output of the
        // latest one alone.
        posix_spawn_file_actions_addopen(&actions, 1, Work(name + ".out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, Work(name + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // posix_spawn returns the error number itself and does not search PATH, so the program has
        // to be given with its path.
        const int failure =
            posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envpp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0)
            throw std::runtime_error("cannot start tabulis2");
        return pid;
    }

    // Returns the raw status for WIFEXITED, WIFSIGNALED and the like. A signal arriving in the
    // test program can interrupt waitpid, which is then repeated. A process can be collected only
    // once, so call this once for each Start.
    static int Wait(pid_t pid) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }

    std::string Work(const std::string& name) const { return work_.file(name).string(); }

    // tabulis2 in a tool directory of its own, with copies of the templates.
    std::string ToolCopy(const std::string& name) const {
        const fs::path tools = work_.file(name);
        fs::create_directories(tools);
        for (const char* file : {"tabulis2", "formXLS.xls", "protXLS_.xlt"})
            fs::copy_file(std::string(TOOL_DIR) + "/" + file, tools / file);
        return (tools / "tabulis2").string();
    }
    // Standard output only; critical errors are expected there too.
    std::string Output(const std::string& name) const { return ReadText(Work(name + ".out")); }

    // Office profiles left in the runs' temporary directory.
    std::vector<std::string> Profiles() const {
        std::vector<std::string> left;
        // rfind with position 0 matches at the start only, which makes it a prefix test.
        for (const fs::directory_entry& entry : fs::directory_iterator(temporary_))
            if (entry.path().filename().string().rfind("tabulis2-office-", 0) == 0)
                left.push_back(entry.path().filename().string());
        return left;
    }

    // Declared before `temporary_`, which is initialised from it; members are initialised in the
    // order of declaration.
    const testsupport::TemporaryDirectory work_;
    const fs::path temporary_ = work_.file("tmp");
};

TEST_F(EngineLifecycleTest, TwoRunsAtOnceEachStartAnEngineOfTheirOwnAndBothSucceed) {
    testsupport::writeFile(Work("krotki.txt"), SmallProtocol("1"));
    testsupport::writeFile(Work("egz.txt"), testsupport::DuzyProtokol());
    // Separate tool directories: two runs sharing one still meet in its templates, which the
    // engine opens for writing until they are opened read-only.
    const pid_t large = Start({Work("egz.txt")}, "large", {}, ToolCopy("tools-large"));
    // Both runs are started before either is waited for, so that they overlap.
    const pid_t small = Start({Work("krotki.txt")}, "small", {}, ToolCopy("tools-small"));

    // The order of waiting does not matter: a run that has ended stays collectable until its own
    // Wait.
    const int smallStatus = Wait(small);
    const int largeStatus = Wait(large);
    ASSERT_TRUE(WIFEXITED(smallStatus));
    EXPECT_EQ(WEXITSTATUS(smallStatus), 0) << Output("small");
    ASSERT_TRUE(WIFEXITED(largeStatus));
    EXPECT_EQ(WEXITSTATUS(largeStatus), 0) << Output("large");
    EXPECT_TRUE(fs::exists(Work("krotki_1.xls")));
    // The large protocol file numbers its protocols from 300, one workbook for each.
    for (int p = 0; p < testsupport::DuzeProtokoly; ++p)
        EXPECT_TRUE(fs::exists(Work("egz_" + std::to_string(300 + p) + ".xls"))) << p;
    // Both runs had the same TMPDIR, so an empty list means that neither left a profile.
    EXPECT_EQ(Profiles(), std::vector<std::string>());
}

TEST_F(EngineLifecycleTest, AnEngineNamedByThePipeVariableIsUsedAndLeftRunning) {
    const std::string pipe = testsupport::OfficeEnvironment::engine().pipeName();
    testsupport::writeFile(Work("egz.txt"), SmallProtocol("7"));

    const pid_t run = Start({Work("egz.txt")}, "named", {{"TABULIS_OFFICE_PIPE", pipe}});
    const int status = Wait(run);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Output("named");
    EXPECT_EQ(Profiles(), std::vector<std::string>());
    // The named engine still answers: it reads the workbook back.
    const office::inspect::SavedWorkbook workbook(Work("egz_7.xls"));
    // The surname that Row puts into every protocol.
    EXPECT_EQ(workbook.text("B10"), "Nowak");
}

// Runs on an engine that others use too: each closes what it opened there (the macro workbook,
// and a grade sheet or annex a failure left open) and leaves what another client opened.
struct SharedEngineCase {
    // Becomes part of the test's name and is what PrintTo shows.
    const char* name;
    // Rows of the list file, which become the annex.
    int listedStudents;
    // Of the files a run writes; a limit the annex of 300 students passes fails its saving.
    const char* fileSizeLimit;
    // The exit status expected of each run.
    int status;
};

// GoogleTest calls this to describe the parameter; without it the struct would be printed as raw
// bytes.
void PrintTo(const SharedEngineCase& c, std::ostream* out) {
    *out << c.name;
}

class RunsOnASharedEngine : public EngineLifecycleTest,
                            public testing::WithParamInterface<SharedEngineCase> {};

TEST_P(RunsOnASharedEngine, LeaveItWithTheDocumentsItHadOpen) {
    const SharedEngineCase& c = GetParam();
    const std::string pipe = testsupport::OfficeEnvironment::engine().pipeName();
    std::vector<std::string> listed;
    // Students of a list carry no protocol number. Their albums start at 200000, away from the
    // 100001 of the protocol.
    for (int s = 0; s < c.listedStudents; ++s)
        listed.push_back(testsupport::Student("", 200000 + s));
    testsupport::writeFile(Work("egz.txt"), SmallProtocol("7"));
    testsupport::writeFile(Work("lista.txt"), testsupport::Protokol({}, listed));
    const office::inspect::ForeignDocument foreign;
    // Taken after the foreign document was opened, so the count includes it.
    const int before = office::inspect::openDocumentCount();

    // Repeating the run makes leftovers add up, and lets a later run meet whatever an earlier one
    // left in the engine.
    for (int n = 1; n <= 3; ++n) {
        // prlimit sets the limit and then replaces itself with tabulis2, so the process id and the
        // status from Wait are those of tabulis2. The `--` keeps the program's arguments from
        // being read as options of prlimit.
        const pid_t run =
            Start({"--fsize=" + std::string(c.fileSizeLimit), "--", Tabulis2Program,
                   Work("egz.txt"), Work("lista.txt")},
                  "run" + std::to_string(n), {{"TABULIS_OFFICE_PIPE", pipe}}, "/usr/bin/prlimit");
        const int status = Wait(run);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << Output("run" + std::to_string(n));
    }
    // The count alone would also match if a run closed the foreign document and left one of its
    // own open, hence the second check.
    EXPECT_EQ(office::inspect::openDocumentCount(), before);
    EXPECT_TRUE(foreign.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunsOnASharedEngine,
    testing::Values(SharedEngineCase{"ThatWriteTheirWorkbooks", 3, "unlimited", 0},
                    SharedEngineCase{"WhoseAnnexCannotBeSaved", 300, "20000", 1}),
    testsupport::CaseName());

TEST_F(EngineLifecycleTest, APipeVariableNamingNoEngineIsACriticalErrorAndStartsNone) {
    testsupport::writeFile(Work("egz.txt"), SmallProtocol("7"));
    // The process id keeps the name apart from those of other test programs running at the same
    // time.
    const std::string pipe = "tabulis2-nobody-" + std::to_string(getpid());

    const pid_t run = Start({Work("egz.txt")}, "nobody", {{"TABULIS_OFFICE_PIPE", pipe}});
    const int status = Wait(run);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // Compares the whole output, so any additional message fails the test too.
    EXPECT_EQ(Output("nobody"), "Wystąpił błąd krytyczny!\rno office engine listens on the pipe " +
                                    pipe + " (TABULIS_OFFICE_PIPE)\n");
    EXPECT_FALSE(fs::exists(Work("egz_7.xls")));
    EXPECT_EQ(Profiles(), std::vector<std::string>());
}

// A socket where the engine's pipe of that name would be, which takes connections and never
// answers them.
class SilentEngine {
  public:
    // The name contains the user id, so the run must belong to the same user: user 1000 and pipe
    // `x` give `/tmp/OSL_PIPE_1000_x`.
    explicit SilentEngine(const std::string& pipe)
        : path_("/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + pipe) {
        // Close-on-exec keeps the spawned runs from inheriting the listening socket.
        socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At most one byte less than the field is copied, and the address was zeroed, so the path
        // stays terminated.
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        // bind fails when the path already exists, even if it is only a leftover that nobody
        // listens on.
        fs::remove(path_);
        // There is no accept: the kernel completes connections into the backlog by itself, so a
        // client connects and then waits for an answer in vain. ADD_FAILURE is used because the
        // ASSERT macros return from the function, which a constructor does not allow.
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(socket_, 8) != 0)
            ADD_FAILURE() << "cannot listen at " << path_;
    }
    ~SilentEngine() {
        close(socket_);
        // Closing a Unix socket does not remove its file.
        fs::remove(path_);
    }
    // A copy would close the same descriptor and remove the same path a second time.
    SilentEngine(const SilentEngine&) = delete;
    SilentEngine& operator=(const SilentEngine&) = delete;

  private:
    std::string path_;
    int socket_ = -1;
};

TEST_F(EngineLifecycleTest, AnEngineThatTakesTheConnectionButNeverAnswersIsACriticalErrorInTime) {
    testsupport::writeFile(Work("egz.txt"), SmallProtocol("7"));
    const std::string pipe = "tabulis2-silent-" + std::to_string(getpid());
    // Outlives the loop, so every case finds the same listening socket.
    const SilentEngine silent(pipe);

    // The limit is a setting (60 s when unset); a value that is no whole number of seconds
    // from 1 to 3600 is a critical error before anything is written.
    struct Case {
        const char* seconds;
        std::string output;
    };
    const std::string refused =
        "Wystąpił błąd krytyczny!\rTABULIS_OFFICE_ANSWER_SECONDS must be "
        "a whole number of seconds from 1 to 3600, not ";
    for (const Case& c :
         {Case{"3", "Wystąpił błąd krytyczny!\rthe office engine on the pipe " + pipe +
                        " took the connection but did not answer within 3 s\n"},
          Case{"0", refused + "\"0\"\n"}, Case{"4000", refused + "\"4000\"\n"},
          Case{"2s", refused + "\"2s\"\n"}}) {
        SCOPED_TRACE(c.seconds);
        const auto started = std::chrono::steady_clock::now();
        const pid_t run =
            Start({Work("egz.txt")}, "silent",
                  {{"TABULIS_OFFICE_PIPE", pipe}, {"TABULIS_OFFICE_ANSWER_SECONDS", c.seconds}});
        const int status = Wait(run);
        // The longest limit set here, 3 s, plus a minute for everything else the run does.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s + 60s);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(Output("silent"), c.output);
        EXPECT_FALSE(fs::exists(Work("egz_7.xls")));
    }
}

TEST_F(EngineLifecycleTest, AnEngineThatDiesMidRunIsReportedOnceAndLeavesNoPartialWorkbook) {
    // One student in protocol 1, then many in protocol 2: the engine dies while they are written.
    std::vector<std::string> rows{testsupport::Student("1", 100000)};
    // Albums 100001 to 105000, enough rows to keep the engine busy with protocol 2 when it is
    // killed.
    for (int s = 1; s <= 5000; ++s)
        rows.push_back(testsupport::Student("2", 100000 + s));
    testsupport::writeFile(Work("egz.txt"), testsupport::Protokol(testsupport::Naglowek, rows));
    const pid_t run = Start({Work("egz.txt")}, "run");
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Work("egz_1.xls")); }, 180s)) << Output("run");
    const std::vector<pid_t> engine = OfficeProcessesBelow(run);
    ASSERT_FALSE(engine.empty());
    // SIGKILL cannot be handled, so the engine gets no chance to finish or tidy up; whatever is
    // cleaned afterwards is the work of the run.
    for (const pid_t pid : engine)
        kill(pid, SIGKILL);

    const int status = Wait(run);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string output = Output("run");
    EXPECT_EQ(output.rfind("Wystąpił błąd krytyczny!\rthe office engine is gone", 0), 0u) << output;
    // The message is divided by `\r`, which is not counted, so one `\n` means one report.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    // Only complete workbooks are left: the first one, and no file of the second.
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(work_.path()))
        if (entry.is_regular_file())
            files.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order. In the expected list egz.txt comes before egz_1.xls
    // because `.` sorts before `_`.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"egz.txt", "egz_1.xls", "run.err", "run.out"}));
    EXPECT_EQ(Profiles(), std::vector<std::string>());
}

struct SignalCase {
    int signal;
    const char* name;
    // Whether the engine must be gone when the run has ended (otherwise soon after).
    bool goneAtExit;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class EngineOfAnInterruptedRun : public EngineLifecycleTest,
                                 public testing::WithParamInterface<SignalCase> {};

TEST_P(EngineOfAnInterruptedRun, EndsWithTheRunAndLeavesNoProfile) {
    testsupport::writeFile(Work("egz.txt"), testsupport::DuzyProtokol());
    const pid_t run = Start({Work("egz.txt")}, "run");
    // Mid-run: the first of three workbooks is written.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Work("egz_300.xls")); }, 180s)) << Output("run");
    const std::vector<pid_t> engine = OfficeProcessesBelow(run);
    // Without an engine and a profile at this point, finding none afterwards would prove nothing.
    ASSERT_FALSE(engine.empty());
    ASSERT_FALSE(Profiles().empty());

    // Only the run is signalled, not the engine's processes, so their end has to follow from that
    // of the run.
    kill(run, GetParam().signal);
    const int status = Wait(run);
    // The run must end by the signal itself; one that caught it and then exited with a code would
    // fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    // Checks the ids recorded before the signal, since OfficeProcessesBelow cannot trace them once
    // the run is dead.
    const auto gone = [&] {
        for (const pid_t pid : engine)
            if (Alive(pid))
                return false;
        return Profiles().empty();
    };
    // Tested at once, without polling: the engine and its profile must already be gone when Wait
    // returns.
    if (GetParam().goneAtExit) {
        EXPECT_TRUE(gone());
    }
    EXPECT_TRUE(WaitFor(gone, 30s));
    EXPECT_EQ(Profiles(), std::vector<std::string>());
    // The last of the workbooks 300 to 302; its absence shows that the signal came before the work
    // was finished.
    EXPECT_FALSE(fs::exists(Work("egz_302.xls")));
}

// SIGKILL cannot be caught, so the run cannot clean up after itself there; the engine and profile
// only have to disappear within the 30 s of the test.
INSTANTIATE_TEST_SUITE_P(Signals, EngineOfAnInterruptedRun,
                         testing::Values(SignalCase{SIGINT, "Interrupt", true},
                                         SignalCase{SIGTERM, "Terminate", true},
                                         SignalCase{SIGKILL, "Kill", false}),
                         [](const testing::TestParamInfo<SignalCase>& info) {
                             // Ends the test's name, as in
                             // `EndsWithTheRunAndLeavesNoProfile/Interrupt`, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
