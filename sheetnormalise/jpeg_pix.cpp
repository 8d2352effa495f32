/*
 * Checks and decodes JPEG data held in memory. Each entry point builds its own JpegDecompression
 * and reads the header first, since the sizes and colour space it then judges come from there. A
 * libjpeg error jumps back to the helper that last armed `jump`, which returns false; the entry
 * points turn that into an exception, an enum value or false. Full decoding and the fault check
 * share decode(), and both take a single counted warning as failure.
 */
#include "sheetnormalise/jpeg_pix.h"

// jpeglib.h needs the declarations of stdio.h first.
#include <jpeglib.h>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "imagecore/largest_sheet.h"
#include "sheetnormalise/data_bound.h"
#include "sheetnormalise/sheet_normalise.h"

namespace sheetnormalise {

namespace {

// libjpeg reports an error by calling `error_exit`, which jumps back to the function that armed
// `jump`; warnings only count in `num_warnings`.
struct JpegFailure {
    // `info.err` points to this member and onJpegError casts that pointer to the whole struct,
    // which works only while the member sits at offset zero.
    jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1);
}

void onJpegMessage(j_common_ptr info, int level) {
    // Negative levels are warnings about damaged data; levels from 0 up are trace messages and are
    // ignored.
    if (level < 0)
        ++info->err->num_warnings;
}

// One decompression of the data, its structures freed at the end.
struct JpegDecompression {
    JpegDecompression(const unsigned char* bytes, std::size_t size);
    ~JpegDecompression() { jpeg_destroy_decompress(&info); }
    JpegDecompression(const JpegDecompression&) = delete;
    JpegDecompression& operator=(const JpegDecompression&) = delete;

