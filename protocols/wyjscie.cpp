/*
 * Finds the charset of the user's locale, fills message patterns and writes lines to a stream.
 * Message text starts as Windows-1250, passes through Unicode in Przekoduj and comes out in the
 * output charset. Linia writes its bytes unchanged, so the caller converts first.
 */
#include "protocols/wyjscie.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "protocols/kodowanie.h"
#include "protocols/tekst_polski.h"

namespace protocols {

namespace {

constexpr const char* Utf8 = "UTF-8";

// The charset part of a locale name such as pl_PL.ISO-8859-2@euro.
std::string KodowanieZNazwy(std::string_view nazwa) {
    const std::size_t kropka = nazwa.find('.');
    if (kropka == std::string_view::npos)
        return {};
    // When there is no "@", find returns npos and the rest of the name is taken whole.
    const std::string_view reszta = nazwa.substr(kropka + 1);
    return std::string(reszta.substr(0, reszta.find('@')));
}

// The order is the POSIX precedence of these variables, and an empty one counts as unset.
std::string NazwaLokalizacjiZnakow() {
    for (const char* zmienna : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* wartosc = std::getenv(zmienna); wartosc != nullptr && *wartosc != '\0')
            return wartosc;
    return {};
}

}  // namespace

std::string KodowanieUzytkownika() {
    std::string kodowanie;
    // This reads the locale from the environment without changing the global locale of the
    // process. It fails for a locale that is not installed, and then the charset is taken from the
    // name itself.
    if (locale_t lokalizacja = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
        // The name must be copied before freelocale, as the returned pointer may not outlive the
        // locale.
        kodowanie = nl_langinfo_l(CODESET, lokalizacja);
        freelocale(lokalizacja);
    } else {
        kodowanie = KodowanieZNazwy(NazwaLokalizacjiZnakow());
    }
    // ANSI_X3.4-1968 is what glibc reports as the charset of the plain C locale.
    if (kodowanie.empty() || kodowanie == "ANSI_X3.4-1968")
        return Utf8;
    return kodowanie;
}

std::string Sformatuj(std::string_view wzor, const std::vector<std::string>& argumenty) {
    std::string wynik;
    std::size_t nastepny = 0;
    for (std::size_t i = 0; i < wzor.size(); ++i) {
        const bool znacznik =
            wzor[i] == '%' && i + 1 < wzor.size() && (wzor[i + 1] == 's' || wzor[i + 1] == 'd');
        // Inserted text is not scanned again, so a "%d" inside an argument stays as it is. Once
        // the arguments run out, remaining markers are copied literally.
        if (znacznik && nastepny < argumenty.size()) {
            wynik += argumenty[nastepny++];
            ++i;
        } else {
            wynik += wzor[i];
        }
    }
    return wynik;
}

// The stream is held by reference and must outlive this object. An unknown charset name is
// replaced by UTF-8 here, so later conversions need no check.
TWyjscie::TWyjscie(std::ostream& strumien, std::string kodowanie)
    : strumien_(strumien), kodowanie_(ZnaneKodowanie(kodowanie) ? std::move(kodowanie) : Utf8) {}

std::string TWyjscie::Przekoduj(std::string_view cp1250) const {
    return WKodowaniu(ZCp1250(cp1250), kodowanie_);
}

void TWyjscie::Linia(std::string_view tekst) {
    strumien_ << tekst << '\n';
    // Flushing after each line lets a message appear at once, even when output goes to a pipe or a
    // file.
    strumien_.flush();
}

}  // namespace protocols
