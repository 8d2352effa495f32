// Wall time of a whole tabulis2 run over 300 protocol rows and a list of 30,
// the start and shutdown of its own office engine included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "duzy_protokol.h"
#include "uruchomienie_testowe.h"

namespace {

void Zapisz(const std::filesystem::path& sciezka, const std::string& bajty) {
    std::ofstream(sciezka, std::ios::binary) << bajty;
}

void ThreeProtocolsAndAList(benchmark::State& state) {
    std::string wzor = (std::filesystem::temp_directory_path() / "tabulis2-bench-XXXXXX").string();
    if (mkdtemp(wzor.data()) == nullptr)
        throw std::runtime_error("no temporary directory");
    const std::filesystem::path katalog = wzor;
    Zapisz(katalog / "egz.txt", testowe::DuzyProtokol());
    Zapisz(katalog / "lista.txt", testowe::DuzaLista());
    const std::map<std::string, std::string> zmienne{
        {"LC_ALL", "C.UTF-8"},
        {"TABULIS_OFFICE_PIPE", "tabulis2-bench-" + std::to_string(getpid())}};
    for (auto _ : state) {
        const auto wynik = testowe::Uruchom(
            std::string(TOOL_DIR) + "/tabulis2",
            {(katalog / "egz.txt").string(), (katalog / "lista.txt").string()}, zmienne);
        if (wynik.KodWyjscia != 0)
            state.SkipWithError(wynik.Wyjscie.c_str());
    }
    state.counters["rows_per_second"] = benchmark::Counter(
        testowe::WierszeDuzegoPrzebiegu * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    std::filesystem::remove_all(katalog);
}

BENCHMARK(ThreeProtocolsAndAList)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
BENCHMARK_MAIN();
