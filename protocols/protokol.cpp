#include "protokol.h"

#include <vector>

#include "plik_tekstowy.h"
#include "tekst_polski.h"
#include "tekst_przecinkowy.h"

namespace {

constexpr std::string_view SekcjaNaglowka = "[Naglowek]";
constexpr std::string_view SekcjaListy = "[ListaStudentow]";
constexpr std::string_view BladZamiany =
    "B\xB3\xB9"
    "d zamiany";

std::string PoleWiersza(const std::string& linia, int kolumna) {
    const auto pozycja = static_cast<std::size_t>(kolumna);
    const std::vector<std::string> pola = CzytajTekstPrzecinkowy(linia, pozycja + 1);
    return pozycja < pola.size() ? pola[pozycja] : std::string();
}

}  // namespace

TProtokol::TProtokol(const std::string& nazwaPliku) : NazwaPliku(PelnaSciezka(nazwaPliku)) {
    Dzielnik.SetFieldSeparator(';');
    Dzielnik.SetTextQuote('"');
    if (PlikIstnieje(NazwaPliku))
        Wczytaj();
}

void TProtokol::Wczytaj() {
    WczytajTekst(CzytajPlik(NazwaPliku));
}

std::string TProtokol::KomaTekstPol(const std::string& linia) {
    try {
        Dzielnik.SetText(linia);
        return Dzielnik.FieldsValues().CommaText();
    } catch (const std::exception&) {
        return std::string(BladZamiany);
    }
}

void TProtokol::WczytajTekst(std::string_view zawartosc) {
    bool wNaglowku = false;
    bool wLiscie = false;
    for (const std::string& surowa : PodzielNaLinie(zawartosc)) {
        std::string linia = Przytnij(surowa);
        if (linia.empty())
            continue;
        if (RowneBezWielkosci(linia, SekcjaNaglowka))
            wNaglowku = true;
        if (wLiscie)
            linia = KomaTekstPol(linia);
        if (wNaglowku)
            LinieNaglowka.Add(linia);
        else
            Studenci.Add(linia);
        if (RowneBezWielkosci(Przytnij(linia), SekcjaListy)) {
            wLiscie = true;
            wNaglowku = false;
        }
    }
    Dzielnik.SetText(WartoscNaglowka("DaneRekordu"));
    Kolumny.Assign(Dzielnik.FieldsValues());
    UstawNumeryKolumn();
}

void TProtokol::UstawNumeryKolumn() {
    Studenci.nr_kolumny_nr_protokolu = Kolumny.IndexOf("numerProtokolu");
    Studenci.nr_kolumny_kod_przedmiotu = Kolumny.IndexOf("kodPrzedmiotu");
    Studenci.nr_kolumny_nazwisko = Kolumny.IndexOf("nazwisko");
    Studenci.nr_kolumny_imie = Kolumny.IndexOf("imie");
    Studenci.nr_kolumny_nr_albumu = Kolumny.IndexOf("numerAlbumu");
}

std::string TProtokol::WartoscNaglowka(std::string_view klucz) const {
    return LinieNaglowka.Values(klucz);
}

std::string TProtokol::PobierzPole(int wiersz, std::string_view kolumna) const {
    const int c = Kolumny.IndexOf(kolumna);
    if (c < 0 || !CzyWiersz(wiersz))
        return {};
    return PoleWiersza(Studenci.Strings(wiersz), c);
}

std::string TProtokol::PierwszaWartosc(std::string_view kolumna) const {
    const int c = Kolumny.IndexOf(kolumna);
    if (c < 0)
        return {};
    for (int wiersz = 0; wiersz < Studenci.Count(); ++wiersz)
        if (std::string wartosc = Przytnij(PoleWiersza(Studenci.Strings(wiersz), c));
            !wartosc.empty())
            return wartosc;
    return {};
}

int TProtokol::ZnajdzWiersz(std::string_view wartosc, std::string_view kolumna, int pomin) const {
    const int c = Kolumny.IndexOf(kolumna);
    if (c < 0)
        return -1;
    for (int wiersz = 0; wiersz < Studenci.Count(); ++wiersz)
        if (wiersz != pomin &&
            RowneBezWielkosciAscii(PoleWiersza(Studenci.Strings(wiersz), c), wartosc))
            return wiersz;
    return -1;
}

void TProtokol::UstawPole(int wiersz, std::string_view kolumna, const std::string& wartosc) {
    const int c = Kolumny.IndexOf(kolumna);
    if (c < 0 || !CzyWiersz(wiersz))
        return;
    std::vector<std::string> pola = CzytajTekstPrzecinkowy(Studenci.Strings(wiersz));
    const auto pozycja = static_cast<std::size_t>(c);
    if (pola.size() <= pozycja)
        pola.resize(pozycja + 1);
    pola[pozycja] = wartosc;
    Studenci.Put(wiersz, ZapiszTekstPrzecinkowy(pola));
}

bool TProtokol::MaWartosc(std::string_view kolumna) const {
    for (int wiersz = 0; wiersz < Studenci.Count(); ++wiersz)
        if (!PobierzPole(wiersz, kolumna).empty())
            return true;
    return false;
}

void TProtokol::UstawKolumnySum(bool kolumnaTerminu) {
    KolumnaKontrolna.assign(1, kolumnaTerminu ? 'M' : 'L');
    KolumnaSumy.assign(1, kolumnaTerminu ? 'N' : 'M');
}
