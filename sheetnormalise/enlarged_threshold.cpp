#include "sheetnormalise/enlarged_threshold.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "rows are handled as little-endian bytes");

namespace sheetnormalise {

namespace {

// Leptonica's linear interpolation of an 8-bit picture: an enlargement of exactly 4 both ways
// weighs the neighbours in quarters and truncates; any other weighs them in sixteenths from a
// fixed-point position and rounds. A destination pixel between source pixels p and p + 1 (rows
// or columns; the last one repeated at the edge) is ((parts - f) * p + f * (p + 1)) / parts.
struct Interpolation {
    int parts;
    int rounding;
    std::vector<int> source;    // per destination column or row: p
    std::vector<int> fraction;  // and f
};

Interpolation interpolation(int sourceSize, int size, bool fourTimes) {
    Interpolation in{fourTimes ? 4 : 16, fourTimes ? 0 : 128, {}, {}};
    in.source.resize(static_cast<std::size_t>(size));
    in.fraction.resize(static_cast<std::size_t>(size));
    const auto step =
        static_cast<float>(16.0 * static_cast<float>(sourceSize) / static_cast<float>(size));
    for (int i = 0; i < size; ++i) {
        const int position = fourTimes ? i : static_cast<int>(step * static_cast<float>(i));
        in.source[static_cast<std::size_t>(i)] = fourTimes ? position >> 2 : position >> 4;
        in.fraction[static_cast<std::size_t>(i)] = fourTimes ? position & 3 : position & 15;
    }
    return in;
}

// Byte x of an 8-bit Leptonica row: the bytes of each 32-bit word run from its top byte.
inline int byteOf(const l_uint32* row, int x) {
    return reinterpret_cast<const std::uint8_t*>(row)[x ^ 3];
}

// The map's rows in pixel order, each with its last byte repeated once more.
std::vector<std::uint8_t> mapInPixelOrder(PIX* map) {
    const int width = pixGetWidth(map);
    const int height = pixGetHeight(map);
    const auto stride = static_cast<std::size_t>(width) + 1;
    std::vector<std::uint8_t> bytes(stride * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const l_uint32* row = pixGetData(map) + static_cast<std::size_t>(y) * pixGetWpl(map);
        std::uint8_t* out = &bytes[stride * static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<std::uint8_t>(byteOf(row, x));
        out[width] = out[width - 1];
    }
    return bytes;
}

// The map rows `upper` and `lower` (pixel order, the last column repeated) weighed (parts - f) : f.
void weighMapRows(const std::uint8_t* upper, const std::uint8_t* lower, int parts, int f,
                  std::vector<int>& weighed) {
    for (std::size_t x = 0; x < weighed.size(); ++x)
        weighed[x] = (parts - f) * upper[x] + f * lower[x];
}

// The threshold row from the weighed map row, by the column interpolation, in the byte order of a
// Leptonica row: pixel x at byte x ^ 3.
void enlargeRow(const std::vector<int>& weighed, const Interpolation& columns, bool fourTimes,
                std::uint8_t* limit) {
    if (fourTimes) {  // every map column gives the four pixels of one word, at quarter steps
        for (std::size_t p = 0; p + 1 < weighed.size(); ++p) {
            const int a = weighed[p];
            const int b = weighed[p + 1];
            limit[4 * p + 3] = static_cast<std::uint8_t>((4 * a) / 16);
            limit[4 * p + 2] = static_cast<std::uint8_t>((3 * a + b) / 16);
            limit[4 * p + 1] = static_cast<std::uint8_t>((2 * a + 2 * b) / 16);
            limit[4 * p] = static_cast<std::uint8_t>((a + 3 * b) / 16);
        }
        return;
    }
    const int parts = columns.parts;
    for (std::size_t x = 0; x < columns.source.size(); ++x) {
        const auto p = static_cast<std::size_t>(columns.source[x]);
        const int g = columns.fraction[x];
        limit[x ^ 3] = static_cast<std::uint8_t>(
            ((parts - g) * weighed[p] + g * weighed[p + 1] + columns.rounding) / (parts * parts));
    }
}

// The 8 bytes of 0 or 1 of two Leptonica words (pixel x at byte x ^ 3) as 8 bits, the first
// pixel lowest.
inline std::uint32_t packedPixels(const std::uint8_t* bytes) {
    std::uint64_t v;
    std::memcpy(&v, bytes, sizeof v);
    v = std::rotr(__builtin_bswap64(v), 32);  // the bytes in pixel order
    return static_cast<std::uint32_t>((v * 0x0102040810204080ULL) >> 56);
}

}  // namespace

Space2d::Set thresholdedByEnlargedMap(PIX* grey, PIX* reducedThreshold) {
    const int width = pixGetWidth(grey);
    const int height = pixGetHeight(grey);
    const int mapWidth = pixGetWidth(reducedThreshold);
    const int mapHeight = pixGetHeight(reducedThreshold);
    // pixScaleToSize takes its factors as floats, and only exactly 4 both ways as the 4x case.
    const bool fourTimes = static_cast<float>(width) / static_cast<float>(mapWidth) == 4.0f &&
                           static_cast<float>(height) / static_cast<float>(mapHeight) == 4.0f;
    const Interpolation columns = interpolation(mapWidth, width, fourTimes);
    const Interpolation rows = interpolation(mapHeight, height, fourTimes);

    Space2d::Set image = imagecore::blankSet(width, height);
    const int wordsPerRow = image.space().wordsPerRow();
    const l_uint32* greyData = pixGetData(grey);
    const int greyWpl = pixGetWpl(grey);
    const std::vector<std::uint8_t> map = mapInPixelOrder(reducedThreshold);
    const auto mapStride = static_cast<std::size_t>(mapWidth) + 1;

    // Rows of bytes in the order of a Leptonica row, long enough for whole words of the set and of
    // the picture; the threshold beyond the width stays 0, which no pixel is darker than.
    const auto greyBytes = static_cast<std::size_t>(greyWpl) * 4;
    const auto padded = std::max(static_cast<std::size_t>(wordsPerRow) * 32, greyBytes);
    std::vector<std::uint8_t> limit(padded, 0);
    std::vector<std::uint8_t> dark(padded, 0);
    std::vector<int> weighed(mapStride);
    for (int y = 0; y < height; ++y) {
        const auto upperRow = static_cast<std::size_t>(rows.source[static_cast<std::size_t>(y)]);
        const std::size_t lowerRow =
            upperRow + 1 < static_cast<std::size_t>(mapHeight) ? upperRow + 1 : upperRow;
        weighMapRows(&map[upperRow * mapStride], &map[lowerRow * mapStride], rows.parts,
                     rows.fraction[static_cast<std::size_t>(y)], weighed);
        enlargeRow(weighed, columns, fourTimes, limit.data());

        const auto* greyRow =
            reinterpret_cast<const std::uint8_t*>(greyData + static_cast<std::size_t>(y) * greyWpl);
        for (std::size_t x = 0; x < greyBytes; ++x)
            dark[x] = greyRow[x] < limit[x];
        std::uint32_t* row = image.rowFromTop(y).data();
        for (int w = 0; w < wordsPerRow; ++w) {
            const std::uint8_t* bytes = &dark[32 * static_cast<std::size_t>(w)];
            row[w] = packedPixels(bytes) | packedPixels(bytes + 8) << 8 |
                     packedPixels(bytes + 16) << 16 | packedPixels(bytes + 24) << 24;
        }
    }
    return image;
}

}  // namespace sheetnormalise
