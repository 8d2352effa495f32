// The sheet normalisation for the converter programs: through the module beside the program
// (`sheetnormalise/normalise_module.h`), loaded on first use.
#pragma once

#include <string>

#include "imagecore/euclidean_space.h"

namespace converters {

// Throws std::runtime_error with the normalisation's text, or naming the module when it cannot
// be loaded.
Space2d::Set normaliseThroughModule(const std::string& path);

}  // namespace converters
