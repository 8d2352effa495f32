// The library on pictures of every kind: 1-bit 300-dpi sheets bit for bit, test cards made by PIL
// in grey, colour, 16 bits and other resolutions, refusals, rasters in memory, TIFF pages.
#include "sheetnormalise/sheet_normalise.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "sheetnormalise/test_support/encoded_picture.h"
#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/raster_set.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

using testsupport::readFile;
using testsupport::TemporaryDirectory;

// Picture pixel (x, y from the top) of a normalised set.
bool black(const Space2d::Set& image, int x, int y) {
    // The set's last row is the top of the picture: with 300 rows, y = 0 is row 299 and y = 299 is
    // row 0.
    return image.contains(image.space().pointAt(x, image.space().rows() - 1 - y));
}

// The share of black pixels in [x0, x1) x [y0, y1), picture coordinates at 300 dpi.
double blackShare(const Space2d::Set& image, int x0, int y0, int x1, int y1) {
    // The right and lower bounds are excluded, so the area is the plain product of the
    // differences. An empty rectangle would divide by zero; callers pass fixed, non-empty ones.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += black(image, x, y);
    return static_cast<double>(count) / ((x1 - x0) * (y1 - y0));
}

// The dimensions are compared first, as equal words alone would not show that two pictures have
// the same shape. Words are compared whole, so any unused bits in them must agree too.
bool sameWords(const Space2d::Set& a, const Space2d::Set& b) {
    return a.space().width == b.space().width && a.space().rows() == b.space().rows() &&
           std::equal(a.words, a.wordsEnd, b.words, b.wordsEnd);
}

// Content and distortion come from one generator, so the order of the two draws is part of what a
// seed means: swapping them would give a different sheet for the same number.
sheetgen::BitRaster seededSheet(unsigned seed) {
    std::mt19937 rng(seed);
    const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
    return sheetgen::drawSheet(content, sheetgen::Distortion::random(rng));
}

// The file name's extension selects the format, as writeImage is given nothing else to choose it
// by.
struct Kind {
    const char* name;
    const char* file;
};

// GoogleTest finds this by argument type and prints the case's name in its messages; without it
// the struct would appear as raw bytes. The other overloads below serve the same end.
void PrintTo(const Kind& c, std::ostream* os) {
    *os << c.name;
}

class OneBitSheet : public testing::TestWithParam<Kind> {};

TEST_P(OneBitSheet, PassesBitForBitFromFileAndMemory) {
    const TemporaryDirectory dir;
    const sheetgen::BitRaster raster = seededSheet(7);
    const std::string path = dir.file(GetParam().file);
    sheetgen::writeImage(raster, path);
    // The expected set is built from the drawn raster directly, without any encoding or decoding,
    // so an error shared by the two reading routes would still show.
    const Space2d::Set expected = sheetgen::toSet(raster);

    EXPECT_TRUE(sameWords(sheetnormalise::normaliseFile(path), expected));
    // The same bytes are then read from memory, which must give the same words as reading them by
    // path.
    const std::string bytes = readFile(path);
    EXPECT_TRUE(
        sameWords(sheetnormalise::normaliseEncoded(
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path),
                  expected));
}

INSTANTIATE_TEST_SUITE_P(Formats, OneBitSheet,
                         testing::Values(Kind{"Bmp", "sheet.bmp"}, Kind{"Png", "sheet.png"},
                                         Kind{"TiffGroup4", "sheet.tif"}),
                         testsupport::CaseName());

