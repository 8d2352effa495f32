// Which PDF pages are taken as their one image, and how that image comes out.
#include "recognisers/sheetimport/pdf_page_image.h"

#include <PDFDoc.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "recognisers/sheetimport/page_budget.h"
#include "recognisers/sheetimport/pdf_document.h"
#include "recognisers/sheetimport/pdf_library.h"
#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/case_name.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;

// These seeds are also the page reader's fuzz seeds, so one replaced there must keep the page
// order, size and resolution that the tests below expect.
const fs::path seeds = fs::path(TEST_SOURCE_DIR) / "fuzz" / "seeds" / "page_reader";

struct Page {
    const char* name;
    const char* file;
    int number;
    bool oneImage;
    bool jpeg;     // kept as its JPEG data
    // This and bitsPerSample are compared only where oneImage is true and jpeg is false; elsewhere
    // they hold 0.
    int channels;  // of the image taken as rows
    int bitsPerSample;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in a failure instead of
// the bytes of the struct.
void PrintTo(const Page& p, std::ostream* os) {
    *os << p.name;
}

class PdfPageImageCase : public testing::TestWithParam<Page> {};

// The seeds' images are 160 x 230 pixels placed at 150 dpi.
TEST_P(PdfPageImageCase, TakesOnlyAPageThatIsOneImage) {
    const Page& p = GetParam();
    sheetimport::PdfDocument document((seeds / p.file).string());
    sheetimport::PageBudget budget;
    sheetimport::PdfPageImage image(budget);
    // At 72 dpi one device unit is one point, the unit of the image's placement: 160 pixels at 150
    // dpi are 76.8 points wide.
    document.get().displayPage(&image, p.number, 72, 72, 0, false, true, false);
    // Drawing into the device throws nothing for a fault or a refusal here, as PdfPages::display
    // does, so both are asked for before the result counts.
    EXPECT_EQ(sheetimport::takePdfFault(), "");
    EXPECT_FALSE(budget.refused()) << budget.reason();
    ASSERT_EQ(image.oneImage(), p.oneImage);
    if (!p.oneImage)
        return;
    const sheetnormalise::Raster raster = image.raster();
    EXPECT_EQ(raster.width, 160);
    EXPECT_EQ(raster.height, 230);
    EXPECT_NEAR(raster.dpiX, 150, 0.01);
    EXPECT_NEAR(raster.dpiY, 150, 0.01);
    EXPECT_EQ(raster.pixels == nullptr, p.jpeg) << "kept as its JPEG data";
    if (!p.jpeg) {
        EXPECT_EQ(raster.channels, p.channels);
        EXPECT_EQ(raster.bitsPerSample, p.bitsPerSample);
    }
    // 160 pixels at 150 dpi become 160 / 150 * 300 = 320. The JPEG case is decoded only in this
    // call.
    EXPECT_EQ(image.normalised().space().width, 320);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PdfPageImageCase,
    testing::Values(Page{"G4Scan", "g4_pages.pdf", 1, true, false, 1, 1},
                    Page{"GreyScan", "grey_colour.pdf", 1, true, false, 1, 8},
                    Page{"ColourJpegScan", "grey_colour.pdf", 2, true, true, 0, 0},
                    Page{"PageDrawnWithLines", "drawn_page.pdf", 1, false, false, 0, 0},
                    Page{"InlineImageBesideALine", "inline_image_page.pdf", 1, false, false, 0, 0}),
    testsupport::CaseName());

// The G4 seed draws a filled square at (10, 10) to (30, 30) from the top left: black is 1.
TEST(PdfPageImage, OneBitRowsHoldBlackAsOneFromTheTopRow) {
    sheetimport::PdfDocument document((seeds / "g4_pages.pdf").string());
    sheetimport::PageBudget budget;
    sheetimport::PdfPageImage image(budget);
    document.get().displayPage(&image, 1, 72, 72, 0, false, true, false);
    ASSERT_TRUE(image.oneImage());
    const sheetnormalise::Raster raster = image.raster();
    const auto pixel = [&](int x, int y) {
        // The leftmost pixel is the highest bit of its byte: x = 20 is in byte 2, shifted right by
        // 7 - 4 = 3.
        return (raster.pixels[y * raster.bytesPerRow + x / 8] >> (7 - x % 8)) & 1;
    };
    EXPECT_EQ(pixel(20, 20), 1);
    EXPECT_EQ(pixel(5, 5), 0);
    // Guards the row order: stored bottom row first, the square would cover row 200 and this pixel
    // would be 1.
    EXPECT_EQ(pixel(20, 200), 0);
}

// A JPEG kept as its data comes out as the rows poppler decodes from it: scanned sheets in grey
// and colour (tinted paper, ink colours, blur, noise), at 300 and 200 dpi, put into a PDF by
// img2pdf.
TEST(PdfPageImage, JpegKeptAsItsDataNormalisesAsItsDecodedRows) {
    const testsupport::TemporaryDirectory dir;
    std::mt19937 rng(31);
    std::vector<std::string> args{"-o", dir.file("scans.pdf")};
    const char* const variants[] = {"greyjpeg300", "colourjpeg300", "greyjpeg200"};
    for (const char* variant : variants) {
        const std::string tiff = dir.file(std::string(variant) + ".tif");
        const auto content = sheetgen::SheetContent::random(rng);
        sheetgen::writeTiff(sheetgen::drawSheet(content, sheetgen::Distortion::random(rng)), tiff);
        // Added in the order of variants, so that page n of the PDF is variants[n - 1];
        // args.back() below is this same path.
        args.push_back(dir.file(std::string(variant) + ".jpg"));
        runScannedPictures({"scan", variant, "31", tiff, args.back()});
    }
    ASSERT_EQ(testsupport::runProgram("/usr/bin/img2pdf", args).status, 0);

    sheetimport::PdfDocument document(dir.file("scans.pdf"));
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(variants[number - 1]);
        sheetimport::PageBudget budget;
        sheetimport::PdfPageImage kept(budget);
        sheetimport::PdfPageImage decoded(budget, false);
        document.get().displayPage(&kept, number, 72, 72, 0, false, true, false);
        document.get().displayPage(&decoded, number, 72, 72, 0, false, true, false);
        // Without these two checks both devices could take the same route, and the comparison
        // would then pass while proving nothing.
        ASSERT_EQ(kept.raster().pixels, nullptr) << "kept as its JPEG data";
        ASSERT_NE(decoded.raster().pixels, nullptr) << "decoded to rows";
        const Space2d::Set fromData = kept.normalised();
        const Space2d::Set fromRows = decoded.normalised();
        // One pixel of tolerance is for the 200 dpi page, scaled by 1.5: 2480 / 1.5 is no whole
        // number, and 1654 pixels give 2481.
        EXPECT_NEAR(fromData.space().width, 2480, 1);
        EXPECT_EQ(fromData.space().width, fromRows.space().width);
        // Equal widths and rows come first, so that a difference in the words below means
        // different pixels, not another layout.
        ASSERT_EQ(fromData.space().rows(), fromRows.space().rows());
        // With both ends given, std::equal also fails on different lengths; a single differing
        // pixel fails the test.
        EXPECT_TRUE(
            std::equal(fromData.words, fromData.wordsEnd, fromRows.words, fromRows.wordsEnd));
    }
}

}  // namespace
