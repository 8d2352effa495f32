#include "picture_rows.h"

#include <array>
#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "set words are handled as little-endian bytes");

namespace {

constexpr std::array<unsigned char, 256> reversedBytes = [] {
    std::array<unsigned char, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned r = 0;
        for (unsigned i = 0; i < 8; ++i)
            r |= ((b >> i) & 1u) << (7 - i);
        table[b] = static_cast<unsigned char>(r);
    }
    return table;
}();

std::size_t rowStorageBytes(const Space2d::Set& image) {
    return static_cast<std::size_t>(image.space().paddedBitWidth[0]) / 8;
}

int setRowOf(const Space2d::Set& image, int topRow) {
    return image.space().rows() - 1 - topRow;
}

}  // namespace

Space2d::Set pictureSet(int width, int height) {
    const int size[2] = {width, height};
    return Space2d::Set(CRef<Space2d>(new Space2d(size)), true);
}

std::size_t packedRowBytes(const Space2d::Set& image) {
    return (static_cast<std::size_t>(image.space().width) + 7) / 8;
}

unsigned char* storageOfPictureRow(Space2d::Set& image, int topRow) {
    return reinterpret_cast<unsigned char*>(image.words) +
           static_cast<std::size_t>(setRowOf(image, topRow)) * rowStorageBytes(image);
}

void packedRowsToPoints(Space2d::Set& image, bool blackIsOne) {
    const std::size_t used = packedRowBytes(image);
    const std::size_t stored = rowStorageBytes(image);
    const unsigned char flip = blackIsOne ? 0x00 : 0xFF;
    const unsigned tailBits = static_cast<unsigned>(image.space().width) % 8;
    const unsigned char tailMask =
        tailBits == 0 ? 0xFF : static_cast<unsigned char>((1u << tailBits) - 1);
    auto* bytes = reinterpret_cast<unsigned char*>(image.words);
    for (int row = 0; row < image.space().rows(); ++row) {
        unsigned char* rowBytes = bytes + static_cast<std::size_t>(row) * stored;
        for (std::size_t k = 0; k < used; ++k)
            rowBytes[k] = reversedBytes[rowBytes[k] ^ flip];
        if (used > 0)
            rowBytes[used - 1] &= tailMask;
        for (std::size_t k = used; k < stored; ++k)
            rowBytes[k] = 0;
    }
}

void pointsToPackedRow(const Space2d::Set& image, int topRow, unsigned char* bytes,
                       bool blackIsOne) {
    const auto* rowBytes =
        reinterpret_cast<const unsigned char*>(image.words) +
        static_cast<std::size_t>(setRowOf(image, topRow)) * rowStorageBytes(image);
    const unsigned char flip = blackIsOne ? 0x00 : 0xFF;
    for (std::size_t k = 0; k < packedRowBytes(image); ++k)
        bytes[k] = reversedBytes[rowBytes[k]] ^ flip;
}
