// Picture files whose headers declare more than their data holds, and blank pages compressed as
// far as their codes go, made by declared_pictures.py (zlib and PIL, byte by byte: no code of
// the suite). Library `declared_pictures` gives the script's path and the fuzzer's find.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/program_run.h"

// The 710-byte TIFF that the fuzzer found: 14024 x 15820 RGB pixels declared, deflated, and a
// few hundred bytes of data (a fuzz seed of the picture readers).
inline const std::filesystem::path fuzzerFoundTiff = DECLARED_PICTURES_FUZZER_TIFF;

// Writes the file of `shape` (see declared_pictures.py) to `out`; throws when the script fails.
inline void makeDeclaredPicture(const std::string& shape, const std::filesystem::path& out,
                                const std::vector<std::string>& args) {
    std::vector<std::string> all{DECLARED_PICTURES_SCRIPT, shape, out.string()};
    all.insert(all.end(), args.begin(), args.end());
    const testsupport::ProgramResult run = testsupport::runProgram("/usr/bin/python3", all);
    if (run.status != 0)
        throw std::runtime_error("declared_pictures.py " + shape + " failed: " + run.err);
}

// What PIL sees of a picture file as grey: "WIDTH HEIGHT DARKEST LIGHTEST" ("3507 4960 255 255"
// for a white page at 300 dpi).
inline std::string sizeAndExtremes(const std::filesystem::path& picture) {
    const testsupport::ProgramResult run =
        testsupport::runProgram("/usr/bin/python3", {"-c",
                                                     "import sys\n"
                                                     "from PIL import Image\n"
                                                     "Image.MAX_IMAGE_PIXELS = None\n"
                                                     "im = Image.open(sys.argv[1]).convert('L')\n"
                                                     "print(*im.size, *im.getextrema())\n",
                                                     picture.string()});
    if (run.status != 0)
        throw std::runtime_error("PIL cannot read " + picture.string() + ": " + run.err);
    return run.out;
}
