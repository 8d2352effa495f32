/*
 * Builds workbook paths from the path of the list's first protocol and a protocol number. The
 * number is checked and converted to the output charset, put into an ending such as "_1234.xls",
 * and that ending then takes the place of the protocol file's extension.
 */
#include "workbooks/writers/nazwy_plikow.h"

#include "protocols/plik_tekstowy.h"
#include "protocols/wyjscie.h"

namespace {

using writers::TNumerNieDoNazwy, writers::ZamienRozszerzenie;

// A protocol number names a file next to the protocol, never one elsewhere;
// in the name it is in the user's charset, as the protocol's own name is.
std::string KoncowkaZNumerem(const TListaProtokolow& lista, const char* wzor,
                             const std::string& numer) {
    const std::string numerUzytkownika = lista.Wyjscie.Przekoduj(numer);
    // The check must come before the ending is built: a "/" would move the file to another
    // directory and a NUL would cut the name short in system calls.
    if (numer.find('/') != std::string::npos || numer.find('\0') != std::string::npos)
        throw TNumerNieDoNazwy(
            protocols::Sformatuj(lista.Wyjscie.Przekoduj("Numer protoko\xB3u \"%s\" nie mo\xBF"
                                                         "e by\xE6 cz\xEA\x9C"
                                                         "ci\xB9 nazwy pliku"),
                                 {numerUzytkownika}));
    return protocols::Sformatuj(wzor, {numerUzytkownika});
}

}  // namespace

namespace writers {

std::string ZamienRozszerzenie(const std::string& nazwaPliku, const std::string& koncowka) {
    // Without a "/" find_last_of gives npos, and npos + 1 wraps to 0, the start of the whole text.
    const std::size_t poczatekNazwy = nazwaPliku.find_last_of('/') + 1;
    const std::size_t kropka = nazwaPliku.find_last_of('.');
    // In "/dane.old/egz" the last dot is at 5 but the name starts at 10, so the dot belongs to the
    // directory and the ending is appended.
    const bool maRozszerzenie = kropka != std::string::npos && kropka >= poczatekNazwy;
    return protocols::PelnaSciezka(
        nazwaPliku.substr(0, maRozszerzenie ? kropka : nazwaPliku.size()) + koncowka);
}

}  // namespace writers

std::string NazwaArkusza(const TListaProtokolow& lista, int wiersz) {
    const TProtokol& protokol = *lista.Protokol(0);
    return ZamienRozszerzenie(
        protokol.NazwaPliku,
        KoncowkaZNumerem(lista, "_%s.xls", protokol.PobierzPole(wiersz, "numerProtokolu")));
}

std::string NazwaAneksu(const TListaProtokolow& lista) {
    const TProtokol& protokol = *lista.Protokol(0);
    return ZamienRozszerzenie(
        protokol.NazwaPliku,
        KoncowkaZNumerem(lista, "_%s_aneks.xls", protokol.PierwszaWartosc("numerProtokolu")));
}
