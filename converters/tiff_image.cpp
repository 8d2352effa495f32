#include "converters/tiff_image.h"

#include <fcntl.h>
#include <tiffio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "converters/picture_rows.h"
#include "imagecore/largest_sheet.h"
#include "imagecore/regular_file.h"

namespace {

// libtiff reports through a process-wide handler; the last message is kept for the error text.
char lastTiffError[512];

void keepTiffError(const char*, const char* format, va_list arguments) {
    std::vsnprintf(lastTiffError, sizeof lastTiffError, format, arguments);
}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

std::runtime_error notBlackAndWhite(const std::string& path, const std::string& why) {
    return std::runtime_error(path + " is not a black and white image: " + why);
}

}  // namespace

Space2d::Set readTiff(const std::string& path) {
    TIFFSetErrorHandler(keepTiffError);
    TIFFSetWarningHandler(nullptr);
    lastTiffError[0] = '\0';
    // Never anything but a regular file: a FIFO would block the reader for good.
    const OpenedFile opened = openRegularFile(path.c_str(), O_RDONLY);
    if (opened.kind == FileKind::notRegular)
        throw std::runtime_error("cannot read " + path + ": not a regular file");
    if (opened.fd < 0)
        throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
    const std::unique_ptr<TIFF, TiffCloser> tiff(TIFFFdOpen(opened.fd, path.c_str(), "r"));
    if (!tiff) {
        close(opened.fd);
        throw std::runtime_error("cannot read " + path + ": " + lastTiffError);
    }

    uint16_t bitsPerSample = 1;
    uint16_t samplesPerPixel = 1;
    uint16_t photometric = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    if (bitsPerSample != 1 || samplesPerPixel != 1)
        throw notBlackAndWhite(path, std::to_string(bitsPerSample) + " bits per sample, " +
                                         std::to_string(samplesPerPixel) + " samples per pixel");
    if (!TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric) ||
        (photometric != PHOTOMETRIC_MINISWHITE && photometric != PHOTOMETRIC_MINISBLACK))
        throw notBlackAndWhite(path, "photometric interpretation " + std::to_string(photometric));
    if (TIFFIsTiled(tiff.get()))
        throw std::runtime_error(path + ": tiled TIFF images are not supported");
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    if (!withinLargestSheet(width, height))
        throw std::runtime_error(path + " " + largerThanLargestSheet(width, height));

    Space2d::Set image = pictureSet(static_cast<int>(width), static_cast<int>(height));
    if (static_cast<std::size_t>(TIFFScanlineSize(tiff.get())) != packedRowBytes(image))
        throw std::runtime_error(path + " is corrupt: unexpected row size");
    for (uint32_t row = 0; row < height; ++row)
        if (TIFFReadScanline(tiff.get(), storageOfPictureRow(image, static_cast<int>(row)), row) <
            0)
            throw std::runtime_error(path + " is truncated or corrupt: " + lastTiffError);
    packedRowsToPoints(image, photometric == PHOTOMETRIC_MINISWHITE);
    return image;
}
