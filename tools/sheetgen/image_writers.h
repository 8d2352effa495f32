#pragma once

#include <string>

#include "tools/sheetgen/bit_raster.h"

namespace sheetgen {

// Order of the two colour-table entries of a 1-bit BMP file.
enum class BmpPalette { WhiteFirst, BlackFirst };

// Each writer throws std::runtime_error when the file cannot be written.
// PNG and TIFF store the top of the paper first, as scanners deliver them.
void writeBmp(const BitRaster& raster, const std::string& path,
              BmpPalette palette = BmpPalette::WhiteFirst);
void writePng(const BitRaster& raster, const std::string& path);
void writeTiff(const BitRaster& raster, const std::string& path);

// Picks the format by the file name's extension: .bmp, .png, .tif or .tiff.
void writeImage(const BitRaster& raster, const std::string& path,
                BmpPalette palette = BmpPalette::WhiteFirst);

}  // namespace sheetgen
