#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/png_file.h"
#include "tools/sheetgen/image_writers.h"

namespace sheetgen {

void writePng(const BitRaster& raster, const std::string& path) {
    // The raster holds 1 for black, bottom row first; PNG grey 0 is black, top row first.
    std::vector<std::uint8_t> row(raster.rowBytes());
    const platform::PngFormat format{
        .width = raster.width(), .height = raster.height(), .pixelsPerMetre = 11811};
    try {
        platform::writePngFile(path, format, [&](int y) {
            const std::uint8_t* bits = raster.row(raster.height() - 1 - y);
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] = static_cast<std::uint8_t>(~bits[i]);
            return row.data();
        });
    } catch (const platform::PngError&) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace sheetgen
