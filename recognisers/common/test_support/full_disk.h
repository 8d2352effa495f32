#pragma once

#include "program_run.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Runs the program like testsupport::runProgram, but with every file it (and
// each program it starts) writes limited to `bytes`: a write beyond that fails
// as on a full disk (EFBIG; the signal that would go with it is ignored).
inline testsupport::ProgramResult runOnFullDisk(long bytes, const std::string& program,
                                                const std::vector<std::string>& args,
                                                const std::filesystem::path& dir,
                                                const testsupport::Environment& env = {}) {
    std::vector<std::string> limited{"--fsize=" + std::to_string(bytes), "--", program};
    limited.insert(limited.end(), args.begin(), args.end());
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    const testsupport::ProgramResult run =
        testsupport::runProgram("/usr/bin/prlimit", limited, dir, env);
    sigaction(SIGXFSZ, &previous, nullptr);
    return run;
}

}  // namespace testsupport
