// libtiff reading a stdio stream (a file, or a block of memory through fmemopen), its errors and
// warnings unprinted.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/tiff_handle.h"

namespace sheetnormalise {

// The TIFF in `stream`, which must outlive the handle; null when it cannot be opened.
platform::TiffHandle openStdioTiff(std::FILE* stream);

// The stream's size in bytes, its position kept; 0 when it cannot be told.
std::uint64_t streamBytes(std::FILE* stream);

}  // namespace sheetnormalise
