// End-to-end speed of sheetread over directories of generated BMP and PNG sheets, of one
// png2bmp conversion, and the peak memory of the programs run. SHEETREAD_BENCH_TOOLS names
// another tool directory to measure (an earlier build, say) instead of this build's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "recognisers/sheetread/test_support/sheet_batch.h"
#include "testsupport/child_usage.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;

std::string toolDir() {
    return testsupport::toolDirectory("SHEETREAD_BENCH_TOOLS", TOOL_DIR);
}

// One sheetread run over the batch; false when it failed.
bool sheetreadOnce(const SheetBatch& batch) {
    fs::remove(batch.dir() / "records.txt");
    return testsupport::runProgram(toolDir() + "/sheetread", {toolDir()}, batch.dir()).status == 0;
}

void runSheetread(benchmark::State& state, const SheetBatch& batch) {
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        if (!sheetreadOnce(batch)) {
            state.SkipWithError("sheetread failed");
            break;
        }
    }
    state.counters["sheets_per_second"] =
        benchmark::Counter(batch.count(), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = testsupport::childrenPeakMegabytes();
    state.counters["cpu_ms_per_sheet"] = (testsupport::childrenCpuMilliseconds() - cpuBefore) /
                                         (batch.count() * static_cast<double>(state.iterations()));
}

// Run first: its peak is that of 20 sheets, to set beside the peak after 200.
void SheetreadOver20BmpSheets(benchmark::State& state) {
    static const SheetBatch batch(20, ".bmp");
    runSheetread(state, batch);
}

void SheetreadOverBmpSheets(benchmark::State& state) {
    static const SheetBatch batch(200, ".bmp");
    runSheetread(state, batch);
}

void SheetreadOverPngSheets(benchmark::State& state) {
    static const SheetBatch batch(50, ".png");
    runSheetread(state, batch);
}

// The wall-clock seconds of one sheetread run over the batch; negative when it failed.
double secondsOfSheetread(const SheetBatch& batch) {
    const auto start = std::chrono::steady_clock::now();
    if (!sheetreadOnce(batch))
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same 50 sheets as BMP files and as PNG files, read by turns in every iteration, so that
// both see the same load: png_to_bmp_time is how many times as long the PNG walk takes.
void SheetreadOverTheSameSheetsAsPngAndAsBmp(benchmark::State& state) {
    static const SheetBatch bmp(50, ".bmp");
    static const SheetBatch png(50, ".png");
    double bmpSeconds = 0;
    double pngSeconds = 0;
    for (auto _ : state) {
        const double bmpRun = secondsOfSheetread(bmp);
        const double pngRun = secondsOfSheetread(png);
        if (bmpRun < 0 || pngRun < 0) {
            state.SkipWithError("sheetread failed");
            break;
        }
        bmpSeconds += bmpRun;
        pngSeconds += pngRun;
    }
    const double sheets = bmp.count() * static_cast<double>(state.iterations());
    state.counters["bmp_sheets_per_second"] = sheets / bmpSeconds;
    state.counters["png_sheets_per_second"] = sheets / pngSeconds;
    state.counters["png_to_bmp_time"] = pngSeconds / bmpSeconds;
}

void Png2bmpOfASheet(benchmark::State& state) {
    static const SheetBatch batch(1, ".png");
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        const auto run = testsupport::runProgram(
            toolDir() + "/png2bmp", {"-Q", "-O", "scanned.bmp", "skaner0001.png"}, batch.dir());
        if (run.status != 0) {
            state.SkipWithError("png2bmp failed");
            break;
        }
    }
    state.counters["cpu_ms"] = (testsupport::childrenCpuMilliseconds() - cpuBefore) /
                               static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(SheetreadOver20BmpSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(SheetreadOverBmpSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(SheetreadOverPngSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(SheetreadOverTheSameSheetsAsPngAndAsBmp)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(Png2bmpOfASheet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

BENCHMARK_MAIN();
