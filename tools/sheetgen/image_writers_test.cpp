/*
 * Checks that each output format carries the black pixels to the right places, by writing one
 * small picture and reading it back through libpng, libtiff or a hand-written BMP decoder. The
 * read-back functions and pixelsOf yield the same bottom-first grid of booleans, so one
 * parameterised test can compare them whatever row order or colour sense the format uses. Separate
 * tests pin the BMP header, the conversion to an image-core set and the two kinds of error.
 */
#include "tools/sheetgen/image_writers.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/raster_set.h"
#include "tools/sheetgen/test_support/raster_pixel.h"

namespace sheetgen {
namespace {

namespace fs = std::filesystem;

// 33 x 3: a diagonal, the last column of the bottom row and the top-left corner.
BitRaster sample() {
    // Width 33 needs a fifth byte for its last column and padding takes the row to 8 bytes, so x =
    // 32 shows up a stride mistake. The pixels are not symmetric, so a flipped or mirrored picture
    // compares unequal.
    BitRaster r(33, 3);
    r.set(0, 0);
    r.set(1, 1);
    r.set(2, 2);
    r.set(32, 0);
    r.set(0, 2);
    return r;
}

// Black pixels of a picture read back, listed bottom row first.
using Pixels = std::vector<std::vector<bool>>;

Pixels pixelsOf(const BitRaster& r) {
    Pixels p(r.height(), std::vector<bool>(r.width()));
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            p[y][x] = testsupport::isBlack(r, x, y);
    return p;
}

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    const std::string bytes = testsupport::readFile(path);
    return {bytes.begin(), bytes.end()};
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened before its shift: as a promoted int, 0x80 << 24 would not fit. The
    // lower three cannot reach the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

Pixels readBmpPixels(const fs::path& path) {
    const auto b = fileBytes(path);
    const int width = static_cast<int>(le32(b, 18));
    const int height = static_cast<int>(le32(b, 22));
    // The smaller colour entry is black. With black first the entries are 0 and 0xFFFFFF, so a 0
    // bit means black and bit != blackIsZero turns it into true.
    const bool blackIsZero = le32(b, 54) < le32(b, 58);
    const std::size_t stride = (width + 31) / 32 * 4;
    Pixels p(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool bit = (b[62 + y * stride + x / 8] >> (7 - x % 8)) & 1;
            p[y][x] = bit != blackIsZero;
        }
    return p;
}

Pixels readPngPixels(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0);
    // Looks at the format stored in the file, so it has to come before the next line asks libpng
    // for one grey byte per pixel.
    EXPECT_EQ(image.format & PNG_FORMAT_FLAG_COLOR, 0u);
    image.format = PNG_FORMAT_GRAY;
    std::vector<std::uint8_t> grey(PNG_IMAGE_SIZE(image));
    EXPECT_NE(png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr), 0);
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    Pixels p(height, std::vector<bool>(width));
    // PNG delivers the top row first: with height 3, file row 0 lands in p[2].
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            p[height - 1 - row][x] = grey[row * width + x] == 0;
    return p;
}

Pixels readTiffPixels(const fs::path& path) {
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    EXPECT_NE(tif, nullptr);
    uint32_t width = 0, height = 0;
    uint16_t bits = 0, photometric = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    EXPECT_EQ(bits, 1);
    std::vector<std::uint8_t> line(TIFFScanlineSize(tif));
    Pixels p(height, std::vector<bool>(width));
    for (uint32_t row = 0; row < height; ++row) {
        TIFFReadScanline(tif, line.data(), row, 0);
        for (uint32_t x = 0; x < width; ++x) {
            const bool bit = (line[x / 8] >> (7 - x % 8)) & 1;
            // A set bit is black only under MINISWHITE, so the polarity is taken from the file
            // rather than assumed.
            p[height - 1 - row][x] = photometric == PHOTOMETRIC_MINISWHITE ? bit : !bit;
        }
    }
    TIFFClose(tif);
    return p;
}

