/*
 * Checks writePngFile by writing small pictures to a temporary directory and decoding them with
 * readBack, which turns each colour type into plain RGB bytes that can be compared with the rows
 * or palette put in. The failing cases instead compare the text of the PngError, once with
 * libpng's reason and otherwise with the system's.
 */
#include "platform/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"
#include "testsupport/temporary_directory.h"

namespace {

using platform::PngColour;
using platform::PngFormat;

// The picture as 8-bit RGB, read back with libpng's simplified reader (not the writer's path).
struct ReadBack {
    bool ok = false;
    png_uint_32 width = 0, height = 0, format = 0;
    std::vector<png_byte> rgb;
};

// Reads in two steps: the first fills image with the file's size and own format, the second
// decodes into the format asked for. ok stays false when either step fails.
ReadBack readBack(const std::string& path) {
    ReadBack result;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return result;
    result.width = image.width;
    result.height = image.height;
    // Kept before the next line overwrites it, so that tests can tell a grey or palette file from
    // a true colour one.
    result.format = image.format;
    image.format = PNG_FORMAT_RGB;
    // The size follows from image.format, so this comes after the change to RGB: a 10 x 2 picture
    // takes 60 bytes.
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    result.ok = png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr) != 0;
    return result;
}

class APngFile : public ::testing::Test {
  protected:
    testsupport::TemporaryDirectory dir;
    // Declared after dir, which must exist before a path in it can be formed.
    std::string path = dir.file("picture.png").string();
};

TEST_F(APngFile, OfOneBitGreyHoldsItsRowsTopFirst) {
    // 10 x 2: the top row black but its last two pixels, the bottom row white but its first.
    const std::vector<std::vector<unsigned char>> rows{{0x00, 0xc0}, {0x7f, 0xff}};
    const PngFormat format{.width = 10, .height = 2, .pixelsPerMetre = 11811};
    platform::writePngFile(path, format, [&](int y) { return rows[y].data(); });
    const ReadBack picture = readBack(path);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.width, 10u);
    EXPECT_EQ(picture.height, 2u);
    EXPECT_EQ(picture.format & PNG_FORMAT_FLAG_COLOR, 0u);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(picture.rgb[x * 3], x < 8 ? 0 : 255) << "top row, x " << x;
        EXPECT_EQ(picture.rgb[(10 + x) * 3], x < 1 ? 0 : 255) << "bottom row, x " << x;
    }
}

TEST_F(APngFile, OfAPaletteShowsThePaletteColours) {
    const PngFormat format{.width = 2,
                           .height = 1,
                           .bitDepth = 4,
                           .colour = PngColour::palette,
                           .palette = {{10, 20, 30}, {200, 100, 50}},
                           .runLength = true};
    // Two 4-bit indices, the left pixel in the high half: entry 1, then entry 0, hence the swapped
    // colours expected below.
    const unsigned char row[] = {0x10};
    platform::writePngFile(path, format, [&](int) { return row; });
    const ReadBack picture = readBack(path);
    ASSERT_TRUE(picture.ok);
    EXPECT_NE(picture.format & PNG_FORMAT_FLAG_COLORMAP, 0u);
    EXPECT_EQ(picture.rgb, (std::vector<png_byte>{200, 100, 50, 10, 20, 30}));
}

TEST_F(APngFile, OfTrueColourHoldsEachPixel) {
    const PngFormat format{.width = 2, .height = 1, .bitDepth = 8, .colour = PngColour::rgb};
    const unsigned char row[] = {1, 2, 3, 250, 251, 252};
    platform::writePngFile(path, format, [&](int) { return row; });
    const ReadBack picture = readBack(path);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.rgb, (std::vector<png_byte>{1, 2, 3, 250, 251, 252}));
}

TEST_F(APngFile, ThatLibpngRefusesThrowsWithLibpngsReason) {
    // png_set_IHDR refuses a width of 0, so the error jumps out of encode before a row is asked
    // for.
    const PngFormat format{.width = 0, .height = 1};
    const unsigned char row[] = {0};
    try {
        platform::writePngFile(path, format, [&](int) { return row; });
        FAIL() << "written";
    } catch (const platform::PngError& e) {
        EXPECT_STREQ(e.what(), "Invalid IHDR data");
    }
}

struct UnwritableCase {
    const char* name;
    const char* path;  // relative: inside the test's directory
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and shows the path for a failing case instead
// of the struct's bytes.
void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.path;
}

class AnUnwritablePngFile : public ::testing::TestWithParam<UnwritableCase> {
  protected:
    testsupport::TemporaryDirectory dir;
};

TEST_P(AnUnwritablePngFile, ThrowsWithTheSystemsReason) {
    const std::filesystem::path given(GetParam().path);
    // /dev/full must stay as it is, while missing/p.png is placed in the fresh directory, where
    // its parent cannot exist.
    const std::string path = given.is_absolute() ? given.string() : dir.file(given).string();
    const PngFormat format{.width = 8, .height = 1};
    const unsigned char row[] = {0};
    try {
        platform::writePngFile(path, format, [&](int) { return row; });
        FAIL() << "written";
    } catch (const platform::PngError& e) {
        EXPECT_STREQ(e.what(), GetParam().reason);
    }
}

// The one-row picture can fit in stdio's buffer, so the full device may show only when
// writePngFile closes the file; the missing directory already fails at fopen.
INSTANTIATE_TEST_SUITE_P(Files, AnUnwritablePngFile,
                         ::testing::Values(UnwritableCase{"FullDisk", "/dev/full",
                                                          "No space left on device"},
                                           UnwritableCase{"MissingDirectory", "missing/p.png",
                                                          "No such file or directory"}),
                         testsupport::CaseName());

}  // namespace
