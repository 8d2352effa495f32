/*
 * Stores a raster as a single-strip, fax-compressed TIFF at 300 dpi and throws if opening,
 * encoding or flushing fails.
 */
#include <tiffio.h>

#include <stdexcept>
#include <vector>

#include "platform/tiff_handle.h"
#include "tools/sheetgen/image_writers.h"

namespace sheetgen {
namespace {

bool encode(TIFF* tif, const BitRaster& raster) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(raster.width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(raster.height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    // The raster's 1 = black matches this setting, so rows go out without inverting their bits.
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(raster.height()));
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, 300.0);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, 300.0);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    std::vector<std::uint8_t> line(raster.rowBytes());
    for (int row = 0; row < raster.height(); ++row) {
        const std::uint8_t* source = raster.row(raster.height() - 1 - row);
        // TIFFWriteScanline takes a non-const buffer, so each row is copied out of the read-only
        // raster. A width of 33 uses 5 of the 8 bytes; the padding is not encoded.
        line.assign(source, source + raster.rowBytes());
        if (TIFFWriteScanline(tif, line.data(), static_cast<uint32_t>(row), 0) < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

void writeTiff(const BitRaster& raster, const std::string& path) {
    platform::TiffHandle tif(TIFFOpen(path.c_str(), "w"));
    // Flushing here brings out a late write failure while it can still become an exception.
    if (!tif || !encode(tif.get(), raster) || !TIFFFlush(tif.get())) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace sheetgen
