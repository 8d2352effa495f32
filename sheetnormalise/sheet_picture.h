// The steps from a decoded picture of any kind to the 1-bit 300-dpi picture of the sheet.
#pragma once

#include <string>

#include "sheetnormalise/pix_handle.h"

namespace sheetnormalise {

// Refuses a width x height picture at dpiX x dpiY (0: not stated, taken as 300) outside 150 to
// 1200 dpi or larger than the largest sheet once at 300 dpi.
void requireTaken(int width, int height, double dpiX, double dpiY, const std::string& name);

// The 1-bit 300-dpi picture of `picture` as the set of its black pixels, scanned at dpiX x dpiY (0:
// not stated, taken as 300). A 1-bit picture at 300 dpi comes back unchanged. `name` heads the
// error texts.
Space2d::Set sheetPicture(PIX* picture, double dpiX, double dpiY, const std::string& name);

}  // namespace sheetnormalise
