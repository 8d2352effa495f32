#include "tool_runner.h"

#include "argument_vector.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

extern char** environ;

namespace recognisers {

int runTool(const std::string& toolDir, const std::string& program,
            const std::vector<std::string>& arguments) {
    const std::string path = toolDir + "/" + program;
    const ArgumentVector argv(path, arguments);

    std::cout.flush();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        throw std::runtime_error("Cannot start " + path + ": " + std::strerror(error));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace recognisers
