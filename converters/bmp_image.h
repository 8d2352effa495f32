#pragma once

#include <string>

#include "imagecore/euclidean_space.h"

namespace converters {

// The image core's 1-bit BMP reading and writing, in the form the converters use.
Space2d::Set readBmpFile(const std::string& path);
void writeBmpFile(const Space2d::Set& image, const std::string& path);

}  // namespace converters
