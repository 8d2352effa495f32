// Reading, sorting and conflict checks of a protocol of 1000 students with a
// list of 200, half of them also in the protocol.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "protocols/lista_protokolow.h"

namespace {

// Builds a protocol text for students poczatek to poczatek + liczba - 1. A row depends on its
// index alone, so overlapping ranges yield identical rows.
std::string Tresc(int poczatek, int liczba) {
    std::string tresc =
        "[Naglowek]\r\nTypEgzaminu=PIERWSZY TERMIN\r\n"
        "DaneRekordu=numerProtokolu;kodPrzedmiotu;nazwaPrzedmiotu;numerAlbumu;numerOsoby;nazwisko;"
        "imie;ocena\r\n"
        "[ListaStudentow]\r\n";
    for (int i = poczatek; i < poczatek + liczba; ++i) {
        // 7919 shares no factor with 100000, so the numbers do not repeat within 100000 students,
        // and they come out of order, which gives the sort real work.
        const std::string n = std::to_string((i * 7919) % 100000);
        tresc += std::to_string(1000 + i % 3) + ";INF0" + std::to_string(i % 2) +
                 ";Programowanie;" + n + ";" + n + ";\xA3ukasiewicz" + n +
                 ";\xAF"
                 "aneta;" +
                 (i % 4 == 0 ? "" : "db") + "\r\n";
    }
    return tresc;
}

std::unique_ptr<TProtokol> Protokol(const std::string& tresc) {
    // The path is meant not to exist, so the constructor reads no file and the content comes from
    // WczytajTekst.
    auto protokol = std::make_unique<TProtokol>("/nonexistent/bench");
    protokol->WczytajTekst(tresc);
    return protokol;
}

void WczytajIPosortuj(benchmark::State& stan) {
    const std::string tresc = Tresc(0, 1000);
    for (auto _ : stan) {
        // Parsed anew in each round, as sorting changes the rows in place; the measured time thus
        // includes parsing.
        auto protokol = Protokol(tresc);
        protokol->Studenci.Posortuj();
        benchmark::DoNotOptimize(protokol->Studenci.Strings(0));
    }
}
BENCHMARK(WczytajIPosortuj)->Unit(benchmark::kMillisecond);

void SprawdzKonflikty(benchmark::State& stan) {
    const std::string protokol = Tresc(0, 1000);
    // Indexes 900 to 999 occur in both texts, 1000 to 1099 just in this one.
    const std::string lista = Tresc(900, 200);
    for (auto _ : stan) {
        // A fresh report and list keep one round's output and protocols out of the next.
        std::ostringstream raport;
        TListaProtokolow protokoly{protocols::TWyjscie(raport, "UTF-8")};
        protokoly.Dodaj("p", Protokol(protokol));
        protokoly.Dodaj("l", Protokol(lista));
        benchmark::DoNotOptimize(protokoly.SprawdzKonflikty());
    }
}
BENCHMARK(SprawdzKonflikty)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
