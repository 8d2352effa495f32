// End-to-end speed of sheetform printing a class set, and the size of the PDF per page: 200 coded
// blank sheets, and one sheet for each of 200 students of a protocol. Every run checks its forms
// as the recognisers would read them before it writes them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "recognisers/sheetform/test_support/protocol_files.h"
#include "testsupport/child_usage.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr int pageCount = 200;

// Runs sheetform with the arguments after "forms klasa.pdf"; the map of a run is removed before
// the next, which would refuse to replace it.
void printForms(benchmark::State& state, const std::vector<std::string>& options,
                const testsupport::TemporaryDirectory& work) {
    const fs::path pdf = work.file("klasa.pdf");
    std::vector<std::string> args = {"forms", pdf.string()};
    args.insert(args.end(), options.begin(), options.end());
    const double cpuBefore = testsupport::childrenCpuMilliseconds();
    for (auto _ : state) {
        const auto run =
            testsupport::runProgram(std::string(TOOL_DIR) + "/sheetform", args, work.path());
        state.PauseTiming();
        fs::remove(work.file("klasa.csv"));
        state.ResumeTiming();
        if (run.status != 0) {
            state.SkipWithError(run.err.c_str());
            break;
        }
    }
    state.counters["pages_per_second"] =
        benchmark::Counter(pageCount, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["program_cpu_ms"] = (testsupport::childrenCpuMilliseconds() - cpuBefore) /
                                       static_cast<double>(state.iterations());
    state.counters["kB_per_page"] = static_cast<double>(fs::file_size(pdf)) / pageCount / 1024;
}

void SheetformTwoHundredCodedPages(benchmark::State& state) {
    const testsupport::TemporaryDirectory work;
    printForms(state,
               {"--serial", "--pages", std::to_string(pageCount), "--variants", "2", "--title",
                "Egzamin z fizyki – zażółć gęślą jaźń"},
               work);
}

void SheetformTwoHundredStudents(benchmark::State& state) {
    const testsupport::TemporaryDirectory work;
    std::vector<sheetform_test::ProtocolStudent> students;
    for (int round = 0; round < pageCount / 40; ++round) {
        for (sheetform_test::ProtocolStudent s : sheetform_test::fortyStudents()) {
            s.album += std::to_string(round);
            students.push_back(s);
        }
    }
    sheetform_test::writeProtocol(work.file("protokol.txt"), students);
    printForms(state,
               {"--students", work.file("protokol.txt").string(), "--variants", "2", "--title",
                "Egzamin z fizyki – zażółć gęślą jaźń"},
               work);
}

BENCHMARK(SheetformTwoHundredCodedPages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SheetformTwoHundredStudents)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
