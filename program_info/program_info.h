// The --help and --version answers that every program of the suite gives.
#pragma once

#include <iostream>
#include <string_view>

namespace program_info {

struct Program {
    std::string_view name;   // the program's name, as in its version line
    std::string_view usage;  // the help text, ending with a line end
};

// The version line: the program's name, the suite and its version.
std::string versionLine(std::string_view name);

// Answers a command line that is exactly `--help` or `--version` (one argument):
// writes the usage text or the version line to `out` and returns true. Any
// other command line writes nothing and returns false.
bool answerInfoRequest(int argc, const char* const* argv, const Program& program,
                       std::ostream& out = std::cout);

}  // namespace program_info
