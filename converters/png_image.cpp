#include "converters/png_image.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "converters/picture_rows.h"
#include "imagecore/largest_sheet.h"
#include "imagecore/regular_file.h"
#include "platform/png_file.h"

namespace {

// libpng reports errors by a long jump back to the function that armed `jump`.
struct PngFailure {
    std::jmp_buf jump;
    char message[256] = "";
};

void onPngError(png_structp png, png_const_charp text) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", text);
    std::longjmp(failure->jump, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The input, never anything but a regular file: a FIFO would block the reader for good.
File openInput(const std::string& path) {
    const OpenedFile opened = openRegularFile(path.c_str(), O_RDONLY);
    if (opened.kind == FileKind::notRegular)
        throw std::runtime_error("cannot open " + path + ": not a regular file");
    File file(opened.fd >= 0 ? fdopen(opened.fd, "rb") : nullptr);
    if (!file) {
        const int error = errno;
        if (opened.fd >= 0)
            close(opened.fd);
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(error));
    }
    return file;
}

// The functions that arm the long jump create no objects with destructors.
bool readPngHeader(png_structp png, png_infop info, std::FILE* file, PngFailure& failure) {
    if (setjmp(failure.jump))
        return false;
    png_init_io(png, file);
    png_read_info(png, info);
    return true;
}

bool readPngRows(png_structp png, png_infop info, png_bytepp rows, PngFailure& failure) {
    if (setjmp(failure.jump))
        return false;
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

std::string colourKind(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
            return "grey";
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return "grey with alpha";
        case PNG_COLOR_TYPE_PALETTE:
            return "palette colour";
        default:
            return "colour";
    }
}

// The libpng structures of one reading pass.
class PngReader {
  public:
    explicit PngReader(PngFailure& failure)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {
        if (info == nullptr) {
            png_destroy_read_struct(&png, &info, nullptr);
            throw std::bad_alloc();
        }
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    png_structp png;
    png_infop info;
};

}  // namespace

Space2d::Set readPng(const std::string& path) {
    const File file = openInput(path);
    PngFailure failure;
    PngReader reader(failure);
    if (!readPngHeader(reader.png, reader.info, file.get(), failure))
        throw std::runtime_error(path + " is not a readable PNG file: " + failure.message);

    const int bitDepth = png_get_bit_depth(reader.png, reader.info);
    const int colourType = png_get_color_type(reader.png, reader.info);
    if (bitDepth != 1 || colourType != PNG_COLOR_TYPE_GRAY)
        throw std::runtime_error(path + " is not a black and white image: " +
                                 std::to_string(bitDepth) + "-bit " + colourKind(colourType));

    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    if (!withinLargestSheet(width, height))
        throw std::runtime_error(path + " " + largerThanLargestSheet(width, height));
    Space2d::Set image = pictureSet(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.space().rows()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = storageOfPictureRow(image, static_cast<int>(y));
    if (!readPngRows(reader.png, reader.info, rows.data(), failure))
        throw std::runtime_error(path + " is truncated or corrupt: " + failure.message);
    packedRowsToPoints(image, false);
    return image;
}

void writePng(const Space2d::Set& image, const std::string& path) {
    std::vector<unsigned char> row(packedRowBytes(image) + 1);
    const platform::PngFormat format{.width = image.space().width, .height = image.space().rows()};
    try {
        platform::writePngFile(path, format, [&](int y) {
            pointsToPackedRow(image, y, row.data(), false);
            return row.data();
        });
    } catch (const platform::PngError& e) {
        throw std::runtime_error("cannot write " + path + ": " + e.what());
    }
}
