// Test pictures written and read with libpng and libtiff directly.
#pragma once

#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace converters {

// A picture as rows from the top, true = black.
using Picture = std::vector<std::vector<bool>>;

// The top row and left column are solid black, and the rest follows a slanting pattern, so a
// flipped, mirrored or shifted result differs from the original. For example x = 3, y = 1 gives 9
// + 5 = 14, a multiple of 7 and so black; x = 1, y = 1 gives 8 and stays white.
inline Picture testPicture(int width, int height) {
    Picture picture(static_cast<std::size_t>(height),
                    std::vector<bool>(static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[y][x] = y == 0 || x == 0 || (x * 3 + y * 5) % 7 == 0;
    return picture;
}

// Packed 1-bit rows, leftmost pixel in the top bit.
inline std::vector<unsigned char> packRow(const std::vector<bool>& row, bool blackIsOne) {
    // Rounds up to whole bytes: 10 pixels take (10 + 7) / 8 = 2. Pixel 9 lands in byte 1 as 0x80
    // >> 1 = 0x40, and the six padding bits stay 0 under either polarity.
    std::vector<unsigned char> bytes((row.size() + 7) / 8, 0);
    for (std::size_t x = 0; x < row.size(); ++x)
        if (row[x] == blackIsOne)
            bytes[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    return bytes;
}

// Needs at least one row, since the width is taken from the first, and rows of equal length.
inline void writePng1Bit(const std::string& path, const Picture& picture, bool interlaced = false) {
    std::vector<std::vector<unsigned char>> rows;
    std::vector<png_bytep> rowPointers;
    // In 1-bit greyscale a 0 sample is black, so white pixels are the ones packed as 1.
    for (const auto& row : picture)
        rows.push_back(packRow(row, false));
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture[0].size()),
                 static_cast<png_uint_32>(picture.size()), 1, PNG_COLOR_TYPE_GRAY,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Takes all rows at once because an Adam7 picture is written in several passes over them.
    png_write_image(png, rowPointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// An 8-bit PNG through libpng's simplified interface (format PNG_FORMAT_GRAY or PNG_FORMAT_RGB).
inline void writePng8Bit(const std::string& path, int width, int height, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // PNG_IMAGE_SIZE follows the format just set: one byte per pixel for grey, three for RGB. All
    // samples are the same mid grey.
    const std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image), 0x80);
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
}

// Any PNG decoded to 8-bit grey through libpng's simplified interface; 0 (black) becomes true.
inline Picture readPngPicture(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error(image.message);
    // Set between the two calls: the first fills in the width and height from the header, and the
    // second decodes to the format asked for here. The buffer size below depends on both.
    image.format = PNG_FORMAT_GRAY;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    Picture picture(image.height, std::vector<bool>(image.width));
    // Splits at the middle: 127 counts as black and 128 as white. Samples of a 1-bit picture
    // arrive as 0 or 255, far from the limit.
    for (std::size_t y = 0; y < image.height; ++y)
        for (std::size_t x = 0; x < image.width; ++x)
            picture[y][x] = pixels[y * image.width + x] < 128;
    return picture;
}

// `pages` pages of the picture, each as a directory of its own.
inline void writeTiff(const std::string& path, const Picture& picture, uint16_t compression,
                      uint16_t photometric, uint16_t bitsPerSample = 1, int pages = 1) {
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    // TIFFWriteDirectory finishes a page and starts an empty one, so the tags have to be set again
    // for each page.
    for (int page = 0; page < pages; ++page) {
        const auto width = static_cast<uint32_t>(picture[0].size());
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(picture.size()));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bitsPerSample);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t{1});
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        // Strips of eight rows make taller pictures span several: 20 rows give strips of 8, 8 and
        // 4.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t{8});
        for (std::size_t y = 0; y < picture.size(); ++y) {
            std::vector<unsigned char> bytes;
            // Under MINISWHITE a 1 bit means black; under MINISBLACK it means white.
            if (bitsPerSample == 1)
                bytes = packRow(picture[y], photometric == PHOTOMETRIC_MINISWHITE);
            else
                for (bool black : picture[y])
                    bytes.push_back(black ? 0 : 255);
            TIFFWriteScanline(tiff, bytes.data(), static_cast<uint32_t>(y), 0);
        }
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
}

// A little-endian TIFF of nine tags that declares a 1-bit width x height picture in one strip but
// holds a single byte of it: the hostile file whose header alone asks for gigabytes.
inline std::string tiffDeclaring(uint32_t width, uint32_t height) {
    // Little-endian mark and the number 42, whose low byte is '*'. Its zero high byte is appended
    // separately, because a C string literal would end there.
    std::string bytes = "II*";
    bytes += '\0';
    const auto put = [&bytes](uint32_t value, int size) {
        // Lowest byte first: put(258, 2) appends 2 and then 1, as 258 = 1 * 256 + 2.
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(8, 4);  // the first directory follows the header
    constexpr uint32_t tagCount = 9;
    // Header, tag count, nine 12-byte entries and the link to the next directory: 8 + 2 + 108 + 4
    // = 122, where the single data byte lands. Adding a tag means raising tagCount.
    constexpr uint32_t dataOffset = 8 + 2 + tagCount * 12 + 4;
    put(tagCount, 2);
    // One entry: id, type, a count of one, and the value itself in the four-byte field. A short
    // fits there unchanged because its low bytes come first.
    const auto tag = [&put](uint16_t id, uint16_t type, uint32_t value) {
        put(id, 2);
        put(type, 2);
        put(1, 4);
        put(value, 4);
    };
    constexpr uint16_t shortType = 3;
    constexpr uint16_t longType = 4;
    // The entries go in ascending order of tag id, as TIFF requires.
    tag(TIFFTAG_IMAGEWIDTH, longType, width);
    tag(TIFFTAG_IMAGELENGTH, longType, height);
    tag(TIFFTAG_BITSPERSAMPLE, shortType, 1);
    tag(TIFFTAG_COMPRESSION, shortType, COMPRESSION_NONE);
    tag(TIFFTAG_PHOTOMETRIC, shortType, PHOTOMETRIC_MINISWHITE);
    tag(TIFFTAG_STRIPOFFSETS, longType, dataOffset);
    tag(TIFFTAG_SAMPLESPERPIXEL, shortType, 1);
    tag(TIFFTAG_ROWSPERSTRIP, longType, height);
    tag(TIFFTAG_STRIPBYTECOUNTS, longType, 1);
    put(0, 4);  // no further directory
    bytes += '\0';
    return bytes;
}

}  // namespace converters
