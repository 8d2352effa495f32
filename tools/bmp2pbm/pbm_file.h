#pragma once

#include <filesystem>

namespace bmp2pbm {

// Writes a 1-bit BMP file as a binary PBM file (P4, top row first, 1 = black),
// the input of SANE's pnm backend.
void convertBmpToPbm(const std::filesystem::path& bmp, const std::filesystem::path& pbm);

}  // namespace bmp2pbm
