/*
 * Drives an interactive program on a pseudo-terminal and returns its output and status. The parent
 * collects output until the terminal closes or stays silent too long, and types an answer once its
 * prompt has appeared, taking the exchanges strictly in order. Standard output and standard error
 * arrive mixed in run.out, since both are the terminal.
 */
#include "recognisers/sheetscan/test_support/terminal_run.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace scanning {

namespace {

// Limits one wait for output, not the whole run; a program that keeps printing can go on longer.
constexpr int silenceLimitMs = 10000;

enum class Reading { Data, Closed, Silent };

Reading readSome(int terminal, std::string& output) {
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, silenceLimitMs) <= 0)
        return Reading::Silent;
    char buffer[4096];
    const ssize_t count = read(terminal, buffer, sizeof buffer);
    if (count <= 0)
        return Reading::Closed;  // EIO once the program has closed the terminal
    output.append(buffer, static_cast<std::size_t>(count));
    return Reading::Data;
}

}  // namespace

testsupport::ProgramResult runOnTerminal(const std::filesystem::path& program,
                                         const std::vector<std::string>& args,
                                         const std::filesystem::path& workDir,
                                         const testsupport::Environment& environment,
                                         const std::vector<TerminalExchange>& exchanges) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = testsupport::environmentWith(environment);
    const std::vector<char*> argPointers = testsupport::pointersTo(argv);
    const std::vector<char*> envPointers = testsupport::pointersTo(envp);

    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        throw std::runtime_error("forkpty failed");
    if (child == 0) {
        if (chdir(workDir.c_str()) == 0)
            execve(argPointers[0], argPointers.data(), envPointers.data());
        _exit(127);
    }

    testsupport::ProgramResult run;
    std::size_t searchFrom = 0;
    auto exchange = exchanges.begin();
    Reading reading = Reading::Data;
    while (reading == Reading::Data) {
        if (exchange != exchanges.end()) {
            const std::size_t at = run.out.find(exchange->prompt, searchFrom);
            if (at != std::string::npos) {
                // Searching on from behind the answered prompt keeps a repeated prompt from
                // matching the same text twice: a 6-character prompt found at 10 moves the search
                // to 16.
                searchFrom = at + exchange->prompt.size();
                const std::string typed = exchange->answer(run.out);
                if (write(terminal, typed.data(), typed.size()) !=
                    static_cast<ssize_t>(typed.size()))
                    throw std::runtime_error("cannot type on the terminal");
                ++exchange;
                // Looks for the next prompt in the text already read before waiting again, as one
                // read may bring several prompts.
                continue;
            }
        }
        reading = readSome(terminal, run.out);
    }
    // Without the kill, waitpid could wait for ever on a program that is itself waiting for input;
    // the killed program gives status -1.
    if (reading == Reading::Silent)
        kill(child, SIGKILL);
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    close(terminal);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return run;
}

}  // namespace scanning