struct Format {
    const char* name;
    const char* file;
    BmpPalette palette;
    Pixels (*readBack)(const fs::path&);
};

void PrintTo(const Format& c, std::ostream* os) {
    *os << c.name;
}

class SheetgenImageWriter : public ::testing::TestWithParam<Format> {
  protected:
    const testsupport::TemporaryDirectory dir;
};

TEST_P(SheetgenImageWriter, BlackPixelsReadBackInPaperOrientation) {
    const fs::path path = dir.file(GetParam().file);
    writeImage(sample(), path.string(), GetParam().palette);
    EXPECT_EQ(GetParam().readBack(path), pixelsOf(sample()));
}

// The upper-case a.BMP also requires writeImage to match extensions regardless of case. Only the
// BMP cases vary the palette, since writePng and writeTiff take none.
INSTANTIATE_TEST_SUITE_P(
    Formats, SheetgenImageWriter,
    ::testing::Values(Format{"bmpWhiteFirst", "a.bmp", BmpPalette::WhiteFirst, readBmpPixels},
                      Format{"bmpBlackFirst", "a.BMP", BmpPalette::BlackFirst, readBmpPixels},
                      Format{"png", "a.png", BmpPalette::WhiteFirst, readPngPixels},
                      Format{"tif", "a.tif", BmpPalette::WhiteFirst, readTiffPixels},
                      Format{"tiff", "a.tiff", BmpPalette::WhiteFirst, readTiffPixels}),
    testsupport::CaseName());

TEST(SheetgenRasterSet, HoldsTheBlackPixelsAtTheirPlacesAndNothingInThePadding) {
    const Space2d::Set set = toSet(sample());
    const Space2d& grid = set.space();
    ASSERT_EQ(grid.width, 33);
    ASSERT_EQ(grid.rows(), 3);
    // sample() sets five distinct pixels and the loop below accounts for each by place, so a
    // higher count would have to come from outside the 33 columns, where a row has 31 padding
    // bits.
    EXPECT_EQ(set.cardinality(), 5);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 33; ++x)
            EXPECT_EQ(set.contains(grid.pointAt(x, y)), testsupport::isBlack(sample(), x, y))
                << x << "," << y;
}

TEST(SheetgenBmpWriter, HeaderOfAOneBitPictureWithItsColourTable) {
    const testsupport::TemporaryDirectory dir;
    const fs::path path = dir.file("header.bmp");
    for (const BmpPalette palette : {BmpPalette::WhiteFirst, BmpPalette::BlackFirst}) {
        writeBmp(sample(), path.string(), palette);
        const auto b = fileBytes(path);
        // Headers of 14 and 40 bytes plus two 4-byte colour entries put the pixels at offset 62;
        // three rows of 8 bytes bring the file to 86.
        ASSERT_EQ(b.size(), 62u + 3 * 8);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(le32(b, 2), b.size());
        EXPECT_EQ(le32(b, 10), 62u);
        EXPECT_EQ(le32(b, 18), 33u);
        EXPECT_EQ(le32(b, 22), 3u);
        EXPECT_EQ(b[28], 1);
        const bool whiteFirst = palette == BmpPalette::WhiteFirst;
        EXPECT_EQ(le32(b, 54), whiteFirst ? 0xFFFFFFu : 0u);
        EXPECT_EQ(le32(b, 58), whiteFirst ? 0u : 0xFFFFFFu);
    }
}

TEST(SheetgenWriteImage, RefusesUnknownExtensionAndUnwritablePath) {
    // std::invalid_argument is a logic_error, not a runtime_error, so a caller can tell a bad
    // extension from a failed write.
    EXPECT_THROW(writeImage(sample(), "/tmp/picture.gif"), std::invalid_argument);
    for (const char* name :
         {"/nonexistent-dir/a.bmp", "/nonexistent-dir/a.png", "/nonexistent-dir/a.tif"}) {
        EXPECT_THROW(writeImage(sample(), name), std::runtime_error) << name;
    }
}

}  // namespace
}  // namespace sheetgen
