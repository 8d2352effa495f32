// Test pictures made by scanned_pictures.py (PIL and numpy), an independent route to grey,
// colour and high-resolution pictures. Library `scanned_pictures` gives the script's path.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/program_run.h"

// Runs scanned_pictures.py with the arguments; throws when it fails.
inline void runScannedPictures(const std::vector<std::string>& args) {
    std::vector<std::string> all{SCANNED_PICTURES_SCRIPT};
    all.insert(all.end(), args.begin(), args.end());
    const testsupport::ProgramResult run = testsupport::runProgram("/usr/bin/python3", all);
    if (run.status != 0)
        throw std::runtime_error("scanned_pictures.py failed: " + run.err);
}

// The test card (see scanned_pictures.py) in `mode` at `dpi` (0: none stated).
inline void writeCard(const std::filesystem::path& out, const std::string& mode, int dpi) {
    runScannedPictures({"card", out.string(), mode, std::to_string(dpi)});
}
