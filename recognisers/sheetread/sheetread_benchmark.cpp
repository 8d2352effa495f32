// End-to-end speed of sheetread over a directory of generated BMP sheets.
#include "program_run_for_test.h"
#include "record_files.h"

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
    SheetBatch()
        : dir_(fs::temp_directory_path() / ("sheetread_bench_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        sheetgen::writeBmp(sheetgen::drawTemplate(), (dir_ / "wzorzec.bmp").string());
        std::mt19937 rng(2012);
        for (int n = 1; n <= sheetCount; ++n) {
            const auto content = sheetgen::SheetContent::random(rng);
            const auto distortion = sheetgen::Distortion::random(rng);
            const std::string name = recognisers::baseName(n) + ".bmp";
            sheetgen::writeBmp(sheetgen::drawSheet(content, distortion), (dir_ / name).string());
        }
        std::ofstream(dir_ / "lastRecordNumber.txt") << sheetCount << '\n';
    }
    ~SheetBatch() { fs::remove_all(dir_); }

    const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
};

void SheetreadOverBmpSheets(benchmark::State& state) {
    static const SheetBatch batch;
    for (auto _ : state) {
        fs::remove(batch.dir() / "records.txt");
        const auto run = sheetread_testing::runProgram(std::string(TOOL_DIR) + "/sheetread",
                                                       {TOOL_DIR}, batch.dir());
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
