#include "protocols/plik_tekstowy.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/regular_file.h"
#include "protocols/blad_odczytu.h"

namespace protocols {

bool PlikIstnieje(const std::string& nazwa) {
    struct stat stan {};
    return stat(nazwa.c_str(), &stan) == 0 && !S_ISDIR(stan.st_mode);
}

// "." and ".." are taken off by the text alone; links stay as they are.
std::string PelnaSciezka(const std::string& nazwa) {
    std::error_code blad;
    const std::filesystem::path pelna = std::filesystem::absolute(nazwa, blad);
    return blad ? nazwa : pelna.lexically_normal().string();
}

namespace {

// The text up to the end-of-file mark, code 26.
std::string_view DoZnakuKoncaPliku(std::string_view tekst) {
    return tekst.substr(0, tekst.find('\x1A'));
}

}  // namespace

std::string CzytajPlik(const std::string& nazwa) {
    // A FIFO never blocks the open; devices and pipes are no protocol files (and /dev/zero
    // would never end).
    try {
        return platform::InputFile(nazwa).readAll();
    } catch (const platform::UnreadableFile& blad) {
        if (blad.notRegular())
            throw TBladOdczytu(nazwa, "to nie jest zwyk\xB3y plik");
        throw TBladOdczytu(nazwa, blad.error());
    }
}

std::vector<std::string> PodzielNaLinie(std::string_view calyTekst) {
    const std::string_view tekst = DoZnakuKoncaPliku(calyTekst);
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    while (poczatek < tekst.size()) {
        const std::size_t koniec = std::min(tekst.find('\r', poczatek), tekst.size());
        linie.emplace_back(tekst.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 1;
        if (poczatek < tekst.size() && tekst[poczatek] == '\n')
            ++poczatek;
    }
    return linie;
}

bool MaKonceWierszyLF(std::string_view calyTekst) {
    const std::string_view tekst = DoZnakuKoncaPliku(calyTekst);
    return tekst.find('\n') != std::string_view::npos && tekst.find('\r') == std::string_view::npos;
}

}  // namespace protocols
