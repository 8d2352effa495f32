// Runs a program as a child process and collects what it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    int signal = 0;   // the signal that ended the program, 0 when it exited
    std::string out;  // standard output
    std::string err;  // standard error
};

// Variables that override the test's own environment; an empty value removes the variable.
using Environment = std::map<std::string, std::string>;

// The null-terminated array of pointers into `texts` that exec functions take.
std::vector<char*> pointersTo(std::vector<std::string>& texts);

// The test's environment changed by `changes`, as "NAME=value" entries.
std::vector<std::string> environmentWith(const Environment& changes);

// Runs the program (a path, not searched for) with the arguments in `dir` (the
// test's working directory when empty) and the environment changed by `env`;
// `input` is its whole standard input. Waits for it; throws std::runtime_error
// when it cannot be started.
ProgramResult runProgram(const std::filesystem::path& path, const std::vector<std::string>& args,
                         const std::filesystem::path& dir = {}, const Environment& env = {},
                         const std::string& input = {});

}  // namespace testsupport
