// An open libtiff file owned by a handle: closed when the handle goes.
#pragma once

#include <tiffio.h>

#include <memory>

namespace platform {

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

}  // namespace platform
