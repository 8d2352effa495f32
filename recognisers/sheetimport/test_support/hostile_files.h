// Hostile and damaged scanner files made by hostile_files.py (zlib and PIL, byte by byte: no
// code of the suite). Library `hostile_files` gives the script's path.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/program_run.h"

// Writes the file of `shape` (see hostile_files.py) to `out`; throws when the script fails.
inline void makeHostileFile(const std::string& shape, const std::filesystem::path& out,
                            const std::vector<std::string>& args = {}) {
    std::vector<std::string> all{HOSTILE_FILES_SCRIPT, shape, out.string()};
    all.insert(all.end(), args.begin(), args.end());
    const testsupport::ProgramResult run = testsupport::runProgram("/usr/bin/python3", all);
    if (run.status != 0)
        throw std::runtime_error("hostile_files.py " + shape + " failed: " + run.err);
}