TEST(OneBitRaster, At300DpiPassesBitForBit) {
    const sheetgen::BitRaster raster = seededSheet(8);
    // The raster keeps the bottom row first; a Raster wants the top row first.
    std::vector<unsigned char> topFirst;
    // Walking the rows downwards turns the picture over. The whole stored row is copied, padding
    // included, which is why bytesPerRow is set to rowBytes below.
    for (int y = raster.height() - 1; y >= 0; --y)
        topFirst.insert(topFirst.end(), raster.row(y), raster.row(y) + raster.rowBytes());
    // Channels and resolution keep their defaults, 1 and 300 dpi, the resolution at which a
    // one-bit picture is taken unchanged. The raster only points at topFirst, which must live
    // until the call is over.
    sheetnormalise::Raster picture;
    picture.width = raster.width();
    picture.height = raster.height();
    picture.bitsPerSample = 1;
    picture.bytesPerRow = raster.rowBytes();
    picture.pixels = topFirst.data();
    EXPECT_TRUE(sameWords(sheetnormalise::normaliseRaster(picture), sheetgen::toSet(raster)));
}

// One way of storing the same test card. Whatever the mode, resolution and format, the normalised
// picture must match the one layout described at the test.
struct Card {
    const char* name;
    const char* mode;  // PIL mode
    int dpi;           // 0: none stated
    const char* file;
};

void PrintTo(const Card& c, std::ostream* os) {
    *os << c.name;
}

class CardPicture : public testing::TestWithParam<Card> {};

// The card at 300 dpi is 400 x 300 pixels: four ink squares of 60 pixels at x = 40 + 90 k,
// y = 60, and a 3-pixel line at y = 200 from x = 40 to 360, on tinted paper.
TEST_P(CardPicture, InkOfEveryColourIsBlackAndTintedPaperWhiteAt300Dpi) {
    const TemporaryDirectory dir;
    const std::string path = dir.file(GetParam().file);
    writeCard(path, GetParam().mode, GetParam().dpi);
    const Space2d::Set image = sheetnormalise::normaliseFile(path);
    // A card at 200 dpi is 267 pixels wide, 400.5 at 300 dpi.
    ASSERT_NEAR(image.space().width, 400, 1);
    // Assertions rather than expectations for the size, because the checks that follow use fixed
    // coordinates and would mean nothing on a picture of another scale.
    ASSERT_NEAR(image.space().rows(), 300, 1);
    for (int k = 0; k < 4; ++k) {
        const int x = 40 + 90 * k;
        // Three pixels are left out on each side, where resampling and thresholding may move the
        // edge. For k = 0 that leaves 54 x 54 = 2916 pixels, of which at most 58 may be white.
        EXPECT_GT(blackShare(image, x + 3, 63, x + 57, 117), 0.98) << "square " << k;
    }
    // Only the middle row of the line is measured, and 10 pixels are left out at both ends. Of its
    // 300 pixels at least 295 must be black.
    EXPECT_GT(blackShare(image, 50, 201, 350, 202), 0.98) << "the thin line";
    // At most 19 of these 20000 pixels may be black. The strip ends 10 pixels above the squares,
    // so that their edges do not count.
    EXPECT_LT(blackShare(image, 0, 0, 400, 50), 0.001) << "paper above the squares";
    // This strip lies between the squares, which end at y = 120, and the line at y = 200, with 10
    // pixels spared on both sides.
    EXPECT_LT(blackShare(image, 0, 130, 400, 190), 0.001) << "paper below the squares";
}

// The 300-dpi cards need no change of scale, so they test decoding and thresholding; those at 600
// and 1200 dpi add the reduction, and those at 150 and 200 dpi the enlargement.
INSTANTIATE_TEST_SUITE_P(Kinds, CardPicture,
                         testing::Values(Card{"GreyPng300", "L", 300, "card.png"},
                                         Card{"GreyPngNoResolutionStated", "L", 0, "card.png"},
                                         Card{"ColourPng300", "RGB", 300, "card.png"},
                                         Card{"SixteenBitGreyPng300", "I;16", 300, "card.png"},
                                         Card{"SixteenBitGreyTiff300", "I;16", 300, "card.tif"},
                                         Card{"GreyPng600", "L", 600, "card.png"},
                                         Card{"ColourTiff600", "RGB", 600, "card.tif"},
                                         Card{"GreyBmp1200", "L", 1200, "card.bmp"},
                                         Card{"ColourJpeg300", "RGB", 300, "card.jpg"},
                                         Card{"GreyPng200", "L", 200, "card.png"},
                                         Card{"GreyPng150", "L", 150, "card.png"},
                                         Card{"OneBitPng600", "1", 600, "card.png"},
                                         Card{"OneBitTiff1200", "1", 1200, "card.tif"},
                                         Card{"OneBitPng150", "1", 150, "card.png"}),
                         testsupport::CaseName());

