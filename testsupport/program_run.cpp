/*
 * Runs a child program to its end with its standard streams on pipes, and returns its exit status,
 * signal and output. runProgram builds the arguments and environment, spawns the child, closes the
 * child's pipe ends in this process and hands the rest to exchange. There one poll loop feeds the
 * input and collects both outputs side by side, so that a full pipe in one direction does not
 * stall the others.
 */
#include "testsupport/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace testsupport {
namespace {

// A pipe whose ends close with the object.
struct Pipe {
    std::array<int, 2> ends{-1, -1};
    Pipe() {
        // Close-on-exec keeps these descriptors out of the child, except for the copies that dup2
        // makes on its standard streams.
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("cannot create a pipe");
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void closeEnd(int end) {
        if (ends[end] >= 0)
            close(ends[end]);
        // -1 marks the end as closed: a second close does nothing, and poll skips a negative
        // descriptor.
        ends[end] = -1;
    }
};

// Appends what can be read from the pipe now; closes it at its end.
void drain(Pipe& from, std::string& into) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(from.ends[0], buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // EAGAIN means empty for now, so the pipe stays open for the next poll; end of file or
        // another error closes it. EINTR just reads again.
        if (n == 0 || (errno != EINTR && errno != EAGAIN))
            from.closeEnd(0);
        if (n == 0 || errno != EINTR)
            return;
    }
}

// Feeds `input` to the child, collects its output and error, and returns its
// wait status. Output still held open by a program the child left running is
// read as far as it has come when the child ends.
int exchange(pid_t child, Pipe& in, Pipe& out, Pipe& err, const std::string& input,
             ProgramResult& result) {
    std::size_t written = 0;
    if (input.empty())
        in.closeEnd(1);
    // Non-blocking ends let drain stop at an empty pipe and let write take only what fits; the
    // rest goes out from `written` in later rounds.
    for (int fd : {in.ends[1], out.ends[0], err.ends[0]})
        if (fd >= 0)
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    for (;;) {
        std::array<pollfd, 3> fds{pollfd{in.ends[1], POLLOUT, 0}, pollfd{out.ends[0], POLLIN, 0},
                                  pollfd{err.ends[0], POLLIN, 0}};
        // The 100 ms limit lets waitpid below notice a child that has ended while a program it
        // started holds the outputs open and silent.
        if (poll(fds.data(), fds.size(), 100) < 0 && errno != EINTR)
            throw std::runtime_error("poll failed");
        if (fds[0].revents != 0) {
            const ssize_t n = (fds[0].revents & POLLOUT) ? write(in.ends[1], input.data() + written,
                                                                 input.size() - written)
                                                         : -1;
            if (n > 0)
                written += static_cast<std::size_t>(n);
            // Closing after the last byte gives the child its end of input; an error such as EPIPE
            // also ends the feeding.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size())
                in.closeEnd(1);
        }
        if (fds[1].revents != 0)
            drain(out, result.out);
        if (fds[2].revents != 0)
            drain(err, result.err);
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child || (out.ends[0] < 0 && err.ends[0] < 0)) {
            if (ended != child)
                while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
                }
            // The child may have written between the last drain and its end, so the pipes are read
            // once more.
            if (out.ends[0] >= 0)
                drain(out, result.out);
            if (err.ends[0] >= 0)
                drain(err, result.err);
            return status;
        }
    }
}

}  // namespace

// The pointers lead into `texts`, which must outlive them unchanged; the null ends the list for
// exec.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// With A set to an empty value and B to 2, the inherited A and B are both left out and only B=2 is
// added.
std::vector<std::string> environmentWith(const Environment& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (changes.count(text.substr(0, text.find('='))) == 0)
            entries.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty())
            entries.push_back(name + "=" + value);
    return entries;
}

ProgramResult runProgram(const std::filesystem::path& path, const std::vector<std::string>& args,
                         const std::filesystem::path& dir, const Environment& env,
                         const std::string& input) {
    std::vector<std::string> argv{path.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = environmentWith(env);
    Pipe in, out, err;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
    if (!dir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    // The test ignores SIGPIPE and SIGXFSZ; the child starts as from a shell, with their defaults.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0].c_str(), &actions, &attributes,
                                    pointersTo(argv).data(), pointersTo(envp).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("cannot start " + path.string());
    // While this process held a write end of `out` or `err`, reading would never meet end of file.
    in.closeEnd(0);
    out.closeEnd(1);
    err.closeEnd(1);

    ProgramResult result;
    const int status = exchange(child, in, out, err, input, result);
    // An exit with 3 gives status 3 and signal 0; a kill by SIGKILL gives -1 and 9.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

}  // namespace testsupport
