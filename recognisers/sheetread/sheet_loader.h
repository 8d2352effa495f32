#pragma once

#include "record_files.h"
#include "test_img.h"

#include <optional>
#include <string>

// Finds the image of record number n in the working directory (bitmap, then
// PNG, then TIFF made into a PNG with tiff2png) and loads it into the empty
// sheet image; a PNG goes through png2bmp and the temporary bitmap scratchName.
// Returns the shown name, or nothing when the sheet has no image. An image
// that is not a regular file throws the text of a file that cannot be read; a
// converter that cannot be started, and a symbolic link at the name of the PNG
// to be made from a TIFF, throw std::runtime_error.
std::optional<std::string> loadSheet(int recordNumber, const std::string& toolDir, TestImg& sheet,
                                     const std::string& scratchName = recognisers::scannedFile);