// The refusal's text must contain `says`.
struct Refused {
    const char* name;
    // The complete content of the file, which may contain zero bytes.
    std::string bytes;
    std::string says;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

// PNG stores its numbers with the highest byte first: 20000, which is 0x4E20, becomes 00 00 4E 20.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A PNG that declares width x height grey pixels and holds none of them: its data chunk ends
// right after its start.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    // The length 5 is given because the literal holds zero bytes and would otherwise end at the
    // first. The bytes are bit depth 8, colour type 0 (grey), then compression, filter and
    // interlace methods.
    const std::string header =
        "IHDR" + bigEndian(width) + bigEndian(height) + std::string("\x08\0\0\0\0", 5);
    // A PNG checksum covers the chunk's type and data but not its length. It has to be right here,
    // or the file would be refused for a damaged header before its size is looked at.
    const std::uint32_t crc =
        crc32(0, reinterpret_cast<const Bytef*>(header.data()), static_cast<uInt>(header.size()));
    // The 13 counts the header's data without the name IHDR: two numbers of 4 bytes and 5 single
    // bytes. The data chunk announces 1000 bytes, and the file stops after its name.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + header + bigEndian(crc) +
           bigEndian(1000) + "IDAT";
}

class RefusedFile : public testing::TestWithParam<Refused> {};

// The text is the only word: no library prints its own on standard error.
TEST_P(RefusedFile, FailsWithATextSayingWhy) {
    const TemporaryDirectory dir;
    // The name has no extension, so the format can only be told from the content.
    const std::string path = dir.file("picture");
    testsupport::writeFile(path, GetParam().bytes);
    testing::internal::CaptureStderr();
    try {
        sheetnormalise::normaliseFile(path);
        // Reached only if nothing was thrown. It records the failure without leaving the test, so
        // the captured output is still collected below.
        ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& e) {
        // The text is searched for anywhere in the message, because the message starts with the
        // path of a temporary directory.
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

std::string truncatedCard() {
    const TemporaryDirectory dir;
    writeCard(dir.file("card.png"), "L", 300);
    const std::string bytes = readFile(dir.file("card.png"));
    // Half of the file keeps the header readable and loses pixel data, so the refusal must come
    // from decoding.
    return bytes.substr(0, bytes.size() / 2);
}

std::string truncatedJpegCard() {
    const TemporaryDirectory dir;
    writeCard(dir.file("card.jpg"), "L", 300);
    const std::string bytes = readFile(dir.file("card.jpg"));
    // Only the last 3 percent are missing, so most of the picture still decodes; it must be
    // refused all the same and not filled up.
    return bytes.substr(0, bytes.size() * 97 / 100);
}

std::string cardAt72Dpi() {
    const TemporaryDirectory dir;
    // The file itself is intact: 72 dpi lies below the lowest resolution taken, 150, and is the
    // sole reason for the refusal.
    writeCard(dir.file("card.png"), "L", 72);
    return readFile(dir.file("card.png"));
}

// The helpers run while the cases are registered, before any test starts, so they use directories
// of their own and hand back only bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    testing::Values(Refused{"Text", "a list of names, not a picture\n",
                            "is not a PNG, TIFF, BMP, JPEG or PNM"},
                    Refused{"Empty", "", "is not a PNG, TIFF, BMP, JPEG or PNM"},
                    Refused{"TruncatedPng", truncatedCard(), "is truncated or corrupt"},
                    Refused{"JpegCutTo97Percent", truncatedJpegCard(), "is truncated or corrupt"},
                    Refused{"LargerThanTheLargestSheet", pngDeclaring(20000, 30000),
                            "is 20000 x 30000 pixels, larger than the largest sheet"},
                    Refused{"ScannedAt72Dpi", cardAt72Dpi(),
                            "is scanned at 72 x 72 dpi; sheets are taken at 150 to 1200 dpi"}),
    testsupport::CaseName());

