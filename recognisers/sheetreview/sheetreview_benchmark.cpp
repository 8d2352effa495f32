// End-to-end speed of sheetreview over a directory of generated BMP sheets, images and page
// included, and the sizes of what it writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "recognisers/sheetread/test_support/sheet_batch.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int sheetCount = 200;

void SheetreviewOverBmpSheets(benchmark::State& state) {
    // Static, so the sheets are generated once and before the timed loop starts.
    static const SheetBatch batch(sheetCount);
    for (auto _ : state) {
        // Each run starts without earlier output, so the sizes below belong to the last run alone.
        fs::remove_all(batch.dir() / "review");
        const auto run = testsupport::runProgram(std::string(TOOL_DIR) + "/sheetreview", {TOOL_DIR},
                                                 batch.dir());
        if (run.status != 0) {
            state.SkipWithError("sheetreview failed");
            break;
        }
    }
    std::uintmax_t imageBytes = 0;
    std::uintmax_t largestImage = 0;
    for (const auto& entry : fs::directory_iterator(batch.dir() / "review")) {
        // The page lies in the same directory and is measured separately.
        if (entry.path().extension() != ".png")
            continue;
        imageBytes += entry.file_size();
        largestImage = std::max(largestImage, entry.file_size());
    }
    // Counts all the sheets for every iteration and divides by the time: 200 sheets in 4 seconds
    // give 50.
    state.counters["sheets_per_second"] =
        benchmark::Counter(sheetCount, benchmark::Counter::kIsIterationInvariantRate);
    // The mean takes one image per generated sheet for granted.
    state.counters["image_kB_mean"] = static_cast<double>(imageBytes) / sheetCount / 1024;
    state.counters["image_kB_max"] = static_cast<double>(largestImage) / 1024;
    state.counters["page_kB"] =
        static_cast<double>(fs::file_size(batch.dir() / "review" / "index.html")) / 1024;
}

// The work happens in a child process, whose time this process's CPU clock would not show, so real
// time is used.
BENCHMARK(SheetreviewOverBmpSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
