#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

using EnvironmentSetting = std::pair<std::string, std::string>;

// In a child process: enters workDir, adds the environment settings and
// becomes the program; ends the child with status 127 when that fails.
[[noreturn]] void becomeProgram(const std::filesystem::path& program,
                                const std::vector<std::string>& args,
                                const std::filesystem::path& workDir,
                                const std::vector<EnvironmentSetting>& environment);

// Runs the program in workDir with the extra environment settings, standard
// input from /dev/null, and waits for it.
ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::filesystem::path& workDir,
                      const std::vector<EnvironmentSetting>& environment);
