// Pages of a PDF rendered by poppler's pdftoppm, the renderer independent of cairo.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/sheetgen/bit_raster.h"

namespace sheetform_test {

// Renders pages `first` to `last` (1-based) of the PDF in grey (pdftoppm -gray) at `dpi` into
// `scratch` and returns the PGM files, in page order. Throws std::runtime_error when pdftoppm
// fails.
std::vector<std::filesystem::path> renderPages(const std::filesystem::path& pdf,
                                               const std::filesystem::path& scratch, int first,
                                               int last, int dpi = 300);

// An 8-bit PGM picture as a 1-bit raster, row 0 at the bottom of the paper: ink where the
// grey is below half, as a scanner thresholds. (pdftoppm's own 1-bit rendering inks every
// pixel a shape touches, which thickens each edge by about 0.6 pixel: no scanner does that.)
// Throws std::runtime_error for anything else.
sheetgen::BitRaster readPnm(const std::filesystem::path& file);

}  // namespace sheetform_test
