#pragma once

#include <string>

#include "imagecore/euclidean_space.h"

// Reads the first page of a 1-bit TIFF (any compression libtiff decodes, either photometric
// interpretation); any other kind of image is refused with std::runtime_error.
Space2d::Set readTiff(const std::string& path);
