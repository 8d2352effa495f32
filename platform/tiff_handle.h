// An open libtiff file owned by a handle: closed when the handle goes.
#pragma once

#include <tiffio.h>

#include "platform/owned_handle.h"

namespace platform {

using TiffHandle = OwnedHandle<TIFF, TIFFClose>;

}  // namespace platform
