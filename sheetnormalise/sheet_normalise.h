// Any scanned picture of a sheet as the 1-bit 300-dpi picture the recognisers read: 1-bit, 8- or
// 16-bit grey or colour, at 150 to 1200 dpi. Colour is reduced to grey (luminance, so pencil, blue
// and black ink all stay dark), grey is resampled to 300 dpi and thresholded with Leptonica's
// Sauvola adaptive threshold, which tinted paper and uneven light do not disturb. A 1-bit picture
// at 300 dpi is taken as it is, bit for bit.
//
// Every function throws std::runtime_error with a one-line text when the picture cannot be
// read or is not taken (larger than the largest sheet, a resolution outside 150 to 1200 dpi).
#pragma once

#include <cstddef>
#include <string>

#include "imagecore/euclidean_space.h"

namespace sheetnormalise {

inline constexpr double sheetDpi = 300;
inline constexpr double lowestDpi = 150;
inline constexpr double highestDpi = 1200;

// A picture in memory, as a scanner or a document renderer hands it over.
struct Raster {
    int width = 0;
    int height = 0;
    int channels = 1;       // 1: grey (0 = black), 3: RGB, interleaved
    int bitsPerSample = 8;  // 1 (grey only, 1 = black), 8, or 16 (native byte order)
    std::size_t bytesPerRow = 0;
    const unsigned char* pixels = nullptr;  // height rows of bytesPerRow bytes, top row first
    double dpiX = sheetDpi;
    double dpiY = sheetDpi;
};

// The result of every function: black pixels are the set's points, and the set's last row is the
// top of the picture, as in a bottom-up BMP file (the form the image core and converters use).
Space2d::Set normaliseRaster(const Raster& raster);

// A PNG, TIFF, BMP or JPEG file; `page` counts TIFF pages from 0. The resolution is the file's
// own (PNG pHYs, TIFF resolution tags, BMP pixels per metre, JPEG density); none stated is 300 dpi.
// `path` must name a regular file.
Space2d::Set normaliseFile(const std::string& path, int page = 0);

// A JPEG's bytes shown widthInches x heightInches large (the image of a PDF page): its resolution
// follows from that, whatever density the JPEG states. Only a grey or RGB JPEG whose data decodes
// without a fault is taken.
Space2d::Set normaliseJpeg(const unsigned char* bytes, std::size_t size, double widthInches,
                           double heightInches, const std::string& name);

// True when a JPEG's data decodes without a fault: not cut short, no damaged code (checked at an
// eighth of its size, which decodes every code but spares most of the work).
bool jpegDecodesWithoutFault(const unsigned char* bytes, std::size_t size);

}  // namespace sheetnormalise
