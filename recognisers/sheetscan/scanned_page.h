// The bitmap of one scanned page as the recognisers take it: 1-bit at 300 dpi. Line art at
// 300 dpi is packed as it came; grey, colour and any other resolution are normalised first.
#pragma once

#include <sane/sane.h>

#include <span>

#include "recognisers/sheetscan/packed_dib.h"

namespace scanning {

inline constexpr int sheetDpi = 300;

// `dpi` is the resolution the device scanned at. Throws std::runtime_error for a frame that
// cannot be represented or normalised.
PackedDib sheetDib(const SANE_Parameters& frame, std::span<const unsigned char> data, double dpi);

}  // namespace scanning
