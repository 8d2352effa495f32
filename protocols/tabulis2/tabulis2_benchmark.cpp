// A whole tabulis2 run over 300 protocol rows and a list of 30, the start and shutdown of its
// own office engine included, against a bare engine of the same kind: started, the grade-sheet
// template loaded into it, shut down. Both are timed in every iteration, one after the other,
// so that a busy machine slows both alike; `ratio` is the run's time over the bare engine's.
// TABULIS2_BENCH_TOOLS names another tool directory to measure (an earlier build, say).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "protocols/tabulis2/test_support/duzy_protokol.h"
#include "testsupport/child_usage.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "workbooks/office/office.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string toolDir() {
    return testsupport::toolDirectory("TABULIS2_BENCH_TOOLS", TOOL_DIR);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// An engine of our own started, the template loaded, the engine shut down.
void bareEngine() {
    office::Engine engine;
    engine.connect()->addWorkbook(toolDir() + "/protXLS_.xlt");
}

void Tabulis2AgainstABareEngine(benchmark::State& state) {
    const testsupport::TemporaryDirectory katalog;
    testsupport::writeFile(katalog.file("egz.txt"), testsupport::DuzyProtokol());
    testsupport::writeFile(katalog.file("lista.txt"), testsupport::DuzaLista());
    const testsupport::Environment zmienne{{"LC_ALL", "C.UTF-8"}, {"TABULIS_OFFICE_PIPE", ""}};
    unsetenv("TABULIS_OFFICE_PIPE");
    double bare = 0;
    double tabulis2 = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bareEngine();
        bare += secondsSince(start);
        const Clock::time_point runStart = Clock::now();
        const auto wynik = testsupport::runProgram(
            toolDir() + "/tabulis2",
            {katalog.file("egz.txt").string(), katalog.file("lista.txt").string()}, {}, zmienne);
        const double run = secondsSince(runStart);
        tabulis2 += run;
        state.SetIterationTime(run);
        if (wynik.status != 0) {
            state.SkipWithError(wynik.out.c_str());
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_s"] = bare / iterations;
    state.counters["tabulis2_s"] = tabulis2 / iterations;
    state.counters["ratio"] = tabulis2 / bare;
    state.counters["rows_per_second"] = testsupport::WierszeDuzegoPrzebiegu * iterations / tabulis2;
}

BENCHMARK(Tabulis2AgainstABareEngine)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
