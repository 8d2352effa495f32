// The sheet normalisation linked in rather than loaded as a module: for the readers in tests,
// benchmarks and fuzz targets, which have no tool directory beside them.
#pragma once

#include <string>

#include "imagecore/euclidean_space.h"
#include "sheetnormalise/sheet_normalise.h"

namespace converters {

inline Space2d::Set normaliseLinked(const std::string& path) {
    return sheetnormalise::normaliseFile(path);
}

}  // namespace converters
