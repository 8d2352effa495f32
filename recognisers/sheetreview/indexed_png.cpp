/*
 * Writes a 32-bit image as a PNG, with a palette when it has at most 256 colours and as 8-bit RGB
 * otherwise. The pixels are first indexed in one pass, and that result chooses the format, the bit
 * depth and the row conversion. libpng writes through the stdio callbacks here, and its errors
 * become exceptions that unwind the file and the libpng structures.
 */
#include "indexed_png.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sheetreview {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// stride counts bytes, not pixels. The cast comes before the multiplication so that the offset of
// a large image does not overflow int.
const uint32_t* row(const unsigned char* pixels, int stride, int y) {
    return reinterpret_cast<const uint32_t*>(pixels + static_cast<std::size_t>(y) * stride);
}

// An index is a position in the palette, whose entries are 0xRRGGBB in order of first appearance.
struct Indexed {
    std::vector<uint32_t> palette;
    std::vector<png_byte> indices;  // one byte a pixel, rows packed
};

// Palette indices of every pixel, or nothing when there are more than 256 colours.
std::optional<Indexed> indexed(const unsigned char* pixels, int width, int height, int stride) {
    Indexed result;
    result.indices.resize(static_cast<std::size_t>(width) * height);
    // No masked colour can equal this value, so the first pixel always goes through the search and
    // sets lastIndex.
    uint32_t last = 0xffffffff;
    png_byte lastIndex = 0;
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* line = row(pixels, stride, y);
        for (int x = 0; x < width; ++x, ++at) {
            // The top byte is dropped, so pixels that differ only there count as one colour.
            const uint32_t colour = line[x] & 0xffffff;
            // Runs of one colour skip the linear search through the palette.
            if (colour != last) {
                std::size_t i = 0;
                while (i < result.palette.size() && result.palette[i] != colour)
                    ++i;
                if (i == result.palette.size()) {
                    // 256 entries use up the indices 0 to 255 of a png_byte; a further colour
                    // sends the caller to RGB.
                    if (i == 256)
                        return std::nullopt;
                    result.palette.push_back(colour);
                }
                last = colour;
                lastIndex = static_cast<png_byte>(i);
            }
            result.indices[at] = lastIndex;
        }
    }
    return result;
}

// Frees whatever was created by the time of leaving, also when creating info failed and only png
// is set.
struct Writer {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Writer() { png_destroy_write_struct(&png, &info); }
};

// libpng requires that its error function does not return; the throw meets that.
[[noreturn]] void failed(png_structp, png_const_charp message) {
    throw std::runtime_error(message);
}

// Has to be called straight after the failing call, before another one changes errno.
std::runtime_error systemFailure() {
    return std::runtime_error(std::strerror(errno));
}

// Writes through stdio, failing with the system's reason (libpng's own writer says only
// "Write Error").
void writeData(png_structp png, png_bytep data, std::size_t length) {
    if (std::fwrite(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
        png_error(png, std::strerror(errno));
}

void flushData(png_structp png) {
    if (std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))) != 0)
        png_error(png, std::strerror(errno));
}

}  // namespace

void writePalettePng(const unsigned char* pixels, int width, int height, int stride,
                     const std::string& path) {
    // Done before fopen, which empties an existing file, so running out of memory while indexing
    // leaves that file alone.
    const std::optional<Indexed> picture = indexed(pixels, width, height, stride);
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        throw systemFailure();
    Writer w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, nullptr);
    if (!w.png || !(w.info = png_create_info_struct(w.png)))
        throw std::bad_alloc();
    png_set_write_fn(w.png, file.get(), writeData, flushData);
    png_set_compression_level(w.png, 6);
    // Z_RLE looks only for repeats of the preceding byte. That suits long runs of one colour, and
    // filtering is turned off so that equal pixels stay equal bytes.
    png_set_compression_strategy(w.png, Z_RLE);
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    if (picture) {
        // Up to 16 colours fit into four bits, two pixels a byte.
        const int depth = picture->palette.size() <= 16 ? 4 : 8;
        png_set_IHDR(w.png, w.info, width, height, depth, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        std::array<png_color, 256> colours{};
        for (std::size_t i = 0; i < picture->palette.size(); ++i)
            colours[i] = {static_cast<png_byte>(picture->palette[i] >> 16),
                          static_cast<png_byte>(picture->palette[i] >> 8),
                          static_cast<png_byte>(picture->palette[i])};
        png_set_PLTE(w.png, w.info, colours.data(), static_cast<int>(picture->palette.size()));
        png_write_info(w.png, w.info);
        // Rounded up for an odd width: 5 pixels take 3 bytes.
        std::vector<png_byte> packed((width + 1) / 2);
        for (int y = 0; y < height; ++y) {
            const png_byte* indices = picture->indices.data() + static_cast<std::size_t>(y) * width;
            if (depth == 8) {
                png_write_row(w.png, indices);
                continue;
            }
            // The left pixel goes into the high half: indices 3 and 10 give 0x3A. The last pixel
            // of an odd row gets a zero low half.
            for (int x = 0; x < width; x += 2)
                packed[x / 2] =
                    static_cast<png_byte>((indices[x] << 4) | (x + 1 < width ? indices[x + 1] : 0));
            png_write_row(w.png, packed.data());
        }
    } else {
        png_set_IHDR(w.png, w.info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(w.png, w.info);
        // Set after the header is written, while it still describes plain RGB: the rows passed in
        // hold four bytes a pixel, blue first, and libpng drops the fourth and swaps the order.
        png_set_filler(w.png, 0, PNG_FILLER_AFTER);
        png_set_bgr(w.png);
        for (int y = 0; y < height; ++y)
            png_write_row(w.png, reinterpret_cast<png_const_bytep>(row(pixels, stride, y)));
    }
    png_write_end(w.png, w.info);
    // release() keeps the unique_ptr from closing the file a second time. The result is checked
    // because buffered data may fail to reach the disk only here.
    if (std::fclose(file.release()) != 0)
        throw systemFailure();
}

}  // namespace sheetreview
