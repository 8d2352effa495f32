/*
 * Holds a 1-bit picture in rows padded to 4 bytes, with the leftmost pixel in a byte's highest
 * bit.
 */
#include "tools/sheetgen/bit_raster.h"

#include <stdexcept>

namespace sheetgen {

// A width of 33 gives (33 + 31) / 32 * 4 = 8 bytes a row.
BitRaster::BitRaster(int width, int height)
    : width_(width), height_(height), rowBytes_((static_cast<std::size_t>(width) + 31) / 32 * 4) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("negative picture size");
    }
    bytes_.assign(rowBytes_ * static_cast<std::size_t>(height), 0);
}

void BitRaster::set(int x, int y) {
    if (inside(x, y)) {
        // For x = 10 this sets 0x20 in the row's second byte.
        bytes_[y * rowBytes_ + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
}

}  // namespace sheetgen