TEST(RefusedFile, AFifoIsNotOpenedForGood) {
    const TemporaryDirectory dir;
    const std::string path = dir.file("fifo.png");
    // Asserted, because without the FIFO the call below would throw for a missing file and the
    // test would pass for the wrong reason.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opening a FIFO to read waits for a writer, and there is none: a regression here would show
    // as a test that hangs.
    EXPECT_THROW(sheetnormalise::normaliseFile(path), std::runtime_error);
}

TEST(RefusedFile, AMissingFileIsNamed) {
    EXPECT_THROW(sheetnormalise::normaliseFile("/nonexistent/skaner0001.png"), std::runtime_error);
}

struct BadRaster {
    const char* name;
    sheetnormalise::Raster raster;
};

void PrintTo(const BadRaster& c, std::ostream* os) {
    *os << c.name;
}

class RefusedRaster : public testing::TestWithParam<BadRaster> {};

// Far fewer bytes than the largest rasters below describe, so reading their pixels before the
// refusal would run past the array.
const unsigned char fewPixels[16] = {};

TEST_P(RefusedRaster, IsRefusedBeforeItsPixelsAreRead) {
    EXPECT_THROW(sheetnormalise::normaliseRaster(GetParam().raster), std::runtime_error);
}

// The values follow the order of Raster's fields: width, height, channels, bits per sample, bytes
// per row, pixels and the two resolutions. The cases break one rule and keep the others, so that
// the intended check is the one that refuses: the 2-byte rows of FourBitsPerSample, for example,
// are long enough for 4 samples of 4 bits.
INSTANTIATE_TEST_SUITE_P(
    Rasters, RefusedRaster,
    testing::Values(
        BadRaster{"NoPixels", {0, 0, 1, 8, 0, fewPixels, 300, 300}},
        BadRaster{"LargerThanTheLargestSheet", {20000, 30000, 1, 8, 20000, fewPixels, 300, 300}},
        BadRaster{"TwoChannels", {4, 4, 2, 8, 8, fewPixels, 300, 300}},
        BadRaster{"FourBitsPerSample", {4, 4, 1, 4, 2, fewPixels, 300, 300}},
        BadRaster{"OneBitColour", {4, 4, 3, 1, 2, fewPixels, 300, 300}},
        BadRaster{"RowsShorterThanTheirPixels", {100, 2, 3, 8, 100, fewPixels, 300, 300}},
        BadRaster{"NoRows", {4, 4, 1, 8, 4, nullptr, 300, 300}},
        // 16000 x 18000 pixels at 300 dpi
        BadRaster{"EnlargedBeyondTheLargestSheet", {8000, 9000, 1, 8, 8000, fewPixels, 150, 150}},
        BadRaster{"At1600Dpi", {4, 4, 1, 8, 4, fewPixels, 1600, 1600}},
        BadRaster{"At100Dpi", {4, 4, 1, 8, 4, fewPixels, 100, 100}}),
    testsupport::CaseName());

