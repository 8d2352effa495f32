#include "testsupport/hang_watch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/program_run.h"

extern char** environ;

namespace testsupport {
namespace {

constexpr auto stackDumpLimit = std::chrono::seconds(60);

// The parent of process `pid`, from /proc; 0 when it cannot be read.
pid_t parentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t end = line.rfind(')');  // the command name may hold spaces
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(end + 1));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

// Every process below `root`, parents before their children.
std::vector<pid_t> descendantsOf(pid_t root) {
    std::vector<std::pair<pid_t, pid_t>> processes;  // pid, parent
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos)
            processes.emplace_back(std::stoi(name), parentOf(std::stoi(name)));
    }
    std::vector<pid_t> found{root};
    for (std::size_t next = 0; next < found.size(); ++next)
        for (const auto& [pid, parent] : processes)
            if (parent == found[next])
                found.push_back(pid);
    found.erase(found.begin());
    return found;
}

// Prints the stacks of every thread of `pid` on `report`.
void printStacks(pid_t pid, int report) {
    dprintf(report, "--- stacks of process %d\n", static_cast<int>(pid));
    std::vector<std::string> argv{
        "gdb", "-batch", "-nx", "-p", std::to_string(pid), "-ex", "thread apply all bt"};
    posix_spawn_file_actions_t toReport;
    posix_spawn_file_actions_init(&toReport);
    posix_spawn_file_actions_adddup2(&toReport, report, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&toReport, report, STDERR_FILENO);
    pid_t gdb = 0;
    const int failure =
        posix_spawnp(&gdb, "gdb", &toReport, nullptr, pointersTo(argv).data(), environ);
    posix_spawn_file_actions_destroy(&toReport);
    if (failure != 0) {
        dprintf(report, "(gdb cannot be started)\n");
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + stackDumpLimit;
    int status = 0;
    while (waitpid(gdb, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(gdb, SIGKILL);
            waitpid(gdb, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Where the stacks go: the file named by TEST_HANG_LOG, appended to, which outlives a
// test run whose output is dropped (ctest keeps none of an attempt that is repeated);
// standard error when it is not set or cannot be opened.
int openHangReport() {
    const char* name = std::getenv("TEST_HANG_LOG");
    if (name == nullptr || *name == '\0')
        return STDERR_FILENO;
    const int report = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return report < 0 ? STDERR_FILENO : report;
}

[[noreturn]] void reportHang(const std::string& test, std::chrono::seconds limit) {
    const std::string headline = "HANG: " + test + " still runs after " +
                                 std::to_string(limit.count()) + " s (process " +
                                 std::to_string(getpid()) + ")";
    const int report = openHangReport();
    std::cerr << '\n'
              << headline << "; stacks of the test program and its children follow"
              << (report == STDERR_FILENO ? "."
                                          : std::string(" in ") + std::getenv("TEST_HANG_LOG"))
              << std::endl;
    if (report != STDERR_FILENO)
        dprintf(report, "\n%s\n", headline.c_str());
    const std::vector<pid_t> children = descendantsOf(getpid());
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    printStacks(getpid(), report);
    for (const pid_t child : children)
        printStacks(child, report);
    for (const pid_t child : children)
        kill(child, SIGKILL);
    std::abort();
}

// The deadline of the case in hand and the thread that waits for it. It is made once and never
// destroyed: nothing is torn down at exit, where a forked death-test child, which has the state
// but not the thread, would wait for the thread for ever.
class Watch {
  public:
    explicit Watch(std::chrono::seconds limit) : limit_(limit) {
        std::thread([this] { waitForDeadlines(); }).detach();
    }

    void start(const std::string& test) {
        const std::lock_guard<std::mutex> hold(lock_);
        test_ = test;
        deadline_ = std::chrono::steady_clock::now() + limit_;
        changed_.notify_all();
    }

    void stop() {
        const std::lock_guard<std::mutex> hold(lock_);
        deadline_.reset();
        changed_.notify_all();
    }

  private:
    [[noreturn]] void waitForDeadlines() {
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            if (!deadline_)
                changed_.wait(hold);
            else if (changed_.wait_until(hold, *deadline_) == std::cv_status::timeout &&
                     deadline_ && std::chrono::steady_clock::now() >= *deadline_)
                reportHang(test_, limit_);
        }
    }

    const std::chrono::seconds limit_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::string test_;
};

class HangWatch : public ::testing::EmptyTestEventListener {
  public:
    explicit HangWatch(Watch& watch) : watch_(watch) {}
    void OnTestStart(const ::testing::TestInfo& info) override {
        watch_.start(std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { watch_.stop(); }

  private:
    Watch& watch_;
};

}  // namespace

void watchForHangs(std::chrono::seconds limit) {
    static Watch* const watch = new Watch(limit);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangWatch(*watch));
}

}  // namespace testsupport
