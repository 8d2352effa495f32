#include "workbooks/office/office_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/private_directory.h"
#include "platform/program_start.h"
#include "platform/system_error.h"
#include "workbooks/office/engine_charset.h"
#include "workbooks/office/office.h"

extern char** environ;

namespace office {
namespace {

// Sent by the owner after it asked the engine to terminate: the guard then gives it time.
constexpr char shutDownAsked = 'q';
constexpr int shutDownGraceMs = 20000;
constexpr int endGraceMs = 3000;
constexpr int pollMs = 100;
constexpr int channelFd = 3;

// The engine started last, for the signal handler.
std::atomic<int> lastChannel{-1};
std::atomic<pid_t> lastGuard{-1};

std::filesystem::path makeProfileDirectory() {
    try {
        return platform::makePrivateDirectory("tabulis2-office");
    } catch (const platform::SystemError& e) {
        throw Error("cannot create an office profile: " + e.reason());
    }
}

std::string findInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
    for (;;) {
        const std::size_t colon = rest.find(':');
        const std::string_view directory = rest.substr(0, colon);
        const std::string candidate =
            (directory.empty() ? std::string(".") : std::string(directory)) + "/" + program;
        struct stat status {};
        if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            throw Error("cannot start " + program + ": " + std::strerror(ENOENT));
        rest.remove_prefix(colon + 1);
    }
}

// This process's environment with the engine's locale in place of the user's.
std::vector<std::string> engineEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::strncmp(*variable, "LC_ALL=", 7) != 0)
            variables.emplace_back(*variable);
    variables.push_back(std::string("LC_ALL=") + windows1250Locale);
    return variables;
}

// What follows runs in the forked guard, possibly forked from a process with
// threads: only async-signal-safe calls.

void sleepMs(int milliseconds) {
    timespec interval{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&interval, nullptr);
}

bool waitForExit(pid_t pid, int milliseconds) {
    for (int waited = 0;; waited += 20) {
        const pid_t result = waitpid(pid, nullptr, WNOHANG);
        if (result == pid || (result < 0 && errno == ECHILD))
            return true;
        if (waited >= milliseconds)
            return false;
        sleepMs(20);
    }
}

// Keeps only the standard streams and the channel (on fd 3, closed on exec).
void keepOnlyChannel(int channel) {
    if (channel != channelFd) {
        dup2(channel, channelFd);
        close(channel);
    }
    fcntl(channelFd, F_SETFD, FD_CLOEXEC);
    close_range(channelFd + 1, ~0U, 0);
}

[[noreturn]] void startOffice(char* const* office, char* const* environment) {
    setpgid(0, 0);
    const int null = open("/dev/null", O_RDWR);
    for (const int fd : {0, 1, 2})
        dup2(null, fd);
    execve(office[0], office, environment);
    _exit(127);
}

// Reads the channel: false once the owner let go (end of file or error).
bool ownerHolds(bool& graceful) {
    pollfd channel{channelFd, POLLIN, 0};
    if (poll(&channel, 1, pollMs) <= 0)
        return true;
    char message = 0;
    const ssize_t n = read(channelFd, &message, 1);
    if (n == 1) {
        graceful = graceful || message == shutDownAsked;
        return true;
    }
    return n < 0 && (errno == EINTR || errno == EAGAIN);
}

// Starts soffice in a process group of its own and ends it, with its whole
// group, when the owner lets go; then removes the profile. Ends when soffice ends.
[[noreturn]] void guard(int channel, char* const* office, char* const* environment,
                        char* const* removeProfile) {
    setpgid(0, 0);
    keepOnlyChannel(channel);
    const pid_t pid = fork();
    if (pid == 0)
        startOffice(office, environment);
    if (pid > 0) {
        setpgid(pid, pid);
        bool graceful = false;
        bool ended = false;
        while (!(ended = waitForExit(pid, 0)) && ownerHolds(graceful)) {
        }
        if (!ended && !(graceful && waitForExit(pid, shutDownGraceMs))) {
            kill(-pid, SIGTERM);
            if (!waitForExit(pid, endGraceMs))
                kill(-pid, SIGKILL);
        }
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    execve(removeProfile[0], removeProfile, environ);
    _exit(1);
}

}  // namespace

OfficeProcess::OfficeProcess()
    : profile_(makeProfileDirectory()), pipe_(profile_.filename().string()) {
    try {
        const platform::ArgumentVector office(
            {findInPath("soffice"), "-env:UserInstallation=file://" + profile_.string(),
             "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
             "--accept=pipe,name=" + pipe_ + ";urp;"});
        // Built like an argument vector: the same null-terminated array of C strings.
        const platform::ArgumentVector environment(engineEnvironment());
        // The engine leaves its pipe's socket behind when it is killed.
        const platform::ArgumentVector removeProfile(
            {"/bin/rm", "-rf", "--", profile_.string(),
             "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + pipe_});
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw Error(std::string("cannot start soffice: ") + std::strerror(errno));
        guard_ = fork();
        if (guard_ == 0) {
            close(ends[0]);
            guard(ends[1], office.data(), environment.data(), removeProfile.data());
        }
        const int forkError = errno;
        close(ends[1]);
        if (guard_ < 0) {
            close(ends[0]);
            throw Error(std::string("cannot start soffice: ") + std::strerror(forkError));
        }
        channel_ = ends[0];
        lastGuard = guard_;
        lastChannel = channel_;
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
        throw;
    }
}

OfficeProcess::~OfficeProcess() {
    int channel = channel_;
    lastChannel.compare_exchange_strong(channel, -1);
    if (terminationAsked_)
        send(channel_, &shutDownAsked, 1, MSG_NOSIGNAL);
    close(channel_);
    while (!guardEnded_ && waitpid(guard_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool OfficeProcess::running() {
    if (!guardEnded_) {
        const pid_t result = waitpid(guard_, nullptr, WNOHANG);
        guardEnded_ = result == guard_ || (result < 0 && errno == ECHILD);
    }
    return !guardEnded_;
}

void OfficeProcess::endFromSignalHandler() noexcept {
    const int channel = lastChannel.exchange(-1);
    if (channel < 0)
        return;
    const int savedErrno = errno;
    close(channel);
    while (waitpid(lastGuard, nullptr, 0) < 0 && errno == EINTR) {
    }
    errno = savedErrno;
}

}  // namespace office
