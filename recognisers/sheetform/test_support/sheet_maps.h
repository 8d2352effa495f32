// The sheet map beside the forms, as a test reads it: the fields of each line as written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "recognisers/sheetform/sheet_numbers.h"

namespace sheetform_test {

struct MapLine {
    sheetform::SheetNumbers numbers;
    int variant;
    std::string album;
    std::string surname;
    std::string firstName;
};

// The lines after the header, each split at its semicolons (the tests' names hold no semicolon,
// quote or blank at an end, so no field is quoted). Throws std::runtime_error for a file whose
// first line is not the header or a line of another shape.
std::vector<MapLine> readMapLines(const std::filesystem::path& map);

}  // namespace sheetform_test
