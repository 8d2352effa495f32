// Generated sheets as office scanners deliver them (made by scanned_pictures.py with PIL and
// numpy: blur, paper tint, uneven light, noise, ink colours), normalised and recognised: each
// gives the record of the same sheet as a clean 1-bit 300-dpi BMP. At 150 and 200 dpi a sheet
// may be refused, never read wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "imagecore/bmp.h"
#include "imagecore/scan_exception.h"
#include "recognition/test_support/generated_sheets.h"
#include "sheetnormalise/sheet_normalise.h"
#include "sheetnormalise/test_support/scanned_pictures.h"
#include "testsupport/case_name.h"

namespace {

namespace fs = std::filesystem;

// Sheets made by one run of the script: few enough that their files stay small on disk.
constexpr unsigned batchSize = 10;

// Sheets per variant: 20 in the test command, where each sheet costs about a second of
// processor time; SCANNED_SHEETS=200 (a multiple of 10) for the full check.
unsigned sheetCount() {
    const char* count = std::getenv("SCANNED_SHEETS");
    return count != nullptr && *count != '\0' ? static_cast<unsigned>(std::stoul(count)) : 20;
}

struct Variant {
    const char* name;
    const char* script;  // the script's variant name
    const char* extension;
    bool refusalsAllowed;  // too coarse for every sheet to be read
};

// One batch of a variant's sheets: a test case of its own, so that ctest spreads the sheets over
// its jobs and each batch has its own time limit.
struct Batch {
    Variant variant;
    unsigned first;  // seed of the first sheet
    std::string name;
};

void PrintTo(const Batch& c, std::ostream* os) {
    *os << c.name;
}

Batch batchOf(const Variant& variant, unsigned first) {
    return {variant, first,
            std::string(variant.name) + "Sheets" + std::to_string(first) + "To" +
                std::to_string(first + batchSize - 1)};
}

std::vector<Batch> batchesOf(std::initializer_list<Variant> variants) {
    std::vector<Batch> batches;
    for (const Variant& variant : variants)
        for (unsigned first = 1; first <= sheetCount(); first += batchSize)
            batches.push_back(batchOf(variant, first));
    return batches;
}

// The record text of a sheet, or "refused: " and why.
std::string recordOf(const std::string& bmpPath) {
    TestImg sheet;
    sheet.readBmp(bmpPath.c_str());
    try {
        return sheet.extractFields(250);
    } catch (const ScanException& e) {
        return std::string("refused: ") + e.what();
    }
}

bool refused(const std::string& record) {
    return record.rfind("refused: ", 0) == 0;
}

class ScannedSheetsTest : public recognition::GeneratedTemplateTest,
                          public testing::WithParamInterface<Batch> {};

TEST_P(ScannedSheetsTest, EverySheetReadsAsItsClean300DpiBitmap) {
    const Variant& variant = GetParam().variant;
    const unsigned first = GetParam().first;
    unsigned refusals = 0;
    std::vector<std::string> args{"scan", variant.script, std::to_string(first)};
    std::vector<std::string> expected;
    for (unsigned seed = first; seed < first + batchSize; ++seed) {
        std::mt19937 rng(seed);
        const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
        const sheetgen::Distortion distortion = sheetgen::Distortion::random(rng);
        const std::string clean = "clean" + std::to_string(seed) + ".bmp";
        sheetgen::writeBmp(sheetgen::drawSheet(content, distortion), clean);
        expected.push_back(recordOf(clean));
        args.push_back(clean);
        args.push_back("scanned" + std::to_string(seed) + variant.extension);
    }
    runScannedPictures(args);
    for (unsigned k = 0; k < batchSize; ++k) {
        const unsigned seed = first + k;
        const std::string scanned = args[4 + 2 * k];
        std::string record;
        try {
            sheetnormalise::normaliseFile(scanned).writeBmp("normalised.bmp",
                                                            BmpHeader<uint32_t, 2>::bitmapType);
            record = recordOf("normalised.bmp");
        } catch (const std::runtime_error& e) {
            record = std::string("refused: ") + e.what();
        }
        if (variant.refusalsAllowed && refused(record))
            ++refusals;
        else
            EXPECT_EQ(record, expected[k]) << "seed " << seed;
        fs::remove(args[3 + 2 * k]);
        fs::remove(scanned);
    }
    if (variant.refusalsAllowed)
        std::cout << GetParam().name << ": " << refusals << " of " << batchSize
                  << " sheets refused\n";
    RecordProperty("refusals", static_cast<int>(refusals));
}

const Variant greyPngAt600Dpi{"GreyPngAt600Dpi", "grey600", ".png", false};
const Variant greyPngAt200Dpi{"GreyPngAt200Dpi", "grey200", ".png", true};
const Variant greyPngAt150Dpi{"GreyPngAt150Dpi", "grey150", ".png", true};

INSTANTIATE_TEST_SUITE_P(Variants, ScannedSheetsTest,
                         testing::ValuesIn(batchesOf(
                             {Variant{"GreyPngAt300Dpi", "grey300", ".png", false},
                              Variant{"ColourPngAt300Dpi", "colour300", ".png", false},
                              greyPngAt600Dpi, Variant{"OneBitPngAt600Dpi", "bw600", ".png", false},
                              Variant{"OneBitGroup4TiffAt1200Dpi", "bw1200", ".tif", false},
                              Variant{"GreyLzwTiffAt300Dpi", "greylzw300", ".tif", false},
                              greyPngAt200Dpi, greyPngAt150Dpi})),
                         testsupport::CaseName());

// Batches beyond the test command's first sheets that once read wrong: at 600 dpi, sheet 101's
// empty ring came out of the reduction as single pixels joined corner to corner; at 200 dpi
// (sheets 47 and 180) and 150 dpi (94, 101 and 171), empty rings came out of the enlargement
// thin where they slant. Each read as a mark.
INSTANTIATE_TEST_SUITE_P(
    OnceReadWrong, ScannedSheetsTest,
    testing::Values(batchOf(greyPngAt600Dpi, 101), batchOf(greyPngAt200Dpi, 41),
                    batchOf(greyPngAt200Dpi, 171), batchOf(greyPngAt150Dpi, 91),
                    batchOf(greyPngAt150Dpi, 101), batchOf(greyPngAt150Dpi, 171)),
    testsupport::CaseName());

}  // namespace
