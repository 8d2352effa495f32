// A picture file's bytes in memory normalised as normaliseFile normalises the file: for the tests
// and the fuzz target, which compare the two and feed arbitrary bytes without a file.
#pragma once

#include <cstddef>
#include <string>

#include "imagecore/euclidean_space.h"

namespace sheetnormalise {

// `page` counts TIFF pages from 0; `name` only appears in error texts.
Space2d::Set normaliseEncoded(const unsigned char* bytes, std::size_t size, const std::string& name,
                              int page = 0);

}  // namespace sheetnormalise
