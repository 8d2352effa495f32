#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "testsupport/program_run.h"

namespace scanning {

// One exchange with a program at a terminal: when `prompt` shows up in its
// output (after the previous exchange's prompt), `answer` is typed; it gets
// the output so far.
struct TerminalExchange {
    std::string prompt;
    std::function<std::string(const std::string& output)> answer;
};

// Runs the program with a pseudo-terminal as its standard input, output and
// error, goes through the exchanges in order and waits for it. The whole
// terminal output, typed echoes included, lands in `out`. A program that
// stays silent for ten seconds is killed (status -1).
testsupport::ProgramResult runOnTerminal(const std::filesystem::path& program,
                                         const std::vector<std::string>& args,
                                         const std::filesystem::path& workDir,
                                         const testsupport::Environment& environment,
                                         const std::vector<TerminalExchange>& exchanges);

}  // namespace scanning
