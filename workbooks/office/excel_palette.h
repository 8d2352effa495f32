#pragma once
// Excel's default 56-colour palette, addressed by colour index.

#include <cstdint>

namespace office {

// The RGB value (0xRRGGBB) of colour index 1 to 56; throws office::Error otherwise.
std::int32_t paletteColor(int index);

}  // namespace office
