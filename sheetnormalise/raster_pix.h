// A picture in memory as a Leptonica picture.
#pragma once

#include "sheetnormalise/pix_handle.h"
#include "sheetnormalise/sheet_normalise.h"

namespace sheetnormalise {

// 1-bit stays 1-bit (1 = black), grey becomes 8-bit, colour 32-bit RGB; 16-bit samples keep
// their high byte. A raster whose description does not hold together is refused.
PixHandle pixOfRaster(const Raster& raster);

}  // namespace sheetnormalise
