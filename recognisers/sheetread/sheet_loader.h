#pragma once

#include "test_img.h"

#include <optional>
#include <string>

// Finds the image of record number n in the working directory (bitmap, then
// PNG, then TIFF made into a PNG with tiff2png) and loads it into the empty
// sheet image; a PNG goes through png2bmp and the temporary scanned.bmp.
// Returns the shown name, or nothing when the sheet has no image.
std::optional<std::string> loadSheet(int recordNumber, const std::string& toolDir, TestImg& sheet);
