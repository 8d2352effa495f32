/*
 * Orders student rows by four text keys taken from their split fields. PorownajPola goes from the
 * most to the least significant key and returns at the first difference. PorownajWiersze splits
 * its two rows on the spot, while Posortuj splits each row once, sorts fields and text together,
 * and puts the texts back.
 */
#include "protocols/lista_studentow.h"

#include <optional>

#include "protocols/sortowanie.h"
#include "protocols/tekst_polski.h"
#include "protocols/tekst_przecinkowy.h"

namespace {

using protocols::CzytajTekstPrzecinkowy, protocols::PorownajPolsku, protocols::SortujScalajac;

// Column -1 and a column past the row's end both give nullopt, which keeps a missing field
// distinct from an empty one.
std::optional<std::string> Pole(const std::vector<std::string>& pola, int kolumna) {
    if (kolumna < 0 || static_cast<std::size_t>(kolumna) >= pola.size())
        return std::nullopt;
    return pola[static_cast<std::size_t>(kolumna)];
}

struct Wiersz {
    std::vector<std::string> pola;
    std::string linia;
};

}  // namespace

int TListaStudentow::PorownajPola(const std::vector<std::string>& a,
                                  const std::vector<std::string>& b) const {
    const auto klucz = [this](const std::vector<std::string>& pola,
                              int poziom) -> std::optional<std::string> {
        switch (poziom) {
            case 0:
                return Pole(pola, nr_kolumny_nr_protokolu);
            case 1:
                return Pole(pola, nr_kolumny_kod_przedmiotu);
            case 2: {
                const auto nazwisko = Pole(pola, nr_kolumny_nazwisko);
                const auto imie = Pole(pola, nr_kolumny_imie);
                if (!nazwisko || !imie)
                    return std::nullopt;
                // "Nowak!Anna" and "Nowakowska!Ewa" first differ at "!" against "o"; "!" ranks
                // before letters, so the shorter surname comes first.
                return *nazwisko + "!" + *imie;
            }
            default:
                return Pole(pola, nr_kolumny_nr_albumu);
        }
    };
    for (int poziom = 0; poziom < 4; ++poziom) {
        const auto kluczA = klucz(a, poziom);
        const auto kluczB = klucz(b, poziom);
        // Such ties are not transitive: "1" ties with both "1,A" and "1,K", yet those two differ.
        // This order therefore does not meet what std::sort requires.
        if (!kluczA || !kluczB)
            return 0;
        if (const int wynik = PorownajPolsku(*kluczA, *kluczB); wynik != 0)
            return wynik;
    }
    return 0;
}

int TListaStudentow::PorownajWiersze(int a, int b) const {
    return PorownajPola(CzytajTekstPrzecinkowy(Strings(a)), CzytajTekstPrzecinkowy(Strings(b)));
}

void TListaStudentow::Posortuj() {
    std::vector<Wiersz> wiersze;
    for (int i = 0; i < Count(); ++i)
        wiersze.push_back({CzytajTekstPrzecinkowy(Strings(i)), Strings(i)});
    SortujScalajac(wiersze, [this](const Wiersz& a, const Wiersz& b) {
        return PorownajPola(a.pola, b.pola) < 0;
    });
    for (int i = 0; i < Count(); ++i)
        Put(i, std::move(wiersze[static_cast<std::size_t>(i)].linia));
}