    jpeg_decompress_struct info{};
    JpegFailure failure{};
};

// The functions that arm the long jump create no objects with destructors.
bool create(JpegDecompression& jpeg, const unsigned char* bytes, std::size_t size) {
    // setjmp gives 0 when arming and 1 after a jump. Each helper arms it anew, because jumping
    // into a function that has already returned is undefined.
    if (setjmp(jpeg.failure.jump))
        return false;
    jpeg_create_decompress(&jpeg.info);
    jpeg_mem_src(&jpeg.info, bytes, static_cast<unsigned long>(size));
    return true;
}

JpegDecompression::JpegDecompression(const unsigned char* bytes, std::size_t size) {
    // The error manager must be in place before jpeg_create_decompress, which can already report
    // through it. jpeg_std_error fills in the defaults, so the two handlers are replaced after it.
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onJpegError;
    failure.manager.emit_message = onJpegMessage;
    if (!create(*this, bytes, size))
        throw std::bad_alloc();
}

bool readHeader(JpegDecompression& jpeg) {
    if (setjmp(jpeg.failure.jump))
        return false;
    return jpeg_read_header(&jpeg.info, TRUE) == JPEG_HEADER_OK;
}

// The blocks of every component against the data (data_bound.h).
void requireBlocksHeld(const jpeg_decompress_struct& info, std::size_t size,
                       const std::string& name) {
    std::uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks +=
            std::uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks;
    // Sequential Huffman coding counts two bits a block, the other codings one, rounded up to
    // whole bytes: an 800 x 800 grey picture has 100 x 100 blocks, so 2500 bytes or 1250.
    const bool sequentialHuffman = !info.progressive_mode && !info.arith_code;
    const char* told = info.arith_code         ? arithmeticJpegBlock
                       : info.progressive_mode ? jpegBlockInABit
                                               : jpegBlockInTwoBits;
    const DeclaredPicture picture{info.image_width, info.image_height,
                                  8 * static_cast<std::uint64_t>(info.num_components), size};
    requireHeld(picture, (blocks * (sequentialHuffman ? 2 : 1) + 7) / 8, told, name);
}

bool greyOrYcbcr(const jpeg_decompress_struct& info) {
    return (info.num_components == 1 && info.jpeg_color_space == JCS_GRAYSCALE) ||
           (info.num_components == 3 && info.jpeg_color_space == JCS_YCbCr);
}

// The JFIF density in dots per inch; 0 when it states none.
void setResolution(const jpeg_decompress_struct& info, PIX* pix) {
    // Unit 1 is dots per inch, unit 2 dots per centimetre: 118 per centimetre gives 299.72,
    // rounded to 300.
    const double perInch = info.density_unit == 1 ? 1 : info.density_unit == 2 ? 2.54 : 0;
    pixSetResolution(pix, static_cast<l_int32>(std::lround(info.X_density * perInch)),
                     static_cast<l_int32>(std::lround(info.Y_density * perInch)));
}

// Decodes every row: into `rows` (one pointer a row) when given, else into one scratch row.
bool decode(JpegDecompression& jpeg, JSAMPROW* rows, JSAMPROW scratch) {
    if (setjmp(jpeg.failure.jump))
        return false;
    jpeg_start_decompress(&jpeg.info);
    while (jpeg.info.output_scanline < jpeg.info.output_height) {
        JSAMPROW row = rows != nullptr ? rows[jpeg.info.output_scanline] : scratch;
        // One row is requested at a time, so any other count means no progress, and going on could
        // loop for ever.
        if (jpeg_read_scanlines(&jpeg.info, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&jpeg.info);
    return true;
}

}  // namespace

PixHandle pixOfJpeg(const unsigned char* bytes, std::size_t size, const std::string& name,
                    const std::function<void(int width, int height)>& accept) {
    JpegDecompression jpeg(bytes, size);
    if (!readHeader(jpeg))
        throw std::runtime_error(name + " is not a readable JPEG picture");
    const int channels = jpeg.info.num_components;
    if (!greyOrYcbcr(jpeg.info))
        throw std::runtime_error(name + " is a JPEG picture of " + std::to_string(channels) +
                                 " colour channels");
    const JDIMENSION width = jpeg.info.image_width;
    const JDIMENSION height = jpeg.info.image_height;
    imagecore::requireWithinLargestSheet(width, height, name);
    requireBlocksHeld(jpeg.info, size, name);
    accept(static_cast<int>(width), static_cast<int>(height));
    // Set after the header is read, which puts libjpeg's default here, and before decompression
    // starts. RGBX takes four bytes a pixel, as a 32-bit Leptonica pixel does.
    jpeg.info.out_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_EXT_RGBX;

    std::vector<unsigned char*> rows;
    PixHandle pix = pixForRows(static_cast<l_int32>(width), static_cast<l_int32>(height),
                               channels == 1 ? 8 : 32, rows);
    // libjpeg fills in for data cut short and carries on with a warning, so a true result from
    // decode() does not by itself prove the picture whole.
    if (!decode(jpeg, rows.data(), nullptr) || jpeg.failure.manager.num_warnings != 0)
        throw std::runtime_error(name + " is truncated or corrupt");
    rowsWritten(pix.get());
    setResolution(jpeg.info, pix.get());
    return pix;
}

JpegKind jpegKind(const unsigned char* bytes, std::size_t size) {
    JpegDecompression jpeg(bytes, size);
    if (!readHeader(jpeg))
        return JpegKind::unreadable;
    return greyOrYcbcr(jpeg.info) ? JpegKind::greyOrYcbcr : JpegKind::other;
}

void requireJpegHeld(const unsigned char* bytes, std::size_t size, const std::string& name) {
    JpegDecompression jpeg(bytes, size);
    if (!readHeader(jpeg))
        throw std::runtime_error(name + " is not a readable JPEG picture");
    requireBlocksHeld(jpeg.info, size, name);
}

bool jpegDecodesWithoutFault(const unsigned char* bytes, std::size_t size) {
    JpegDecompression jpeg(bytes, size);
    if (!readHeader(jpeg))
        return false;
    // At an eighth of the size each 8 x 8 block yields one pixel, which still reads all the coded
    // data. A width of 1001 needs (1001 + 7) / 8 = 126 samples per component in the scratch row,
    // which every row overwrites.
    jpeg.info.scale_num = 1;
    jpeg.info.scale_denom = 8;
    jpeg.info.out_color_space = jpeg.info.jpeg_color_space;  // no conversion
    const std::size_t rowBytes =
        (static_cast<std::size_t>(jpeg.info.image_width) + 7) / 8 * jpeg.info.num_components;
    std::vector<unsigned char> scratch(rowBytes);
    return decode(jpeg, nullptr, scratch.data()) && jpeg.failure.manager.num_warnings == 0;
}

}  // namespace sheetnormalise
