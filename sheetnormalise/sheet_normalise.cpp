/*
 * Turns a sheet given as a file, a raster in memory or a JPEG's bytes into the set of its black
 * points. The entry points silence Leptonica, obtain a decoded picture and pass it with its
 * resolution to sheetPicture. Files go through a PictureSource, a group of callbacks for format,
 * header, pixels and stream, from which the decoder is chosen. Size checks come before the
 * decoding they guard, since decoding allocates the whole picture. A file's resolution is read
 * from the decoded picture; for the other two it follows from the caller's arguments.
 */
#include "sheetnormalise/sheet_normalise.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "imagecore/largest_sheet.h"
#include "platform/regular_file.h"
#include "platform/stdio_file.h"
#include "platform/tiff_handle.h"
#include "sheetnormalise/data_bound.h"
#include "sheetnormalise/jpeg_pix.h"
#include "sheetnormalise/picture_source.h"
#include "sheetnormalise/png_pix.h"
#include "sheetnormalise/raster_pix.h"
#include "sheetnormalise/sheet_picture.h"
#include "sheetnormalise/stdio_tiff.h"

namespace sheetnormalise {

namespace {

// Leptonica has a separate format number for each TIFF compression, so isTiff tests for the whole
// group.
bool takenFormat(int format) {
    return isTiff(format) || format == IFF_PNG || format == IFF_BMP || format == IFF_JFIF_JPEG ||
           format == IFF_PNM;
}

platform::StdioFile openedStream(const PictureSource& source, const std::string& name) {
    platform::StdioFile stream = source.stream();
    // errno must still be the one left by the failed opening, so nothing may come between the two.
    if (!stream)
        throw platform::UnreadableFile(name, errno);
    return stream;
}

std::vector<unsigned char> everyByte(const PictureSource& source, const std::string& name) {
    const platform::StdioFile stream = openedStream(source, name);
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    // Only the bytes actually read are appended, so a short last chunk adds no stale ones; an
    // empty file gives an empty vector.
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, stream.get())) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    return bytes;
}

// A TIFF page's strips or tiles must hold what it declares.
void requireTiffPageHeld(std::FILE* stream, int page, const std::string& name) {
    const platform::TiffHandle tiff = openStdioTiff(stream);
    if (!tiff || TIFFSetDirectory(tiff.get(), static_cast<tdir_t>(page)) != 1)
        throw std::runtime_error(name + " is truncated or corrupt");
    // An empty reason means that the page holds its data.
    const std::string reason = tiffPageUnheld(tiff.get(), streamBytes(stream));
    // Pages count from 0 here but from 1 in the text: page 2 is reported as "page 3", and page 0
    // by the name alone.
    if (!reason.empty())
        throw std::runtime_error((page == 0 ? name : name + ", page " + std::to_string(page + 1)) +
                                 " " + reason);
}

// A PNM file's rows follow its header: as bytes (P4 to P7), or as numbers of a character at
// least each (P1 to P3).
void requirePnmHeld(std::FILE* stream, const PictureHeader& header, const std::string& name) {
    char magic[2] = {};
    const bool read = std::fread(magic, 1, 2, stream) == 2;
    const DeclaredPicture picture{
        static_cast<std::uint64_t>(header.width), static_cast<std::uint64_t>(header.height),
        static_cast<std::uint64_t>(header.bitsPerPixel), streamBytes(stream)};
    // The digits of the magic number are in order, so anything above '3' has its rows as bytes. A
    // file too short for a magic number is measured that way too.
    if (!read || magic[1] > '3') {
        const std::uint64_t rowBytes = (picture.width * picture.bitsPerPixel + 7) / 8;
        requireHeld(picture, leastData(rowBytes * picture.height, uncompressed), uncompressed.told,
                    name);
        return;
    }
    // P3 writes three numbers for a pixel: 400 x 300 pixels need at least 360000 characters.
    const std::uint64_t samples = magic[1] == '3' ? 3 : 1;
    requireHeld(picture, picture.width * picture.height * samples,
                "a character for every sample at least", name);
}

// What the data of a TIFF or PNM picture can hold, before it is read (Leptonica's reader
// allocates the whole picture first). Its BMP reader takes only uncompressed rows and refuses a
// file shorter than them first; PNG and JPEG are checked by their own readers here.
void requireHeldByData(const PictureSource& source, int format, const PictureHeader& header,
                       int page, const std::string& name) {
    // A one-bit picture takes only an eighth of a byte per pixel, and its size has already been
    // held to the largest sheet.
    if (header.bitsPerPixel <= 1 || !(isTiff(format) || format == IFF_PNM))
        return;
    const platform::StdioFile stream = openedStream(source, name);
    if (isTiff(format))
        requireTiffPageHeld(stream.get(), page, name);
    else
        requirePnmHeld(stream.get(), header, name);
}

