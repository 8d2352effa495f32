/*
 * Turns a raster into an image-core set by mirroring the bits of each byte and copying the bytes
 * over the set's words, whose leftmost pixel is the lowest bit.
 */
#include "tools/sheetgen/raster_set.h"

#include <array>
#include <bit>
#include <cstring>

namespace sheetgen {
namespace {

static_assert(std::endian::native == std::endian::little, "set words are little-endian bytes");

// Computed at compile time: bit k moves to 7 - k, so 0x01 becomes 0x80 and 0x06 becomes 0x60.
constexpr std::array<std::uint8_t, 256> reversedBytes = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned r = 0;
        for (unsigned bit = 0; bit < 8; ++bit) {
            r |= ((b >> bit) & 1u) << (7 - bit);
        }
        table[b] = static_cast<std::uint8_t>(r);
    }
    return table;
}();

}  // namespace

Space2d::Set toSet(const BitRaster& raster) {
    const int size[2] = {raster.width(), raster.height()};
    Space2d::Set set(CRef<Space2d>(new Space2d(size)), false);
    // The raster's rows are padded exactly like the set's: only the bit order differs.
    std::vector<std::uint8_t> bytes(raster.bytes().size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = reversedBytes[raster.bytes()[i]];
    }
    // The length comes from the raster, so this relies on the set having the same row padding.
    std::memcpy(set.words, bytes.data(), bytes.size());
    return set;
}

}  // namespace sheetgen
