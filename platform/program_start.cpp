/*
 * Starts a program with posix_spawn and turns the way it ended into a number. The argument array,
 * the environment array and the spawn settings are locals of startProgram, because posix_spawn
 * gets only pointers into them and they must last until it returns. A caller that chose not to
 * wait receives the process id and passes it to waitForProgram later.
 */
#include "platform/program_start.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

extern char** environ;

namespace platform {
namespace {

// posix_spawn's attributes and file actions for the options, released when it goes.
class SpawnSettings {
  public:
    explicit SpawnSettings(const StartOptions& options) {
        posix_spawnattr_init(&attributes_);
        posix_spawn_file_actions_init(&actions_);
        if (options.ownSession)
            posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID);
        // The duplication takes place in the new process, so this process keeps its own standard
        // error.
        if (options.standardError >= 0)
            posix_spawn_file_actions_adddup2(&actions_, options.standardError, STDERR_FILENO);
    }
    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    const posix_spawnattr_t* attributes() const { return &attributes_; }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }

  private:
    posix_spawnattr_t attributes_{};
    posix_spawn_file_actions_t actions_{};
};

// This process's environment with the variables of `settings` ("NAME=value") set.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    const auto setHere = [&settings](const std::string& entry) {
        // The equals sign stays part of the name, so that only whole names match: the entry
        // "PATH=/bin" gives "PATH=", which the setting "PATHX=1" does not start with.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        for (const std::string& setting : settings)
            if (setting.starts_with(name))
                return true;
        return false;
    };
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!setHere(*entry))
            entries.emplace_back(*entry);
    entries.insert(entries.end(), settings.begin(), settings.end());
    return entries;
}

}  // namespace

ArgumentVector::ArgumentVector(std::vector<std::string> words) : words_(std::move(words)) {
    // Pointers are taken only once the strings are in their final place. A short string may keep
    // its characters inside the object, so copying or moving it later could leave its pointer
    // dangling.
    for (std::string& word : words_)
        pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
}

ArgumentVector::ArgumentVector(const std::string& program,
                               const std::vector<std::string>& arguments)
    : ArgumentVector([&] {
          std::vector<std::string> words{program};
          words.insert(words.end(), arguments.begin(), arguments.end());
          return words;
      }()) {}

StartFailure::StartFailure(const std::string& path, int error)
    : std::runtime_error("Cannot start " + path + ": " + std::strerror(error)) {}

ProgramRun startProgram(const std::string& path, const std::vector<std::string>& arguments,
                        const StartOptions& options) {
    const ArgumentVector argv(path, arguments);
    const SpawnSettings settings(options);
    const ArgumentVector environment(environmentWith(options.environment));
    // Text still buffered here would otherwise appear after the program's own output.
    std::cout.flush();
    ProgramRun run;
    // The error number is the return value; errno is not consulted.
    const int error = posix_spawn(&run.pid, path.c_str(), settings.actions(), settings.attributes(),
                                  argv.data(), environment.data());
    if (error != 0)
        throw StartFailure(path, error);
    if (options.wait)
        run.status = waitForProgram(run.pid);
    return run;
}

int waitForProgram(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
