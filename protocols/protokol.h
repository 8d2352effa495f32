#pragma once
// One exam protocol file: its header, record layout and student rows.

#include <string>
#include <string_view>
#include <vector>

#include "protocols/lista_napisow.h"
#include "protocols/lista_studentow.h"
#include "protocols/qor_loader.h"

namespace protocols {

// A doubtful place of a protocol file: its line (from 1) and what is wrong there (Windows-1250).
struct TOstrzezenie {
    int Linia = 0;
    std::string Opis;
    bool operator==(const TOstrzezenie&) const = default;
};

}  // namespace protocols

class TProtokol {
  public:
    // Stores the full path and reads the file when it exists; a missing file
    // leaves the protocol empty. Throws protocols::TBladOdczytu when it exists but cannot be read.
    explicit TProtokol(const std::string& nazwaPliku);

    // Reads and parses the file named by NazwaPliku.
    void Wczytaj();
    // Parses a file's content (Windows-1250 bytes, or UTF-8 after a byte-order
    // mark) as Wczytaj does, and notes the doubtful places in Ostrzezenia.
    void WczytajTekst(std::string_view zawartosc);

    // The header value of a key: the text after the first "=" of the first header
    // line whose key equals it, letter case ignored; empty when none.
    std::string WartoscNaglowka(std::string_view klucz) const;

    std::string PobierzPole(int wiersz, std::string_view kolumna) const;
    std::string PierwszaWartosc(std::string_view kolumna) const;
    // Compares ignoring the case of ASCII letters only, without trimming.
    int ZnajdzWiersz(std::string_view wartosc, std::string_view kolumna, int pomin = -1) const;
    void UstawPole(int wiersz, std::string_view kolumna, const std::string& wartosc);
    bool MaWartosc(std::string_view kolumna) const;
    bool MaNumerProtokolu() const { return MaWartosc("numerProtokolu"); }

    // Column letters of the hidden check-term and running-sum columns.
    void UstawKolumnySum(bool kolumnaTerminu);

    protocols::TListaNapisow LinieNaglowka;
    protocols::TListaNapisow Kolumny;
    TListaStudentow Studenci;
    TQorLoader Dzielnik;
    std::string NazwaPliku;
    std::string KolumnaKontrolna;
    std::string KolumnaSumy;
    // Lines read in a way the file's author may not have meant, in line order.
    std::vector<protocols::TOstrzezenie> Ostrzezenia;

  private:
    std::string KomaTekstPol(const std::string& linia);
    void UstawNumeryKolumn();
    bool CzyWiersz(int wiersz) const { return wiersz >= 0 && wiersz < Studenci.Count(); }
};
