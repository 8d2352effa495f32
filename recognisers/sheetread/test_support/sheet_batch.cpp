/*
 * Draws a template and `count` random sheets into the temporary directory, then records the count
 * in lastRecordNumber.txt.
 */
#include "recognisers/sheetread/test_support/sheet_batch.h"

#include <fstream>
#include <random>
#include <string>

#include "recognisers/common/record_files.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

SheetBatch::SheetBatch(int count, const std::string& extension) : count_(count) {
    sheetgen::writeBmp(sheetgen::drawTemplate(), (dir() / "wzorzec.bmp").string());
    // One generator with a fixed seed serves all sheets, content before distortion; changing the
    // order of the draws changes the batch.
    std::mt19937 rng(2012);
    for (int n = 1; n <= count; ++n) {
        const auto content = sheetgen::SheetContent::random(rng);
        const auto distortion = sheetgen::Distortion::random(rng);
        const std::string name = recognisers::baseName(n) + extension;
        sheetgen::writeImage(sheetgen::drawSheet(content, distortion), (dir() / name).string());
    }
    std::ofstream(dir() / "lastRecordNumber.txt") << count << '\n';
}
