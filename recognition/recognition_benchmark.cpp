// Time to recognise one generated 300-dpi sheet (markers and all 279 fields).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "image_writers.h"
#include "raster_set.h"
#include "sheet_drawing.h"
#include "temporary_directory.h"
#include "test_img.h"

namespace {

// Runs setup(300) on a generated template in a directory of its own.
void setupFromGeneratedTemplate() {
    const testsupport::TemporaryDirectory dir(testsupport::TemporaryDirectory::Enter::yes);
    sheetgen::writeBmp(sheetgen::drawTemplate(), "wzorzec.bmp");
    TestImg::setup(300);
}

void extractFieldsOfASheet(benchmark::State& state) {
    if (TestImg::fields.empty())
        setupFromGeneratedTemplate();
    std::mt19937 rng(7);
    const sheetgen::SheetContent content = sheetgen::SheetContent::random(rng);
    TestImg sheet;
    static_cast<Space2d::Set&>(sheet) =
        sheetgen::toSet(sheetgen::drawSheet(content, sheetgen::Distortion::random(rng)));
    const std::string expected = sheetgen::expectedResult(content);
    for (auto _ : state) {
        const std::string result = sheet.extractFields(250);
        if (result != expected)
            state.SkipWithError("the sheet was misread");
        benchmark::DoNotOptimize(result);
    }
}

}  // namespace

BENCHMARK(extractFieldsOfASheet)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
