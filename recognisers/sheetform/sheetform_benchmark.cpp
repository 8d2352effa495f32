// End-to-end speed of sheetform printing a class set, and the size of the PDF per page.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "testsupport/child_usage.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr int pageCount = 200;

// Each iteration is a whole run of the program, process start included, writing over the same PDF.
// The second number counts from 1 to 200, within its limit of 511.
void SheetformTwoHundredSerialPages(benchmark::State& state) {
    const testsupport::TemporaryDirectory work;
    const fs::path pdf = work.file("klasa.pdf");
    // Read before the loop so that the CPU time of earlier child processes can be subtracted.
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        const auto run = testsupport::runProgram(
            std::string(TOOL_DIR) + "/sheetform",
            {"forms", pdf.string(), "--numbers", "0;1;0;0", "--pages", std::to_string(pageCount),
             "--serial", "2", "--title", "Egzamin z fizyki – zażółć gęślą jaźń"});
        if (run.status != 0) {
            state.SkipWithError("sheetform failed");
            break;
        }
    }
    // This kind of counter is multiplied by the iterations and divided by the elapsed time, which
    // UseRealTime makes wall-clock time.
    state.counters["pages_per_second"] =
        benchmark::Counter(pageCount, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["program_cpu_ms"] = (testsupport::childrenCpuMilliseconds() - cpuBefore) /
                                       static_cast<double>(state.iterations());
    // The size is that of the file left by the last run.
    state.counters["kB_per_page"] = static_cast<double>(fs::file_size(pdf)) / pageCount / 1024;
}

BENCHMARK(SheetformTwoHundredSerialPages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
