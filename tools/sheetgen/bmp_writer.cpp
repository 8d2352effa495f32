/*
 * Writes a raster as BMP by way of an image-core set, whose writer puts white first, and rewrites
 * the finished file when black has to come first.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "imagecore/bmp.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/raster_set.h"

namespace sheetgen {
namespace {

// The 14-byte file header and the 40-byte information header precede the colour table, whose two
// 4-byte entries end at 62.
constexpr std::size_t paletteAt = 54;
constexpr std::size_t pixelsAt = 62;

// Lists black first: the two colour entries change places and every pixel bit flips.
void swapColourTable(const std::string& path) {
    std::vector<char> file;
    {
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Keeps the offsets below in range; a file that could not be opened is empty and ends here
    // too.
    if (file.size() < pixelsAt) {
        throw std::runtime_error("cannot write " + path);
    }
    std::swap_ranges(file.begin() + paletteAt, file.begin() + paletteAt + 4,
                     file.begin() + paletteAt + 4);
    // Flipping the bits offsets the exchanged colours, so the picture looks the same. Padding bits
    // flip as well.
    for (auto it = file.begin() + pixelsAt; it != file.end(); ++it) {
        *it = static_cast<char>(~*it);
    }
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Closing flushes the buffer, so a late write error still shows in the check below.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

void writeBmp(const BitRaster& raster, const std::string& path, BmpPalette palette) {
    toSet(raster).writeBmp(path.c_str(), BmpHeader<uint32_t, 2>::bitmapType);
    if (palette == BmpPalette::BlackFirst) {
        swapColourTable(path);
    }
}

}  // namespace sheetgen
