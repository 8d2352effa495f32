// Read-back of form pages through the batch recogniser.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/sheetgen/bit_raster.h"

namespace sheetform_test {

// The name of the n-th sheet image of a recogniser's directory: skaner0001.bmp, ...
std::filesystem::path sheetFile(const std::filesystem::path& dir, int n,
                                const std::string& extension = ".bmp");

// Writes the picture as the n-th sheet (a 1-bit BMP).
void writeSheet(const std::filesystem::path& dir, int n, const sheetgen::BitRaster& page);

// Runs `toolDir`/sheetread in `dir` (wzorzec.bmp and sheets 1 to `count` in place) and returns
// the recognition result of every record of records.txt, in order. Throws std::runtime_error
// with sheetread's output when it does not end with status 0.
std::vector<std::string> readSheets(const std::filesystem::path& toolDir,
                                    const std::filesystem::path& dir, int count);

}  // namespace sheetform_test