// A JPEG placed on a page takes its resolution from its size there, whatever it states: the
// 600-dpi card (800 x 600 pixels) shown 4/3 x 1 inch large reads as the card file does, and shown
// twice that size it is taken at 300 dpi as it stands.
TEST(PlacedJpeg, TakesItsResolutionFromItsPlacement) {
    const TemporaryDirectory dir;
    const std::string path = dir.file("card.jpg");
    for (const char* mode : {"L", "RGB"}) {
        SCOPED_TRACE(mode);
        writeCard(path, mode, 600);
        const std::string bytes = readFile(path);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        // 800 pixels over 4/3 inch and 600 over 1 inch both give 600 dpi, the resolution the card
        // was written with, so the two routes must agree word for word.
        EXPECT_TRUE(sameWords(sheetnormalise::normaliseJpeg(data, bytes.size(), 4.0 / 3, 1, "card"),
                              sheetnormalise::normaliseFile(path)));
        // Now 800 / (8/3) and 600 / 2 both give 300 dpi, so no pixel is added or removed.
        const Space2d::Set twiceAsLarge =
            sheetnormalise::normaliseJpeg(data, bytes.size(), 8.0 / 3, 2, "card");
        EXPECT_EQ(twiceAsLarge.space().width, 800);
        EXPECT_EQ(twiceAsLarge.space().rows(), 600);
    }
}

struct RefusedJpegCase {
    const char* name;
    std::string bytes;
    double widthInches;
    const char* says;
    // Kept apart from the refusal, since a JPEG may be refused for its resolution although its
    // data is whole.
    bool decodesWithoutFault;
};

void PrintTo(const RefusedJpegCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedJpeg : public testing::TestWithParam<RefusedJpegCase> {};

// The text is the only word: libjpeg's own messages never reach standard error.
TEST_P(RefusedJpeg, FailsWithATextSayingWhyAndNothingElse) {
    const std::string& bytes = GetParam().bytes;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    testing::internal::CaptureStderr();
    try {
        // The height is always 1 inch, so the card's 300 rows give 300 dpi down the page and only
        // the width varies between cases.
        sheetnormalise::normaliseJpeg(data, bytes.size(), GetParam().widthInches, 1, "the picture");
        ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& e) {
        // A search from the end limited to position 0 tests whether the message starts with the
        // text. That is possible here because the name passed in is fixed.
        EXPECT_EQ(std::string(e.what()).rfind(std::string("the picture ") + GetParam().says, 0), 0u)
            << e.what();
    }
    // Called before the capture is collected, so that it too must leave standard error empty.
    EXPECT_EQ(sheetnormalise::jpegDecodesWithoutFault(data, bytes.size()),
              GetParam().decodesWithoutFault);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The grey card at 300 dpi (400 x 300 pixels) as JPEG bytes, or PNG bytes.
std::string cardBytes(const char* file) {
    // The extension of the name decides whether the card is written as JPEG or PNG.
    const TemporaryDirectory dir;
    writeCard(dir.file(file), "L", 300);
    return readFile(dir.file(file));
}

// The JPEG card with an end-of-picture marker in the middle of its coded data.
std::string jpegEndingHalfway() {
    std::string bytes = cardBytes("card.jpg");
    // Two bytes are replaced by two, so the length stays the same and data still follows the
    // marker. A decoder that stops there has only part of the rows, which must count as a fault.
    bytes.replace(bytes.size() / 2, 2, "\xFF\xD9");
    return bytes;
}

// A width of 4/3 inch gives the card 300 dpi, so those cases can fail only for their data. In the
// last one 400 pixels over 400/72 inches give 72 dpi across, while the data decodes without a
// fault.
INSTANTIATE_TEST_SUITE_P(
    Jpegs, RefusedJpeg,
    testing::Values(RefusedJpegCase{"PngBytes", cardBytes("card.png"), 4.0 / 3,
                                    "is not a readable JPEG picture", false},
                    RefusedJpegCase{"CutShort", cardBytes("card.jpg").substr(0, 2000), 4.0 / 3,
                                    "is truncated or corrupt", false},
                    RefusedJpegCase{"EndingHalfway", jpegEndingHalfway(), 4.0 / 3,
                                    "is truncated or corrupt", false},
                    RefusedJpegCase{"ShownAt72DpiAcross", cardBytes("card.jpg"), 400.0 / 72,
                                    "is scanned at 72 x 300 dpi", true}),
    testsupport::CaseName());

}  // namespace
