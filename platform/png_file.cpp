#include "platform/png_file.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/stdio_file.h"

namespace platform {
namespace {

// libpng's error handler leaves its message here and jumps back to encode(), so that no
// exception ever unwinds through libpng.
struct Failure {
    char message[256] = "";
};

// Copies the text, cut to 255 characters and a null, and then makes encode's setjmp return 1.
// libpng relies on an error handler that does not return.
[[noreturn]] void onError(png_structp png, png_const_charp text) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", text);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Through stdio, failing with the system's reason (libpng's own writer says only "Write Error").
void writeData(png_structp png, png_bytep data, std::size_t length) {
    if (std::fwrite(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
        png_error(png, std::strerror(errno));
}

void flushData(png_structp png) {
    if (std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))) != 0)
        png_error(png, std::strerror(errno));
}

int colourType(PngColour colour) {
    switch (colour) {
        case PngColour::palette:
            return PNG_COLOR_TYPE_PALETTE;
        case PngColour::rgb:
            return PNG_COLOR_TYPE_RGB;
        default:
            return PNG_COLOR_TYPE_GRAY;
    }
}

// The libpng structures of one file, released when it goes.
class Writer {
  public:
    explicit Writer(Failure& failure)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        // info_ is null when either call failed, so one test covers both. A constructor that
        // throws gets no destructor call, so a png_ already made is freed here.
        if (info_ == nullptr) {
            png_destroy_write_struct(&png_, &info_);
            throw std::bad_alloc();
        }
    }
    ~Writer() { png_destroy_write_struct(&png_, &info_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    png_structp png_;
    png_infop info_;
};

// Arms the long jump of libpng's errors; holds no objects with destructors of its own, so the
// jump skips only libpng's frames. False after a libpng error.
bool encode(png_structp png, png_infop info, std::FILE* file, const PngFormat& format,
            const png_color* palette, const PngRows& rows) {
    // Armed before the other libpng calls here, which may jump back to it. After a jump y has no
    // dependable value, so this branch reads no local.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, file, writeData, flushData);
    if (format.runLength) {
        png_set_compression_level(png, 6);
        png_set_compression_strategy(png, Z_RLE);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(format.width),
                 static_cast<png_uint_32>(format.height), format.bitDepth,
                 colourType(format.colour), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (format.colour == PngColour::palette)
        png_set_PLTE(png, info, palette, static_cast<int>(format.palette.size()));
    if (format.pixelsPerMetre > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(format.pixelsPerMetre),
                     static_cast<png_uint_32>(format.pixelsPerMetre), PNG_RESOLUTION_METER);
    // Writes the chunks that precede the pixels, so the header, palette and resolution must be set
    // by now.
    png_write_info(png, info);
    // rows(y) is evaluated before libpng is entered, so an exception from it would not cross
    // libpng's frames.
    for (int y = 0; y < format.height; ++y)
        png_write_row(png, rows(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

void writePngFile(const std::string& path, const PngFormat& format, const PngRows& rows) {
    StdioFile file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw PngError(std::strerror(errno));
    std::vector<png_color> palette;
    for (const auto& [red, green, blue] : format.palette)
        palette.push_back({red, green, blue});
    Failure failure;
    {
        const Writer writer(failure);
        if (!encode(writer.png(), writer.info(), file.get(), format, palette.data(), rows))
            throw PngError(failure.message);
    }
    if (!closeStdioFile(file))
        throw PngError(std::strerror(errno));
}

}  // namespace platform
