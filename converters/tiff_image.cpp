/*
 * Reads a one-page TIFF into a set, decoding plain black-and-white pages row by row and passing
 * other kinds to the normaliser by path. The tags are checked before the set is allocated, and the
 * rows are decoded straight into its storage, then converted in place to set points. libtiff's
 * error text travels through one static buffer, so concurrent calls would share it.
 */
#include "converters/tiff_image.h"

#include <tiffio.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "imagecore/largest_sheet.h"
#include "imagecore/row_bit_order.h"
#include "platform/regular_file.h"
#include "platform/tiff_handle.h"
#include "sheetnormalise/sheet_normalise.h"

namespace converters {

namespace {

// libtiff reports through a process-wide handler; the last message is kept for the error text.
char lastTiffError[512];

// A longer message is cut to 511 characters and the terminator; each new message replaces the one
// before.
void keepTiffError(const char*, const char* format, va_list arguments) {
    std::vsnprintf(lastTiffError, sizeof lastTiffError, format, arguments);
}

// True when the page states no resolution, or 300 dpi both ways.
bool atSheetResolution(TIFF* tiff) {
    float x = 0;
    float y = 0;
    uint16_t unit = RESUNIT_INCH;
    if (!TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) ||
        !TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y))
        return true;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_NONE)
        return true;
    // 300 dpi stored as 118 per centimetre gives 118 * 2.54 = 299.72, which the tolerance of 0.5
    // accepts.
    const double perInch = unit == RESUNIT_CENTIMETER ? 2.54 : 1;
    const auto sheetDpi = [perInch](float resolution) {
        return std::fabs(resolution * perInch - sheetnormalise::sheetDpi) < 0.5;
    };
    return sheetDpi(x) && sheetDpi(y);
}

// A 1-bit, one-sample, stripped picture at 300 dpi (or none stated): the kind read as it stands.
bool plainBlackAndWhite(TIFF* tiff) {
    uint16_t bitsPerSample = 1;
    uint16_t samplesPerPixel = 1;
    uint16_t photometric = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    // Photometric has no default in libtiff, so a page without that tag is not plain and goes to
    // the normaliser.
    return bitsPerSample == 1 && samplesPerPixel == 1 &&
           TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) &&
           (photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK) &&
           !TIFFIsTiled(tiff) && atSheetResolution(tiff);
}

}  // namespace

Space2d::Set readTiff(const std::string& path, PictureNormaliser normalise) {
    TIFFSetErrorHandler(keepTiffError);
    TIFFSetWarningHandler(nullptr);
    // Without this, a failure that reports nothing would show the message of an earlier file.
    lastTiffError[0] = '\0';
    // Never anything but a regular file: a FIFO would block the reader for good.
    platform::InputFile file(path);
    const platform::TiffHandle tiff(TIFFFdOpen(file.descriptor(), path.c_str(), "r"));
    if (!tiff)
        throw platform::UnreadableFile(path, lastTiffError);
    // Released only once the open has succeeded: before that the descriptor still belongs to
    // `file`, and afterwards two owners would close it twice.
    file.release();  // TIFFClose closes it

    const tdir_t pages = TIFFNumberOfDirectories(tiff.get());
    if (pages > 1)
        throw std::runtime_error(path + " has " + std::to_string(pages) +
                                 " pages: a file of several sheets is taken by sheetimport");
    if (!plainBlackAndWhite(tiff.get()))
        return normalise(path);
    uint16_t photometric = 0;
    TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    // Must come before the casts to int and the allocation, since both sizes are whatever the
    // file's header claims.
    imagecore::requireWithinLargestSheet(width, height, path);

    Space2d::Set image = imagecore::blankSet(static_cast<int>(width), static_cast<int>(height));
    // TIFFReadScanline writes this many bytes into each row, so a different size could overrun it.
    // A width of 2481 needs (2481 + 7) / 8 = 311 bytes.
    if (static_cast<std::size_t>(TIFFScanlineSize(tiff.get())) !=
        imagecore::msbFirstRowBytes(image.space()))
        throw std::runtime_error(path + " is corrupt: unexpected row size");
    for (uint32_t row = 0; row < height; ++row)
        if (TIFFReadScanline(tiff.get(), image.rowFromTop(static_cast<int>(row)).data(), row) < 0)
            throw std::runtime_error(path + " is truncated or corrupt: " + lastTiffError);
    // The flag says that a 0 bit is black, as in readPng; with min-is-white, black is already 1,
    // like a set point.
    imagecore::fromMsbFirstBytes(image, photometric == PHOTOMETRIC_MINISBLACK,
                                 imagecore::Padding::clear);
    return image;
}

}  // namespace converters
