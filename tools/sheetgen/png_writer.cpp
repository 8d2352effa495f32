#include "image_writers.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sheetgen {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool encode(std::FILE* file, const BitRaster& raster, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(raster.width()),
                 static_cast<png_uint_32>(raster.height()), 1, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, 11811, 11811, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_set_invert_mono(png);  // the raster holds 1 for black, PNG grey 0 is black
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writePng(const BitRaster& raster, const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    std::vector<std::uint8_t> pixels(raster.bytes());
    std::vector<png_bytep> rows(static_cast<std::size_t>(raster.height()));
    for (int y = 0; y < raster.height(); ++y) {
        rows[static_cast<std::size_t>(raster.height() - 1 - y)] =
            pixels.data() + y * raster.rowBytes();
    }
    const bool written = encode(file.get(), raster, rows.data());
    if (!written || std::fclose(file.release()) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace sheetgen
