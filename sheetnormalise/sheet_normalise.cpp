#include "sheetnormalise/sheet_normalise.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "imagecore/largest_sheet.h"
#include "platform/regular_file.h"
#include "platform/stdio_file.h"
#include "sheetnormalise/jpeg_pix.h"
#include "sheetnormalise/picture_source.h"
#include "sheetnormalise/png_pix.h"
#include "sheetnormalise/raster_pix.h"
#include "sheetnormalise/sheet_picture.h"

namespace sheetnormalise {

namespace {

bool takenFormat(int format) {
    return isTiff(format) || format == IFF_PNG || format == IFF_BMP || format == IFF_JFIF_JPEG ||
           format == IFF_PNM;
}

// Checked from the header, before the picture is decoded.
void requireWithinLargestSheet(int width, int height, const std::string& name) {
    const auto w = static_cast<std::uint64_t>(width);
    const auto h = static_cast<std::uint64_t>(height);
    if (!imagecore::withinLargestSheet(w, h))
        throw std::runtime_error(name + " " + imagecore::largerThanLargestSheet(w, h));
}

std::vector<unsigned char> everyByte(const PictureSource& source, const std::string& name) {
    const platform::StdioFile stream = source.stream();
    if (!stream)
        throw platform::UnreadableFile(name, errno);
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, stream.get())) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    return bytes;
}

PixHandle picture(const PictureSource& source, const std::string& name, int page) {
    int format = IFF_UNKNOWN;
    if (!source.format(&format) || !takenFormat(format))
        throw std::runtime_error(name + " is not a PNG, TIFF, BMP, JPEG or PNM picture");
    if (page != 0 && !isTiff(format))
        throw std::runtime_error(name + " has only one page");
    if (format == IFF_PNG) {
        const platform::StdioFile stream = source.stream();
        if (!stream)
            throw platform::UnreadableFile(name, errno);
        return pixOfPng(stream.get(), name);
    }
    if (format == IFF_JFIF_JPEG) {
        // libjpeg's warnings unprinted; only a JPEG of CMYK or YCCK goes to Leptonica.
        const std::vector<unsigned char> bytes = everyByte(source, name);
        const JpegKind kind = jpegKind(bytes.data(), bytes.size());
        if (kind == JpegKind::unreadable)
            throw std::runtime_error(name + " is not a readable picture");
        if (kind == JpegKind::greyOrYcbcr)
            return pixOfJpeg(bytes.data(), bytes.size(), name, [](int, int) {});
    }
    int width = 0;
    int height = 0;
    if (!source.header(page, &width, &height))
        throw std::runtime_error(page == 0
                                     ? name + " is not a readable picture"
                                     : name + " has no readable page " + std::to_string(page + 1));
    requireWithinLargestSheet(width, height, name);
    PixHandle pix(source.read(page));
    if (!pix)
        throw std::runtime_error(name + " is truncated or corrupt");
    return pix;
}

}  // namespace

Space2d::Set normalised(const PictureSource& source, const std::string& name, int page) {
    silenceLeptonica();
    const PixHandle read = picture(source, name, page);
    return sheetPicture(read.get(), pixGetXRes(read.get()), pixGetYRes(read.get()), name);
}

Space2d::Set normaliseFile(const std::string& path, int page) {
    // Never anything but a regular file: a FIFO would block Leptonica's readers for good.
    const platform::InputFile file(path);
    const std::string opened = file.nameForLibraries();
    const char* name = opened.c_str();
    const PictureSource source{
        [name](int* format) { return findFileFormat(name, format) == 0; },
        [name](int n, int* width, int* height) {
            int format = IFF_UNKNOWN;
            if (findFileFormat(name, &format) != 0)
                return false;
            if (isTiff(format))
                return readHeaderTiff(name, n, width, height, nullptr, nullptr, nullptr, nullptr,
                                      nullptr) == 0;
            return pixReadHeader(name, nullptr, width, height, nullptr, nullptr, nullptr) == 0;
        },
        [name](int n) { return n == 0 ? pixRead(name) : pixReadTiff(name, n); },
        [&file] { return file.stdio(); }};
    return normalised(source, path, page);
}

Space2d::Set normaliseRaster(const Raster& raster) {
    silenceLeptonica();
    requireTaken(raster.width, raster.height, raster.dpiX, raster.dpiY, "the picture");
    const PixHandle picture = pixOfRaster(raster);
    return sheetPicture(picture.get(), raster.dpiX, raster.dpiY, "the picture");
}

Space2d::Set normaliseJpeg(const unsigned char* bytes, std::size_t size, double widthInches,
                           double heightInches, const std::string& name) {
    silenceLeptonica();
    double dpiX = 0;
    double dpiY = 0;
    const PixHandle pix = pixOfJpeg(bytes, size, name, [&](int width, int height) {
        dpiX = width / widthInches;
        dpiY = height / heightInches;
        requireTaken(width, height, dpiX, dpiY, name);
    });
    return sheetPicture(pix.get(), dpiX, dpiY, name);
}

}  // namespace sheetnormalise
