#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace sheetgen {

// The command line of the sheetgen program.
struct Options {
    bool makeTemplate = false;
    std::string file;
    unsigned seed = 1;
    std::optional<std::string> answers;
    std::array<int, numberCount> numbers{};
    bool numbersGiven = false;
    bool clean = false;
    // Degrees counter-clockwise about the page centre, on top of the scanner's turn (180: fed
    // upside down).
    double turn = 0;
    Defect defect = Defect::None;
    BmpPalette palette = BmpPalette::WhiteFirst;
};

// Throws std::invalid_argument with a message for the user.
Options parseOptions(const std::vector<std::string>& args);

extern const char* const usage;

}  // namespace sheetgen
