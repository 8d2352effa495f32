// End-to-end speed of sheetread over directories of generated BMP and PNG sheets, of one
// png2bmp conversion, and the peak memory of the programs run. SHEETREAD_BENCH_TOOLS names
// another tool directory to measure (an earlier build, say) instead of this build's.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_run.h"
#include "sheet_batch_for_test.h"

namespace {

namespace fs = std::filesystem;

std::string toolDir() {
    const char* other = std::getenv("SHEETREAD_BENCH_TOOLS");
    return other != nullptr ? other : TOOL_DIR;
}

rusage childrenUsage() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

// Processor time (user and system) of the programs waited for, in ms: unlike the wall clock,
// hardly moved by other load on the machine.
double childrenCpuMilliseconds() {
    const rusage usage = childrenUsage();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Largest resident set of any program this process has waited for, in MB.
double childrenPeakMegabytes() {
    return static_cast<double>(childrenUsage().ru_maxrss) / 1024.0;
}

void runSheetread(benchmark::State& state, const SheetBatch& batch) {
    const double cpuBefore = childrenCpuMilliseconds();
    for (auto _ : state) {
        fs::remove(batch.dir() / "records.txt");
        const auto run =
            testsupport::runProgram(toolDir() + "/sheetread", {toolDir()}, batch.dir());
        if (run.status != 0) {
            state.SkipWithError("sheetread failed");
            break;
        }
    }
    state.counters["sheets_per_second"] =
        benchmark::Counter(batch.count(), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = childrenPeakMegabytes();
    state.counters["cpu_ms_per_sheet"] = (childrenCpuMilliseconds() - cpuBefore) /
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

void Png2bmpOfASheet(benchmark::State& state) {
    static const SheetBatch batch(1, ".png");
    const double cpuBefore = childrenCpuMilliseconds();
    for (auto _ : state) {
        const auto run = testsupport::runProgram(
            toolDir() + "/png2bmp", {"-Q", "-O", "scanned.bmp", "skaner0001.png"}, batch.dir());
        if (run.status != 0) {
            state.SkipWithError("png2bmp failed");
            break;
        }
    }
    state.counters["cpu_ms"] =
        (childrenCpuMilliseconds() - cpuBefore) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(SheetreadOver20BmpSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(SheetreadOverBmpSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(SheetreadOverPngSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Png2bmpOfASheet)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

BENCHMARK_MAIN();
