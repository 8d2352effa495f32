// Starting a program directly from an argument vector: no shell ever sees an argument.
#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The null-terminated array of C strings that exec and posix_spawn take: the program path,
// then the arguments (or an environment's "NAME=value" entries). Built before a fork, so that
// the child only reads it.
class ArgumentVector {
  public:
    explicit ArgumentVector(std::vector<std::string> words);
    ArgumentVector(const std::string& program, const std::vector<std::string>& arguments);
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    char* const* data() const { return pointers_.data(); }

  private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

// How a program is started.
struct StartOptions {
    bool wait = true;         // wait until it has ended
    bool ownSession = false;  // in a session of its own (setsid), apart from our terminal
    int standardError = -1;   // when >= 0: the descriptor that becomes its standard error
    std::vector<std::string> environment{};  // "NAME=value": set for it over this process's own
};

// What became of a started program.
struct ProgramRun {
    pid_t pid = -1;
    int status = 0;  // when waited for: its exit status, -1 when a signal ended it
};

// A program that could not be started; what(): "Cannot start PATH: reason".
class StartFailure : public std::runtime_error {
  public:
    StartFailure(const std::string& path, int error);
};

// Starts `path` (no PATH lookup) with the arguments and this process's environment (with the
// options' variables set), the standard streams inherited; standard output is flushed first.
// Throws StartFailure.
ProgramRun startProgram(const std::string& path, const std::vector<std::string>& arguments,
                        const StartOptions& options = {});

// Waits for a program started without waiting; its exit status, -1 when a signal ended it.
int waitForProgram(pid_t pid);

}  // namespace platform
