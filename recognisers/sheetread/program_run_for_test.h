#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sheetread_testing {

struct ProgramRun {
    int status;          // exit status, or -1 when the program did not exit normally
    std::string output;  // everything written to standard output
};

// Runs the program in workDir with no standard input, standard output caught
// and standard error dropped, and waits for it.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& workDir);

}  // namespace sheetread_testing
