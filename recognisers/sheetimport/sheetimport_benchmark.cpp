// Pages per second of sheetimport on a 100-page PDF of 1-bit CCITT G4 scans (made by img2pdf
// from generated sheets), each run into an empty directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "testsupport/child_usage.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace {

namespace fs = std::filesystem;

constexpr int pageCount = 100;

// The PDF is made once per process.
class G4Pdf {
  public:
    G4Pdf() {
        std::mt19937 rng(2026);
        std::vector<std::string> args = {"-o", pdf().string()};
        for (int k = 1; k <= pageCount; ++k) {
            const auto content = sheetgen::SheetContent::random(rng);
            const auto distortion = sheetgen::Distortion::random(rng);
            const fs::path tiff = dir_.file("sheet" + std::to_string(1000 + k) + ".tif");
            sheetgen::writeTiff(sheetgen::drawSheet(content, distortion), tiff.string());
            args.push_back(tiff.string());
        }
        made_ = testsupport::runProgram("/usr/bin/img2pdf", args).status == 0;
        fs::create_directories(work());
    }

    bool made() const { return made_; }
    fs::path pdf() const { return dir_.file("batch.pdf"); }
    fs::path work() const { return dir_.file("work"); }

    void clearWork() const {
        fs::remove_all(work());
        fs::create_directories(work());
    }

  private:
    testsupport::TemporaryDirectory dir_;
    bool made_ = false;
};

void SheetimportOfG4Pdf(benchmark::State& state) {
    static const G4Pdf batch;
    if (!batch.made()) {
        state.SkipWithError("img2pdf failed");
        return;
    }
    const std::string tools = testsupport::toolDirectory("SHEETIMPORT_BENCH_TOOLS", TOOL_DIR);
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        state.PauseTiming();
        batch.clearWork();
        state.ResumeTiming();
        const auto run = testsupport::runProgram(fs::path(tools) / "sheetimport",
                                                 {batch.pdf().string()}, batch.work());
        if (run.status != 0) {
            state.SkipWithError("sheetimport failed");
            return;
        }
    }
    state.counters["pages_per_second"] =
        benchmark::Counter(pageCount, benchmark::Counter::kIsIterationInvariantRate);
    const double cpuMs = (testsupport::childrenCpuMilliseconds() - cpuBefore) /
                         static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_page"] = cpuMs / pageCount;
    state.counters["pages_per_cpu_second"] = pageCount / (cpuMs / 1000.0);
}

BENCHMARK(SheetimportOfG4Pdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
