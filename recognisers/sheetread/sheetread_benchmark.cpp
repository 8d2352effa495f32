// End-to-end speed of sheetread over a directory of generated BMP sheets.
#include "program_run.h"
#include "record_files.h"
#include "temporary_directory.h"

#include <image_writers.h>
#include <sheet_drawing.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int sheetCount = 200;

// Template and sheets are drawn once per process; the directory is removed at exit.
class SheetBatch {
  public:
    SheetBatch() {
        sheetgen::writeBmp(sheetgen::drawTemplate(), (dir() / "wzorzec.bmp").string());
        std::mt19937 rng(2012);
        for (int n = 1; n <= sheetCount; ++n) {
            const auto content = sheetgen::SheetContent::random(rng);
            const auto distortion = sheetgen::Distortion::random(rng);
            const std::string name = recognisers::baseName(n) + ".bmp";
            sheetgen::writeBmp(sheetgen::drawSheet(content, distortion), (dir() / name).string());
        }
        std::ofstream(dir() / "lastRecordNumber.txt") << sheetCount << '\n';
    }
    const fs::path& dir() const { return dir_.path(); }

  private:
    testsupport::TemporaryDirectory dir_;
};

void SheetreadOverBmpSheets(benchmark::State& state) {
    static const SheetBatch batch;
    for (auto _ : state) {
        fs::remove(batch.dir() / "records.txt");
        const auto run =
            testsupport::runProgram(std::string(TOOL_DIR) + "/sheetread", {TOOL_DIR}, batch.dir());
        if (run.status != 0) {
            state.SkipWithError("sheetread failed");
            break;
        }
    }
    state.counters["sheets_per_second"] =
        benchmark::Counter(sheetCount, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(SheetreadOverBmpSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
