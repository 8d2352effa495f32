/*
 * Turns the frame of one SANE scan into a packed 1-bit bitmap at sheetDpi. Line art already at
 * that resolution goes straight to buildPackedDib. Any other accepted frame is described as a
 * raster over the caller's bytes, normalised, and written out as MSB-first rows under a new
 * line-art header, so both paths end in the same packer.
 */
#include "recognisers/sheetscan/scanned_page.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagecore/row_bit_order.h"
#include "sheetnormalise/sheet_normalise.h"

namespace scanning {

namespace {

sheetnormalise::Raster rasterOf(const SANE_Parameters& frame, std::span<const unsigned char> data,
                                double dpi) {
    if (frame.format != SANE_FRAME_GRAY && frame.format != SANE_FRAME_RGB)
        throw std::runtime_error(
            "Scanning failed: the scanner sends a kind of image that is not supported.");
    sheetnormalise::Raster raster;
    raster.width = frame.pixels_per_line;
    raster.bytesPerRow = static_cast<std::size_t>(frame.bytes_per_line);
    // A hand scanner does not know its lines beforehand: the data tells.
    raster.height = frame.lines >= 0 || raster.bytesPerRow == 0
                        ? frame.lines
                        : static_cast<int>(data.size() / raster.bytesPerRow);
    // A height counted from the data passes, since the division rounds down: 1050 bytes at 100 per
    // row give 10 rows. A stated line count may ask for more than arrived.
    if (raster.bytesPerRow * static_cast<std::size_t>(raster.height) > data.size())
        throw std::runtime_error("Scanning failed: the scanner sent less than a whole page.");
    raster.channels = frame.format == SANE_FRAME_RGB ? 3 : 1;
    raster.bitsPerSample = frame.depth;
    // Borrowed, not copied: the raster may be used only while the caller's data lives.
    raster.pixels = data.data();
    raster.dpiX = dpi;
    raster.dpiY = dpi;
    return raster;
}

Space2d::Set normalised(const sheetnormalise::Raster& raster) {
    try {
        return sheetnormalise::normaliseRaster(raster);
    } catch (const std::runtime_error& e) {
        // Gives the normaliser's messages the same opening as those thrown by rasterOf.
        throw std::runtime_error(std::string("Scanning failed: ") + e.what());
    }
}

}  // namespace

PackedDib sheetDib(const SANE_Parameters& frame, std::span<const unsigned char> data, double dpi) {
    // The comparison is exact, so line art at 299.9 dpi takes the normalising path.
    if (frame.format == SANE_FRAME_GRAY && frame.depth == 1 && dpi == sheetDpi)
        return buildPackedDib(frame, data, sheetDpi);
    const Space2d::Set sheet = normalised(rasterOf(frame, data, dpi));
    // Describes the rows built below, not the frame that came from the scanner.
    SANE_Parameters lineArt{};
    lineArt.format = SANE_FRAME_GRAY;
    lineArt.last_frame = SANE_TRUE;
    lineArt.depth = 1;
    lineArt.pixels_per_line = sheet.space().width;
    lineArt.lines = sheet.space().rows();
    const std::size_t rowBytes = imagecore::msbFirstRowBytes(sheet.space());
    lineArt.bytes_per_line = static_cast<SANE_Int>(rowBytes);
    std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(lineArt.lines));
    for (int top = 0; top < lineArt.lines; ++top)
        imagecore::toMsbFirstBytes(
            sheet.rowFromTop(top),
            std::span(rows).subspan(static_cast<std::size_t>(top) * rowBytes, rowBytes), false);
    return buildPackedDib(lineArt, rows, sheetDpi);
}

}  // namespace scanning
