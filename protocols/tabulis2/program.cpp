/*
 * Takes the command line through to an exit code. Tabulis2 checks the arguments and the templates
 * first and reads a protocol only when both are in order. Wykonaj then loads the files into one
 * list, insists on exactly one protocol among them, has the workbooks written and, in the /l form,
 * starts the loader. Messages are kept as Windows-1250 patterns and converted to the output's
 * encoding when written.
 */
#include "protocols/tabulis2/program.h"

#include <iostream>

#include "platform/program_location.h"
#include "protocols/plik_tekstowy.h"
#include "protocols/tabulis2/generuj.h"
#include "workbooks/writers/liczba_calkowita.h"
#include "workbooks/writers/zapis_arkusza.h"

namespace tabulis2 {

namespace {

// FormaLoadera is true only together with Poprawne, so Wykonaj may then rely on three arguments.
struct TParametry {
    bool Poprawne = false;
    bool FormaLoadera = false;
};

// The pattern is converted before the arguments go in, so file names are written with the bytes
// they came with.
void Napisz(protocols::TWyjscie& wyjscie, const char* wzorCp1250,
            const std::vector<std::string>& argumenty = {}) {
    wyjscie.Linia(protocols::Sformatuj(wyjscie.Przekoduj(wzorCp1250), argumenty));
}

bool SprawdzPlik(protocols::TWyjscie& wyjscie, const std::string& nazwa) {
    if (protocols::PlikIstnieje(nazwa))
        return true;
    Napisz(wyjscie, "Brak pliku pliku: \"%s\"", {nazwa});
    return false;
}

TParametry SprawdzParametry(const std::vector<std::string>& argumenty,
                            protocols::TWyjscie& wyjscie) {
    TParametry parametry;
    if (argumenty.empty())
        return parametry;
    parametry.Poprawne = true;
    if (argumenty.front() != "/l") {
        // The &= evaluates the check for each argument, so all missing files are reported and not
        // just the first.
        for (const std::string& argument : argumenty)
            parametry.Poprawne &= SprawdzPlik(wyjscie, argument);
        return parametry;
    }
    // The count is tested before arguments 1 and 2 are read. A missing file does not skip the
    // check of the identifier, so both messages can appear in one run.
    parametry.Poprawne = argumenty.size() == 3;
    if (parametry.Poprawne) {
        parametry.Poprawne &= SprawdzPlik(wyjscie, argumenty[1]);
        if (!writers::LiczbaCalkowita(argumenty[2])) {
            Napisz(wyjscie, "Niepoprawne id_uzytkownika: \"%s\"", {argumenty[2]});
            parametry.Poprawne = false;
        }
    }
    parametry.FormaLoadera = parametry.Poprawne;
    return parametry;
}

void NapiszSposobUzycia(protocols::TWyjscie& wyjscie) {
    Napisz(wyjscie,
           "B\xB3\xB9"
           "d wykonania programu. Niepoprawne parametry");
    Napisz(wyjscie, "Prawid\xB3owe uruchomienie programu: ");
    Napisz(wyjscie, "   tabulis2 plik_z_protokolem [...]");
    Napisz(wyjscie, "   tabulis2 /l plik_z_protokolem id_uzytkownika");
}

// Looks for both templates even when the first is missing, so one run names both. The names are
// appended directly, which is why katalog has to end with a slash.
bool SprawdzSzablony(protocols::TWyjscie& wyjscie, const std::string& katalog) {
    bool sa = true;
    if (const std::string makra = katalog + writers::PlikSzablonuMakr;
        !protocols::PlikIstnieje(makra)) {
        Napisz(wyjscie,
               "B\xB3\xB9"
               "d wykonania programu. Brak pliku szablonu makr MS Excel (\"%s\")",
               {makra});
        sa = false;
    }
    if (const std::string wyglad = katalog + writers::PlikSzablonuWygladu;
        !protocols::PlikIstnieje(wyglad)) {
        Napisz(wyjscie,
               "B\xB3\xB9"
               "d wykonania programu. Brak pliku szablonu wygl\xB9"
               "du MS Excel (\"%s\")",
               {wyglad});
        sa = false;
    }
    return sa;
}

// The doubtful lines of a protocol file, one warning each on standard error.
void NapiszOstrzezenia(const TProtokol& protokol, const protocols::TWyjscie& wyjscie) {
    // A second output on standard error that takes over the encoding of the main one, so both
    // streams read alike.
    protocols::TWyjscie bledy(std::cerr, wyjscie.Kodowanie());
    for (const protocols::TOstrzezenie& ostrzezenie : protokol.Ostrzezenia)
        bledy.Linia(protocols::Sformatuj(bledy.Przekoduj("%s:%d: ostrze\xBF"
                                                         "enie: %s"),
                                         {protokol.NazwaPliku, std::to_string(ostrzezenie.Linia),
                                          bledy.Przekoduj(ostrzezenie.Opis)}));
}

int Wykonaj(const std::vector<std::string>& argumenty, const TParametry& parametry,
            const std::string& katalog, protocols::TWyjscie& wyjscie, office::Connector& excel) {
    TListaProtokolow lista(wyjscie);
    lista.UstawKatalog(katalog);
    // In the /l form argument 1 is the one file to read; otherwise the arguments are all files.
    const std::vector<std::string> pliki =
        parametry.FormaLoadera ? std::vector<std::string>{argumenty[1]} : argumenty;
    for (const std::string& plik : pliki) {
        auto protokol = std::make_unique<TProtokol>(plik);
        // Has to come before Dodaj, since the pointer is moved away there.
        NapiszOstrzezenia(*protokol, wyjscie);
        lista.Dodaj(plik, std::move(protokol));
    }
    // Can be checked only after loading. One protocol with two further lists counts as 1 and
    // passes; none or two end with code 2.
    if (const int liczba = lista.LiczbaProtokolow(); liczba != 1) {
        Napisz(wyjscie,
               "B\xB3\xB9"
               "d wykonania programu. Niew\xB3"
               "a\x9C"
               "ciwe parametry");
        Napisz(wyjscie, "W plikach wykryto %d protoko\xB3y(\xF3w). Powinno by\xE6 1.",
               {std::to_string(liczba)});
        return 2;
    }
    // A false result also covers a row left out, so the loader does not start on incomplete
    // workbooks.
    if (!Generuj(lista, excel))
        return 1;
    return parametry.FormaLoadera ? UruchomLoader(lista, argumenty[2]) : 0;
}

}  // namespace

int Tabulis2(const std::vector<std::string>& argumenty, const std::string& katalog,
             protocols::TWyjscie& wyjscie, office::Connector& excel) {
    const TParametry parametry = SprawdzParametry(argumenty, wyjscie);
    int kod = 0;
    if (!parametry.Poprawne) {
        NapiszSposobUzycia(wyjscie);
        kod = 2;
    }
    // Runs even after wrong arguments, so usage and missing templates are reported together.
    if (!SprawdzSzablony(wyjscie, katalog))
        kod = 2;
    return kod == 0 ? Wykonaj(argumenty, parametry, katalog, wyjscie, excel) : kod;
}

std::string KatalogProgramu() {
    return platform::ownProgramDirectory().string() + "/";
}

}  // namespace tabulis2
