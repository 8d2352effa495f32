// Parses arbitrary protocol content twice, as protocol and as list, then runs
// field access, sorting and the conflict checks on it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string_view>

#include "protocols/lista_protokolow.h"

namespace {

std::unique_ptr<TProtokol> Protokol(std::string_view tresc) {
    auto protokol = std::make_unique<TProtokol>("/nonexistent/fuzz-protocol");
    protokol->WczytajTekst(tresc);
    return protokol;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const std::string_view tresc(reinterpret_cast<const char*>(dane), rozmiar);
    std::ostringstream raport;
    TListaProtokolow lista{protocols::TWyjscie(raport, "UTF-8")};
    lista.Dodaj("p", Protokol(tresc));
    lista.Dodaj("l", Protokol(tresc));
    TProtokol& protokol = *lista.Protokol(0);
    protokol.PierwszaWartosc("numerProtokolu");
    protokol.WartoscNaglowka("TypEgzaminu");
    protokol.UstawPole(0, "ocena", "db");
    protokol.Studenci.Posortuj();
    lista.LiczbaProtokolow();
    lista.SprawdzKonflikty();
    return 0;
}
