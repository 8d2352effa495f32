/*
 * Runs a program from the tool directory and returns its status, either simply waiting for it or
 * also gathering its standard error through a pipe. Gathering needs a fixed order: start without
 * waiting, close this process's write end, read to the end, and only then wait.
 */
#include "recognisers/common/tool_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "platform/program_start.h"

namespace recognisers {
namespace {

std::string toolPath(const std::string& toolDir, const std::string& program) {
    return toolDir + "/" + program;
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
    // The -1 marks the end as closed, so the destructor's second call does not close a descriptor
    // number that may have been reused since.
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
        // Zero is the end of the data; a read error other than an interruption also ends the text,
        // keeping what came before it.
        if (got <= 0) {
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

int runTool(const std::string& toolDir, const std::string& program,
            const std::vector<std::string>& arguments) {
    return platform::startProgram(toolPath(toolDir, program), arguments).status;
}

ToolRun runToolCollectingErrors(const std::string& toolDir, const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment) {
    Pipe pipe;
    const platform::ProgramRun started = platform::startProgram(
        toolPath(toolDir, program), arguments,
        {.wait = false, .standardError = pipe.writeEnd(), .environment = environment});
    // End of file comes only when no write end is open any more; with this one left open,
    // readToEnd would wait forever.
    pipe.closeWriteEnd();
    ToolRun run;
    // Read before waiting: a program that fills the pipe blocks until someone reads, so waiting
    // first could hang both.
    run.errors = readToEnd(pipe.readEnd());
    run.status = platform::waitForProgram(started.pid);
    // The pipe took the messages away from the terminal, so they are passed on here, in one piece
    // after the program has ended.
    std::cerr << run.errors << std::flush;
    return run;
}

}  // namespace recognisers
