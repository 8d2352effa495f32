#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/program_run.h"

namespace testsupport {

// Runs the program like testsupport::runProgram, but with every file it (and
// each program it starts) writes limited to `bytes`: a write beyond that fails
// as on a full disk (EFBIG), once the program ignores the SIGXFSZ that goes with it.
inline testsupport::ProgramResult runOnFullDisk(long bytes, const std::string& program,
                                                const std::vector<std::string>& args,
                                                const std::filesystem::path& dir,
                                                const testsupport::Environment& env = {}) {
    std::vector<std::string> limited{"--fsize=" + std::to_string(bytes), "--", program};
    limited.insert(limited.end(), args.begin(), args.end());
    return testsupport::runProgram("/usr/bin/prlimit", limited, dir, env);
}

}  // namespace testsupport
