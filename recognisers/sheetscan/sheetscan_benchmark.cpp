// Time per sheet of sheetscan over ten generated sheets fed through SANE's pnm
// backend, one run per sheet as from a flatbed without a terminal.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "recognisers/sheetscan/test_support/sane_sandbox.h"
#include "testsupport/child_usage.h"
#include "testsupport/program_run.h"
#include "tools/bmp2pbm/pbm_file.h"
#include "tools/sheetgen/image_writers.h"
#include "tools/sheetgen/sheet_drawing.h"

namespace scanning {

namespace {

namespace fs = std::filesystem;

// Used both to draw the sheets and to divide the totals, so the figures stay per sheet.
constexpr int sheetCount = 10;

// Template, sheets and configuration are made once per process.
class PnmSheets {
  public:
    PnmSheets() {
        fs::create_directories(work());
        sheetgen::writeBmp(sheetgen::drawTemplate(), (work() / "wzorzec.bmp").string());
        // The fixed seed draws the same sheets in each process, which keeps the times of different
        // runs comparable.
        std::mt19937 rng(2012);
        for (int k = 1; k <= sheetCount; ++k) {
            const auto content = sheetgen::SheetContent::random(rng);
            const auto distortion = sheetgen::Distortion::random(rng);
            const fs::path bmp = sandbox_.dir() / ("sheet" + std::to_string(k) + ".bmp");
            sheetgen::writeBmp(sheetgen::drawSheet(content, distortion), bmp.string());
            // The pnm backend reads the PBM; the BMP is only a step on the way to it.
            bmp2pbm::convertBmpToPbm(bmp, pbm(k));
        }
    }

    fs::path work() const { return sandbox_.dir() / "work"; }
    fs::path pbm(int k) const { return sandbox_.dir() / ("sheet" + std::to_string(k) + ".pbm"); }
    std::string configDir() const { return sandbox_.configDir().string(); }

    // Leaves the template only.
    void clearResults() const {
        for (const auto& entry : fs::directory_iterator(work()))
            if (entry.path().filename() != "wzorzec.bmp")
                fs::remove(entry.path());
    }

  private:
    SaneSandbox sandbox_;
};

void SheetscanOverPnmSheets(benchmark::State& state) {
    // Static, so that a second call of this function does not draw the sheets again; the drawing
    // also stays outside the timed loop.
    static const PnmSheets sheets;
    const std::string tools = testsupport::toolDirectory("SHEETSCAN_BENCH_TOOLS", TOOL_DIR);
    // The work is done in child processes, so their CPU time is taken as the difference between
    // two readings.
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, numbering and records would carry on from the iteration before.
        sheets.clearResults();
        state.ResumeTiming();
        for (int k = 1; k <= sheetCount; ++k) {
            const auto run = testsupport::runProgram(
                fs::path(tools) / "sheetscan", {tools}, sheets.work(),
                {{"SANE_CONFIG_DIR", sheets.configDir()},
                 {"SHEETSCAN_DEVICE", "pnm:0"},
                 {"SHEETSCAN_OPTIONS", "filename=" + sheets.pbm(k).string()}});
            if (run.status != 0) {
                state.SkipWithError("sheetscan failed");
                return;
            }
        }
    }
    // The rate is sheets over time, and kInvert turns it round: 3 iterations in 18 s are 30
    // sheets, hence 0.6 s each.
    state.counters["seconds_per_sheet"] = benchmark::Counter(
        sheetCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cpu_ms_per_sheet"] = (testsupport::childrenCpuMilliseconds() - cpuBefore) /
                                         (sheetCount * static_cast<double>(state.iterations()));
}

// Real time, because this process mostly waits for its children. Three iterations make 30 program
// runs.
BENCHMARK(SheetscanOverPnmSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

}  // namespace scanning

BENCHMARK_MAIN();
