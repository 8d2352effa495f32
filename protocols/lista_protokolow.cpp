/*
 * Checks entry 0, the protocol, and the entries from 1 on, the student lists, for repeated student
 * numbers and competing grades. The checks also change the data: rows matched in the lists are
 * deleted, and a grade from a list fills an empty one in the protocol. Their order therefore
 * affects the result, and conflicts go out through Zglos.
 */
#include "protocols/lista_protokolow.h"

#include <stdexcept>

namespace {

using protocols::Sformatuj;

constexpr std::string_view NumerAlbumu = "numerAlbumu";
constexpr std::string_view Ocena = "ocena";

}  // namespace

int TListaProtokolow::Dodaj(std::string nazwaPliku, std::unique_ptr<TProtokol> protokol) {
    // The checks dereference entries without a null test, so null must be kept out here.
    if (!protokol)
        throw std::invalid_argument("TListaProtokolow::Dodaj: null protocol");
    return TLista<TProtokol>::Dodaj(std::move(nazwaPliku), std::move(protokol));
}

int TListaProtokolow::LiczbaProtokolow() const {
    int liczba = 0;
    for (int i = 0; i < Count(); ++i)
        if (Protokol(i)->MaNumerProtokolu())
            ++liczba;
    return liczba;
}

bool TListaProtokolow::SprawdzKonflikty() {
    // Separate variables make all three checks run even after a conflict; joining the calls with
    // || would skip the later ones. The lists are cleared of repeats before their grades are
    // merged.
    const bool wProtokole = SprawdzProtokol();
    const bool wListach = SprawdzListy();
    const bool wOcenach = SprawdzOceny();
    return wProtokole || wListach || wOcenach;
}

void TListaProtokolow::Zglos(std::string_view wzorCp1250,
                             const std::vector<std::string>& argumenty) {
    Wyjscie.Linia(Sformatuj(Wyjscie.Przekoduj(wzorCp1250), argumenty));
}

bool TListaProtokolow::SprawdzProtokol() {
    const TProtokol* protokol = Protokol(0);
    if (protokol == nullptr)
        return false;
    bool zgloszono = false;
    for (int r = 0; r < protokol->Studenci.Count(); ++r) {
        const std::string v = protokol->PobierzPole(r, NumerAlbumu);
        // Row r is left out of the search, or it would find itself. Nothing is deleted here, so a
        // pair in rows 1 and 2 is reported twice, with lp 2 and then lp 1.
        const int a = protokol->ZnajdzWiersz(v, NumerAlbumu, r);
        if (a < 0)
            continue;
        Zglos("Konflikt w protokole: %s(%s), pozycja konfliktowa lp: %d",
              {Wyjscie.Przekoduj(NumerAlbumu), Wyjscie.Przekoduj(v), std::to_string(a + 1)});
        zgloszono = true;
    }
    return zgloszono;
}

bool TListaProtokolow::SprawdzListy() {
    bool zgloszono = false;
    for (int i = 1; i < Count(); ++i) {
        TProtokol& listaI = *Protokol(i);
        for (int j = 1; j < Count(); ++j) {
            TProtokol& listaJ = *Protokol(j);
            for (int k = 0; k < listaI.Studenci.Count(); ++k) {
                const std::string v = listaI.PobierzPole(k, NumerAlbumu);
                // Within the same list row k must not match itself; in another list any row may
                // match.
                const int a = j == i ? listaI.ZnajdzWiersz(v, NumerAlbumu, k)
                                     : listaJ.ZnajdzWiersz(v, NumerAlbumu);
                if (a < 0)
                    continue;
                // The row found goes and row k stays. The report names the list that lost a row
                // first, then the list and the one-based position of the row kept.
                listaJ.Studenci.Delete(a);
                Zglos("Konflikt list z listami: %s(%s(%s)), pozycja konfliktowa %s(lp: %d)",
                      {listaJ.NazwaPliku, Wyjscie.Przekoduj(NumerAlbumu), Wyjscie.Przekoduj(v),
                       listaI.NazwaPliku, std::to_string(k + 1)});
                zgloszono = true;
            }
        }
    }
    return zgloszono;
}

bool TListaProtokolow::SprawdzOceny() {
    TProtokol* protokol = Protokol(0);
    if (protokol == nullptr)
        return false;
    bool zgloszono = false;
    for (int r = 0; r < protokol->Studenci.Count(); ++r) {
        for (int m = 1; m < Count(); ++m) {
            TProtokol& lista = *Protokol(m);
            // Read again for each list, because an earlier list may have just filled the grade.
            const std::string p = protokol->PobierzPole(r, Ocena);
            const std::string v = protokol->PobierzPole(r, NumerAlbumu);
            const int b = lista.ZnajdzWiersz(v, NumerAlbumu);
            if (b < 0)
                continue;
            const std::string g = lista.PobierzPole(b, Ocena);
            // The row is used up whether or not it holds a grade, so g has to be read before this.
            lista.Studenci.Delete(b);
            if (g.empty())
                continue;
            if (p.empty()) {
                protokol->UstawPole(r, Ocena, g);
                continue;
            }
            // The grades are not compared: "db" in both places is still a conflict, and the
            // protocol's grade stays. The position is the one the row had before its deletion.
            Zglos(
                "Konflikt ocen w protokole z listami: %s(Nr albumu: %s(%s)), pozycja konfliktowa: "
                "%s(lp: %d)",
                {protokol->NazwaPliku, Wyjscie.Przekoduj(NumerAlbumu), Wyjscie.Przekoduj(v),
                 lista.NazwaPliku, std::to_string(b + 1)});
            zgloszono = true;
        }
    }
    return zgloszono;
}
