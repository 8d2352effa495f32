// How a reader makes a picture it does not read itself a 1-bit 300-dpi one: the programs load
// the normalisation as a module (`module_normaliser.h`), tests and fuzz targets link it.
#pragma once

#include <string>

#include "imagecore/euclidean_space.h"

namespace converters {

using PictureNormaliser = Space2d::Set (*)(const std::string& path);

}  // namespace converters
