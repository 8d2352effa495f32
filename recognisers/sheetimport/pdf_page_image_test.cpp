// Which PDF pages are taken as their one image, and how that image comes out.
#include "recognisers/sheetimport/pdf_page_image.h"

#include <PDFDoc.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "recognisers/sheetimport/pdf_library.h"
#include "testsupport/case_name.h"

namespace {

namespace fs = std::filesystem;

const fs::path seeds = fs::path(TEST_SOURCE_DIR) / "fuzz" / "seeds" / "page_reader";

struct Page {
    const char* name;
    const char* file;
    int number;
    bool oneImage;
    int channels;  // of the image taken
    int bitsPerSample;
};

void PrintTo(const Page& p, std::ostream* os) {
    *os << p.name;
}

class PdfPageImageCase : public testing::TestWithParam<Page> {};

// The seeds' images are 160 x 230 pixels placed at 150 dpi.
TEST_P(PdfPageImageCase, TakesOnlyAPageThatIsOneImage) {
    const Page& p = GetParam();
    sheetimport::setUpPdfLibrary();
    PDFDoc document(std::make_unique<GooString>((seeds / p.file).string()));
    ASSERT_TRUE(document.isOk());
    sheetimport::PdfPageImage image;
    document.displayPage(&image, p.number, 72, 72, 0, false, true, false);
    EXPECT_EQ(sheetimport::takePdfFaults(), 0);
    ASSERT_EQ(image.oneImage(), p.oneImage);
    if (!p.oneImage)
        return;
    const sheetnormalise::Raster raster = image.raster();
    EXPECT_EQ(raster.width, 160);
    EXPECT_EQ(raster.height, 230);
    EXPECT_NEAR(raster.dpiX, 150, 0.01);
    EXPECT_NEAR(raster.dpiY, 150, 0.01);
    EXPECT_EQ(raster.channels, p.channels);
    EXPECT_EQ(raster.bitsPerSample, p.bitsPerSample);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PdfPageImageCase,
    testing::Values(Page{"G4Scan", "g4_pages.pdf", 1, true, 1, 1},
                    Page{"GreyScan", "grey_colour.pdf", 1, true, 1, 8},
                    Page{"ColourJpegScan", "grey_colour.pdf", 2, true, 3, 8},
                    Page{"PageDrawnWithLines", "drawn_page.pdf", 1, false, 0, 0},
                    Page{"InlineImageBesideALine", "inline_image_page.pdf", 1, false, 0, 0}),
    testsupport::CaseName());

// The G4 seed draws a filled square at (10, 10) to (30, 30) from the top left: black is 1.
TEST(PdfPageImage, OneBitRowsHoldBlackAsOneFromTheTopRow) {
    sheetimport::setUpPdfLibrary();
    PDFDoc document(std::make_unique<GooString>((seeds / "g4_pages.pdf").string()));
    sheetimport::PdfPageImage image;
    document.displayPage(&image, 1, 72, 72, 0, false, true, false);
    ASSERT_TRUE(image.oneImage());
    const sheetnormalise::Raster raster = image.raster();
    const auto pixel = [&](int x, int y) {
        return (raster.pixels[y * raster.bytesPerRow + x / 8] >> (7 - x % 8)) & 1;
    };
    EXPECT_EQ(pixel(20, 20), 1);
    EXPECT_EQ(pixel(5, 5), 0);
    EXPECT_EQ(pixel(20, 200), 0);
}

}  // namespace
