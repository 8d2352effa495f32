#pragma once

#include <filesystem>
#include <vector>

// A black-and-white picture as rows of pixels, top row first; true is black.
using PixelRows = std::vector<std::vector<bool>>;

// Writes the picture as a binary PBM file (P4), the input of SANE's pnm backend.
void writePbm(const std::filesystem::path& path, const PixelRows& rows);
