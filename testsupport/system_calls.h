// Which system calls the programs of a run made, as strace sees them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testsupport/program_run.h"

namespace testsupport {

struct TracedRun {
    ProgramResult result;              // of the program itself
    std::map<std::string, int> calls;  // per program (the file name it ran): how often it made
                                       // the traced call
};

// Runs the program as runProgram does, under strace following every process it starts, and
// counts the system call `call` (such as "fsync") per program; a process is counted under the
// last program it executed, and one that executed none (a thread) under "(a thread or fork)"
// when it made the call. Throws std::runtime_error when strace cannot run it.
TracedRun traceSystemCall(const std::string& call, const std::filesystem::path& path,
                          const std::vector<std::string>& args, const std::filesystem::path& dir,
                          const Environment& env = {});

}  // namespace testsupport
