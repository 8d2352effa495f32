#include "tool_runner.h"

#include "argument_vector.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

extern char** environ;

namespace recognisers {
namespace {

// Starts the program with the file actions (none when null) and returns its process id.
pid_t start(const std::string& toolDir, const std::string& program,
            const std::vector<std::string>& arguments, const posix_spawn_file_actions_t* actions) {
    const std::string path = toolDir + "/" + program;
    const ArgumentVector argv(path, arguments);
    std::cout.flush();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), actions, nullptr, argv.data(), environ);
    if (error != 0) {
        throw std::runtime_error("Cannot start " + path + ": " + std::strerror(error));
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A pipe whose ends are closed on exec and when it goes.
class Pipe {
  public:
    Pipe() {
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("Cannot make a pipe: ") + std::strerror(errno));
        }
    }
    ~Pipe() {
        closeWriteEnd();
        close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    void closeWriteEnd() {
        if (ends_[1] >= 0) {
            close(ends_[1]);
            ends_[1] = -1;
        }
    }

  private:
    std::array<int, 2> ends_{-1, -1};
};

std::string readToEnd(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// File actions that make the pipe's write end the program's standard error.
class ErrorsIntoPipe {
  public:
    explicit ErrorsIntoPipe(const Pipe& pipe) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_adddup2(&actions_, pipe.writeEnd(), STDERR_FILENO);
    }
    ~ErrorsIntoPipe() { posix_spawn_file_actions_destroy(&actions_); }
    ErrorsIntoPipe(const ErrorsIntoPipe&) = delete;
    ErrorsIntoPipe& operator=(const ErrorsIntoPipe&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
};

}  // namespace

int runTool(const std::string& toolDir, const std::string& program,
            const std::vector<std::string>& arguments) {
    return waitFor(start(toolDir, program, arguments, nullptr));
}

ToolRun runToolCollectingErrors(const std::string& toolDir, const std::string& program,
                                const std::vector<std::string>& arguments) {
    Pipe pipe;
    const ErrorsIntoPipe actions(pipe);
    const pid_t pid = start(toolDir, program, arguments, actions.get());
    pipe.closeWriteEnd();
    ToolRun run;
    run.errors = readToEnd(pipe.readEnd());
    run.status = waitFor(pid);
    std::cerr << run.errors << std::flush;
    return run;
}

}  // namespace recognisers
