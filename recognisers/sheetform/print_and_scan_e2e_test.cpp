// Printed and scanned, simulated: pages rendered by poppler at 600 dpi, filled in, blurred,
// thresholded, turned, scaled and reduced to 1-bit 300 dpi, still read exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/sheet_numbers.h"
#include "recognisers/sheetform/test_support/pen_strokes.h"
#include "recognisers/sheetform/test_support/poppler_pages.h"
#include "recognisers/sheetform/test_support/sheet_reading.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"

namespace {

namespace fs = std::filesystem;
using sheetform::SheetNumbers;
using testsupport::runProgram;

const fs::path toolDir = TOOL_DIR;
const fs::path printAndScan = fs::path(TEST_SOURCE_DIR) / "test_support" / "print_and_scan.py";

// How a sheet lies on the scanner.
struct Placing {
    double turn;   // degrees, counter-clockwise
    double scale;  // of the scanner
};

class PrintedAndScanned : public ::testing::Test {
  protected:
    const testsupport::TemporaryDirectory work;
    const fs::path dir = work.path();
    const fs::path pdf = dir / "klasa.pdf";

    // Page `page` of the PDF with the strokes, printed and scanned into `out` (a 1-bit PNG).
    void scan(int page, const std::vector<sheetform_test::PenStroke>& strokes, Placing placing,
              const fs::path& out) const {
        const auto grey = sheetform_test::renderPages(pdf, dir / "render", page, page, 600);
        sheetgen::BitRaster pen(2 * sheetgeometry::pageWidth, 2 * sheetgeometry::pageHeight);
        sheetform_test::paintStrokes(pen, strokes, 2);
        sheetgen::writeBmp(pen, (dir / "pen.bmp").string());
        const auto run =
            runProgram("/usr/bin/python3",
                       {printAndScan.string(), grey[0].string(), (dir / "pen.bmp").string(),
                        out.string(), std::to_string(placing.turn), std::to_string(placing.scale)});
        ASSERT_EQ(run.status, 0) << run.err;
        fs::remove(grey[0]);
    }

    // The scanned PNG as the template wzorzec.bmp, converted as a site would.
    void useAsTemplate(const fs::path& png) const {
        const auto run = runProgram(toolDir / "png2bmp",
                                    {"-Q", "-O", (dir / "wzorzec.bmp").string(), png.string()});
        ASSERT_EQ(run.status, 0) << run.err;
    }
};

TEST_F(PrintedAndScanned, PagesTurnedUpToADegreeAndScaledReadExactly) {
    const std::vector<SheetNumbers> numbers = {
        {0, 0, 0, 0}, {511, 511, 7, 7}, {12, 300, 5, 7}, {1, 256, 0, 7}, {170, 341, 2, 5}};
    const std::vector<Placing> placings = {{-1, 0.985}, {-0.4, 1.015}, {0.6, 0.99}, {1, 1.012}};
    std::string list;
    for (const SheetNumbers& n : numbers)
        list += sheetform::numbersInDigits(n) + "\n";
    testsupport::writeFile(dir / "lista.txt", list);
    ASSERT_EQ(runProgram(toolDir / "sheetform",
                         {"forms", pdf.string(), "--numbers-file", (dir / "lista.txt").string()})
                  .status,
              0);

    std::mt19937 rng(23);
    std::vector<std::string> expected;
    for (std::size_t p = 0; p < placings.size(); ++p) {
        const auto strokes = sheetform_test::randomStrokes(rng);
        const int sheet = static_cast<int>(p) + 1;
        scan(sheet + 1, strokes, placings[p], sheetform_test::sheetFile(dir, sheet, ".png"));
        expected.push_back(sheetform_test::expectedReading(numbers[p + 1], strokes));
    }
    const int count = static_cast<int>(placings.size());

    // Against the template sheetform draws, and against a scan of the blank page.
    ASSERT_EQ(
        runProgram(toolDir / "sheetform", {"template", (dir / "wzorzec.bmp").string()}).status, 0);
    EXPECT_EQ(sheetform_test::readSheets(toolDir, dir, count), expected) << "drawn template";
    // Blanks scanned at full size and at the largest scale: the printed rings stay within
    // the template survey's range of a circle.
    for (const Placing blank : {Placing{0.4, 1.0}, Placing{-0.7, 1.015}}) {
        scan(1, {}, blank, dir / "blank.png");
        useAsTemplate(dir / "blank.png");
        EXPECT_EQ(sheetform_test::readSheets(toolDir, dir, count), expected)
            << "template scanned at scale " << blank.scale;
    }
}

}  // namespace
