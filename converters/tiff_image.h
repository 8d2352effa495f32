#pragma once

#include <string>

#include "converters/picture_normaliser.h"
#include "imagecore/euclidean_space.h"

namespace converters {

// Reads a one-page TIFF as a 1-bit 300-dpi picture: a 1-bit one at 300 dpi (or none stated; any
// compression libtiff decodes, either photometric interpretation) as it stands, any other through
// `normalise`. A file of several pages, or one that cannot be read, is refused with
// std::runtime_error.
Space2d::Set readTiff(const std::string& path, PictureNormaliser normalise);

}  // namespace converters
