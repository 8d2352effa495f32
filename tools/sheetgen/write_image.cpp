/*
 * Chooses the BMP, PNG or TIFF writer by the file extension, ignoring its case, and throws before
 * anything is written if the extension is none of these.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "tools/sheetgen/image_writers.h"

namespace sheetgen {

void writeImage(const BitRaster& raster, const std::string& path, BmpPalette palette) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return std::tolower(c); });
    if (extension == ".bmp") {
        writeBmp(raster, path, palette);
    } else if (extension == ".png") {
        writePng(raster, path);
    } else if (extension == ".tif" || extension == ".tiff") {
        writeTiff(raster, path);
    } else {
        throw std::invalid_argument("unknown image type of " + path + " (use .bmp, .png or .tif)");
    }
}

}  // namespace sheetgen