// The format comes first, as the page check and the choice of decoder depend on it. PNG and most
// JPEGs return early; the rest pass through header, size limit and data check, in that order,
// before source.read allocates their pixels.
PixHandle picture(const PictureSource& source, const std::string& name, int page) {
    int format = IFF_UNKNOWN;
    if (!source.format(&format) || !takenFormat(format))
        throw std::runtime_error(name + " is not a PNG, TIFF, BMP, JPEG or PNM picture");
    if (page != 0 && !isTiff(format))
        throw std::runtime_error(name + " has only one page");
    if (format == IFF_PNG) {
        const platform::StdioFile stream = openedStream(source, name);
        return pixOfPng(stream.get(), streamBytes(stream.get()), name);
    }
    if (format == IFF_JFIF_JPEG) {
        // libjpeg's warnings unprinted; only a JPEG of CMYK or YCCK goes to Leptonica.
        const std::vector<unsigned char> bytes = everyByte(source, name);
        // Three outcomes: unreadable is refused, grey or YCbCr is decoded by pixOfJpeg, and any
        // other kind is checked against its data and falls through to Leptonica below.
        const JpegKind kind = jpegKind(bytes.data(), bytes.size());
        if (kind == JpegKind::unreadable)
            throw std::runtime_error(name + " is not a readable picture");
        // The callback receives the picture's size; a file has no placement to work a resolution
        // out from, so it does nothing.
        if (kind == JpegKind::greyOrYcbcr)
            return pixOfJpeg(bytes.data(), bytes.size(), name, [](int, int) {});
        requireJpegHeld(bytes.data(), bytes.size(), name);
    }
    PictureHeader header;
    if (!source.header(page, &header))
        throw std::runtime_error(page == 0
                                     ? name + " is not a readable picture"
                                     : name + " has no readable page " + std::to_string(page + 1));
    // Checked from the header, before the picture is decoded.
    imagecore::requireWithinLargestSheet(static_cast<std::uint64_t>(header.width),
                                         static_cast<std::uint64_t>(header.height), name);
    requireHeldByData(source, format, header, page, name);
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
    // The callbacks keep a pointer into this string and a reference to the file, so both must
    // outlive the call to normalised. Error texts use the caller's path instead.
    const std::string opened = file.nameForLibraries();
    const char* name = opened.c_str();
    const PictureSource source{
        [name](int* format) { return findFileFormat(name, format) == 0; },
        [name](int n, PictureHeader* header) {
            int format = IFF_UNKNOWN;
            if (findFileFormat(name, &format) != 0)
                return false;
            int bits = 0;
            int samples = 0;
            // Only readHeaderTiff takes a page number. Both functions return 0 on success.
            const bool read = isTiff(format)
                                  ? readHeaderTiff(name, n, &header->width, &header->height, &bits,
                                                   &samples, nullptr, nullptr, nullptr) == 0
                                  : pixReadHeader(name, nullptr, &header->width, &header->height,
                                                  &bits, &samples, nullptr) == 0;
            // RGB of 8 bits gives 8 * 3 = 24.
            header->bitsPerPixel = bits * samples;
            return read;
        },
        [name](int n) { return n == 0 ? pixRead(name) : pixReadTiff(name, n); },
        [&file] { return file.stdio(); }};
    return normalised(source, path, page);
}

Space2d::Set normaliseRaster(const Raster& raster) {
    silenceLeptonica();
    // Size and resolution are checked before pixOfRaster allocates a picture.
    requireTaken(raster.width, raster.height, raster.dpiX, raster.dpiY, "the picture");
    const PixHandle picture = pixOfRaster(raster);
    return sheetPicture(picture.get(), raster.dpiX, raster.dpiY, "the picture");
}

Space2d::Set normaliseJpeg(const unsigned char* bytes, std::size_t size, double widthInches,
                           double heightInches, const std::string& name) {
    silenceLeptonica();
    double dpiX = 0;
    double dpiY = 0;
    // The callback sets the resolution that sheetPicture uses further down, and refuses an
    // unsuitable one by throwing out of pixOfJpeg. A width of 400 pixels shown 4/3 inch wide gives
    // 300 dpi.
    const PixHandle pix = pixOfJpeg(bytes, size, name, [&](int width, int height) {
        dpiX = width / widthInches;
        dpiY = height / heightInches;
        requireTaken(width, height, dpiX, dpiY, name);
    });
    return sheetPicture(pix.get(), dpiX, dpiY, name);
}

}  // namespace sheetnormalise
