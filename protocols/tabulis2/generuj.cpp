/*
 * Turns the loaded lists into workbooks and hands the result to the loader program. Generuj stops
 * at a conflict before a workbook is written, then passes one counter of left-out items through
 * both writers. UruchomLoader reads protocol 0 and its row 0, so the list must hold them.
 */
#include "protocols/tabulis2/generuj.h"

#include "platform/program_start.h"
#include "protocols/plik_tekstowy.h"
#include "protocols/wyjscie.h"
#include "workbooks/writers/aneks.h"
#include "workbooks/writers/arkusz_ocen.h"
#include "workbooks/writers/nazwy_plikow.h"

bool Generuj(TListaProtokolow& lista, office::Connector& excel) {
    if (lista.SprawdzKonflikty())
        return false;
    int pominiete = 0;
    if (!UtworzArkusz(lista, excel, pominiete))
        return false;
    // With a single list there is no annex to write, which counts as success. Items left out of
    // the sheets do not stop the annex.
    const bool aneks = lista.Count() <= 1 || UtworzAneks(lista, excel, pominiete);
    return aneks && pominiete == 0;
}

int UruchomLoader(TListaProtokolow& lista, const std::string& idUzytkownika) {
    const std::string loader = lista.Katalog + tabulis2::PlikLoadera;
    if (!protocols::PlikIstnieje(loader)) {
        lista.Wyjscie.Linia(protocols::Sformatuj(
            lista.Wyjscie.Przekoduj("Brak programu LOADER: \"%s\"."), {loader}));
        return 3;
    }
    const TProtokol& protokol = *lista.Protokol(0);
    try {
        platform::startProgram(loader,
                               {protokol.NazwaPliku, NazwaArkusza(lista, 0), idUzytkownika,
                                protokol.PobierzPole(0, "numerProtokolu")},
                               {.wait = false, .ownSession = true});
    } catch (const platform::StartFailure&) {
        return 3;
    }
    return 0;
}
