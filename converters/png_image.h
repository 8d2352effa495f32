#pragma once

#include <string>

#include "converters/picture_normaliser.h"
#include "imagecore/euclidean_space.h"

namespace converters {

// Reads a PNG as a 1-bit 300-dpi picture: a 1-bit greyscale one at 300 dpi (or none stated) as it
// stands (0 = black), any other through `normalise`. A file that cannot be read is refused with
// std::runtime_error.
Space2d::Set readPng(const std::string& path, PictureNormaliser normalise);

// Writes the set as a 1-bit greyscale PNG, set points black.
void writePng(const Space2d::Set& image, const std::string& path);

}  // namespace converters
