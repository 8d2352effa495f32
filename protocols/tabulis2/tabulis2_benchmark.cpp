// Wall time of a whole tabulis2 run over 300 protocol rows and a list of 30,
// the start and shutdown of its own office engine included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "protocols/tabulis2/test_support/duzy_protokol.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

void ThreeProtocolsAndAList(benchmark::State& state) {
    const testsupport::TemporaryDirectory katalog;
    testsupport::writeFile(katalog.file("egz.txt"), testsupport::DuzyProtokol());
    testsupport::writeFile(katalog.file("lista.txt"), testsupport::DuzaLista());
    const testsupport::Environment zmienne{{"LC_ALL", "C.UTF-8"}, {"TABULIS_OFFICE_PIPE", ""}};
    for (auto _ : state) {
        const auto wynik = testsupport::runProgram(
            std::string(TOOL_DIR) + "/tabulis2",
            {katalog.file("egz.txt").string(), katalog.file("lista.txt").string()}, {}, zmienne);
        if (wynik.status != 0)
            state.SkipWithError(wynik.out.c_str());
    }
    state.counters["rows_per_second"] = benchmark::Counter(
        testsupport::WierszeDuzegoPrzebiegu * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

BENCHMARK(ThreeProtocolsAndAList)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
