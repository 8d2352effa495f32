#include "converters/png_image.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <vector>

#include "imagecore/largest_sheet.h"
#include "imagecore/row_bit_order.h"
#include "platform/png_failure.h"
#include "platform/png_file.h"
#include "platform/regular_file.h"
#include "platform/stdio_file.h"
#include "sheetnormalise/sheet_normalise.h"

namespace converters {

namespace {

using platform::PngFailure, platform::PngReadStructs;

// The input, never anything but a regular file: a FIFO would block the reader for good.
platform::StdioFile openInput(const std::string& path) {
    try {
        return platform::InputFile(path).stdio();
    } catch (const platform::UnreadableFile& e) {
        throw std::runtime_error("cannot open " + path + ": " + e.reason());
    }
}

// The functions that arm the long jump create no objects with destructors.
bool readPngHeader(png_structp png, png_infop info, std::FILE* file, PngFailure& failure) {
    if (setjmp(failure.jump))
        return false;
    png_init_io(png, file);
    // Every chunk's CRC-32 is checked, damaged image data included; the zlib stream's own
    // Adler-32 over the unpacked rows would cost a tenth of a conversion more.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    return true;
}

bool readPngRows(png_structp png, png_infop info, png_bytepp rows, PngFailure& failure) {
    if (setjmp(failure.jump))
        return false;
    // Has to come before the info update. An interlaced picture is then filled in over several
    // passes, which is why all row pointers are needed together.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_read_image(png, rows);
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(png, nullptr);
    return true;
}

// True when the picture states no resolution, or 300 dpi both ways.
bool atSheetResolution(png_structp png, png_infop info) {
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    // With an unknown unit the two numbers give only the pixel's aspect ratio, so this counts as
    // no resolution stated.
    if (!png_get_pHYs(png, info, &x, &y, &unit) || unit != PNG_RESOLUTION_METER)
        return true;
    const auto sheetDpi = [](png_uint_32 perMetre) {
        // PNG stores whole pixels per metre, so 300 dpi is never exact: 11811 * 0.0254 = 299.9994,
        // which the half-dpi tolerance accepts.
        return std::fabs(perMetre * 0.0254 - sheetnormalise::sheetDpi) < 0.5;
    };
    return sheetDpi(x) && sheetDpi(y);
}

}  // namespace

Space2d::Set readPng(const std::string& path, PictureNormaliser normalise) {
    const platform::StdioFile file = openInput(path);
    PngFailure failure;
    PngReadStructs reader(failure);
    if (!readPngHeader(reader.png, reader.info, file.get(), failure))
        throw std::runtime_error(path + " is not a readable PNG file: " + failure.message);

    const int bitDepth = png_get_bit_depth(reader.png, reader.info);
    const int colourType = png_get_color_type(reader.png, reader.info);
    if (bitDepth != 1 || colourType != PNG_COLOR_TYPE_GRAY ||
        !atSheetResolution(reader.png, reader.info))
        return normalise(path);

    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    imagecore::requireWithinLargestSheet(width, height, path);
    Space2d::Set image = imagecore::blankSet(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.space().rows()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = reinterpret_cast<png_bytep>(image.rowFromTop(static_cast<int>(y)).data());
    if (!readPngRows(reader.png, reader.info, rows.data(), failure))
        throw std::runtime_error(path + " is truncated or corrupt: " + failure.message);
    // Grey 0 is black.
    imagecore::fromMsbFirstBytes(image, true, imagecore::Padding::clear);
    return image;
}

void writePng(const Space2d::Set& image, const std::string& path) {
    std::vector<unsigned char> row(imagecore::msbFirstRowBytes(image.space()) + 1);
    // Run-length deflate: a third larger than the default on a sheet, and three times faster.
    const platform::PngFormat format{
        .width = image.space().width, .height = image.space().rows(), .runLength = true};
    try {
        platform::writePngFile(path, format, [&](int y) {
            imagecore::toMsbFirstBytes(image.rowFromTop(y), std::span(row).first(row.size() - 1),
                                       true);
            return row.data();
        });
    } catch (const platform::PngError& e) {
        throw std::runtime_error("cannot write " + path + ": " + e.what());
    }
}

}  // namespace converters
