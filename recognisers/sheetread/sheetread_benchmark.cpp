// End-to-end speed of sheetread over a directory of generated BMP sheets.
#include "program_run.h"
#include "sheet_batch_for_test.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int sheetCount = 200;

void SheetreadOverBmpSheets(benchmark::State& state) {
    static const SheetBatch batch(sheetCount);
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
