/*
 * Decodes a PNG stream into a Leptonica picture in a fixed order: header, size limits, row format,
 * pixels. The limits apply before pixel memory is taken, and the format request settles the depth
 * the picture is allocated with. Each helper that arms the jump in the shared PngFailure returns
 * false or 0 on an error, which pixOfPng turns into an exception carrying libpng's text.
 */
#include "sheetnormalise/png_pix.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <stdexcept>
#include <vector>

#include "imagecore/largest_sheet.h"
#include "platform/png_failure.h"
#include "sheetnormalise/data_bound.h"

namespace sheetnormalise {

namespace {

using platform::PngFailure, platform::PngReadStructs;

// The functions that arm the long jump create no objects with destructors.
bool readHeader(png_structp png, png_infop info, std::FILE* stream, PngFailure& failure) {
    if (setjmp(failure.jump))
        return false;
    png_init_io(png, stream);
    png_read_info(png, info);
    return true;
}

// Asks libpng for 1-bit grey (1 = black), 8-bit grey or RGBX rows; returns the picture's depth.
int requestRows(png_structp png, png_infop info, PngFailure& failure) {
    if (setjmp(failure.jump))
        return 0;
    const int bitDepth = png_get_bit_depth(png, info);
    const int colourType = png_get_color_type(png, info);
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colourType & PNG_COLOR_MASK_ALPHA)
        png_set_strip_alpha(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    int depth = 32;
    if (!(colourType & PNG_COLOR_MASK_COLOR) && colourType != PNG_COLOR_TYPE_PALETTE) {
        // PNG keeps 1-bit grey with 0 as black and Leptonica with 1 as black, so those rows are
        // inverted. Grey of 2 or 4 bits is scaled to the full range: a 4-bit 15 becomes 255.
        depth = bitDepth == 1 ? 1 : 8;
        if (bitDepth == 1)
            png_set_invert_mono(png);
        else if (bitDepth < 8)
            png_set_expand_gray_1_2_4_to_8(png);
    } else {
        // The filler byte after RGB makes four bytes a pixel, the size of a 32-bit Leptonica
        // pixel.
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    // Lets png_read_image merge the passes of an interlaced file. Like the requests above, it must
    // come before png_read_update_info, which fixes the row layout.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return depth;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows, PngFailure& failure) {
    if (setjmp(failure.jump))
        return false;
    png_read_image(png, rows);
    // Reading on to the end chunk makes a file cut off just after its pixels fail too.
    png_read_end(png, info);
    return true;
}

// pHYs in pixels per inch; 0 when the file states none.
void setResolution(png_structp png, png_infop info, PIX* pix) {
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    // For example, 11811 pixels per metre gives 299.9994, rounded to 300.
    if (png_get_pHYs(png, info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER)
        pixSetResolution(pix, static_cast<l_int32>(std::lround(x * 0.0254)),
                         static_cast<l_int32>(std::lround(y * 0.0254)));
}

// The rows as the file holds them, before they are widened or narrowed: at most the deflate
// stream, whose filter bytes are more.
void requireRowsHeld(png_structp png, png_infop info, std::uint64_t dataBytes,
                     const std::string& name) {
    const DeclaredPicture picture{
        png_get_image_width(png, info), png_get_image_height(png, info),
        std::uint64_t{png_get_bit_depth(png, info)} * png_get_channels(png, info), dataBytes};
    // Pictures of one bit per pixel skip this check.
    if (picture.bitsPerPixel > 1)
        requireHeld(picture, leastData(png_get_rowbytes(png, info) * picture.height, deflated),
                    deflated.told, name);
}

}  // namespace

PixHandle pixOfPng(std::FILE* stream, std::uint64_t dataBytes, const std::string& name) {
    // Declared before the reader, whose structures keep a pointer to it, so that it outlives them.
    PngFailure failure;
    PngReadStructs reader(failure);
    if (!readHeader(reader.png, reader.info, stream, failure))
        throw std::runtime_error(name + " is not a readable PNG file: " + failure.message);
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    imagecore::requireWithinLargestSheet(width, height, name);
    // Must come before requestRows, after which png_get_rowbytes would give the size of the
    // converted rows instead of those in the file.
    requireRowsHeld(reader.png, reader.info, dataBytes, name);
    const int depth = requestRows(reader.png, reader.info, failure);
    if (depth == 0)
        throw std::runtime_error(name + " is not a readable PNG file: " + failure.message);

    // Every row is written by libpng, or the picture is refused.
    std::vector<unsigned char*> rows;
    PixHandle pix =
        pixForRows(static_cast<l_int32>(width), static_cast<l_int32>(height), depth, rows);
    if (!readRows(reader.png, reader.info, rows.data(), failure))
        throw std::runtime_error(name + " is truncated or corrupt: " + failure.message);
    rowsWritten(pix.get());
    setResolution(reader.png, reader.info, pix.get());
    return pix;
}

}  // namespace sheetnormalise
