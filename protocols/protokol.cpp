/*
 * Reads a protocol file into header lines and student rows, and looks up or changes single fields
 * of those rows. WczytajTekst sorts the lines into the two lists by section, then takes the column
 * layout from the header's DaneRekordu value. Rows are stored as comma text, so field access finds
 * the column's position in Kolumny and parses the row anew each time. Loading also gathers
 * warnings, which end up ordered by line number. The splitter Dzielnik is shared by all these
 * steps and holds only the last text given to it.
 */
#include "protocols/protokol.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "protocols/kodowanie.h"
#include "protocols/ocena.h"
#include "protocols/plik_tekstowy.h"
#include "protocols/tekst_polski.h"
#include "protocols/tekst_przecinkowy.h"

namespace {

using protocols::CzyAscii, protocols::CzytajPlik, protocols::CzytajTekstPrzecinkowy,
    protocols::MaKonceWierszyLF, protocols::MaZnacznikUtf8, protocols::PelnaSciezka,
    protocols::PlikIstnieje, protocols::PodzielNaLinie, protocols::PozycjaOceny,
    protocols::Przytnij, protocols::RowneBezWielkosci, protocols::RowneBezWielkosciAscii,
    protocols::TListaNapisow, protocols::TOstrzezenie, protocols::Utf8DoCp1250,
    protocols::WygladaNaUtf8, protocols::ZapiszTekstPrzecinkowy, protocols::ZnacznikUtf8;

constexpr std::string_view SekcjaNaglowka = "[Naglowek]";
constexpr std::string_view SekcjaListy = "[ListaStudentow]";
// The texts here are Windows-1250 bytes. A literal is split after a hex escape when the next
// letter is a hex digit, as the "d" here, which would otherwise be read as part of the escape.
constexpr std::string_view BladZamiany =
    "B\xB3\xB9"
    "d zamiany";

constexpr std::string_view ZnakLF =
    "znak LF wewn\xB9trz wiersza (wiersz ko\xF1"
    "czy dopiero znak CR)";
constexpr std::string_view BajtZero =
    "bajt o kodzie 0 w wierszu; dalszy tekst wiersza jest pomijany";
constexpr std::string_view Niezamkniety =
    "niezamkni\xEAty cudzys\xB3\xF3w; reszta wiersza trafia do jednego pola";
constexpr std::string_view JakUtf8 =
    "plik wygl\xB9"
    "da na zapisany w UTF-8 bez znacznika BOM, a jest czytany jako Windows-1250";
constexpr std::string_view KonceLF =
    "plik ma ko\xF1"
    "ce wierszy LF bez CR, wi\xEA"
    "c jest czytany jako jeden wiersz; zapisz go z ko\xF1"
    "cami wierszy CR LF (np. poleceniem unix2dos z pakietu dos2unix)";
constexpr std::string_view Zastapione = "znaki spoza Windows-1250 zast\xB9piono znakiem ?";

std::string LiczbaPol(std::string_view ile, int pola, int kolumny) {
    return "za " + std::string(ile) + " p\xF3l: w wierszu " + std::to_string(pola) +
           ", w DaneRekordu " + std::to_string(kolumny);
}

std::string NieznanaOcena(const std::string& ocena) {
    return "ocena \"" + ocena + "\" spoza tabeli ocen; czytana jako pusta";
}

// A student row as split, with the line of the file it comes from.
struct TWierszListy {
    int Linia;
    TListaNapisow Pola;
};

// The number of fields up to the last one that is not empty.
int PolaDoOstatniegoNiepustego(const TListaNapisow& pola) {
    int liczba = pola.Count();
    while (liczba > 0 && pola.Strings(liczba - 1).empty())
        --liczba;
    return liczba;
}

// The warnings about the text of a file's lines, as the lines are read.
class TOstrzezeniaTekstu {
  public:
    // Expects the content without its byte-order mark. Both flags are judged from the whole
    // content before any line is read, and the warnings go into the caller's vector, which must
    // outlive this object.
    TOstrzezeniaTekstu(std::string_view zawartosc, bool utf8,
                       std::vector<TOstrzezenie>& ostrzezenia)
        : ostrzezenia_(ostrzezenia),
          jakUtf8_(!utf8 && WygladaNaUtf8(zawartosc)),
          konceLF_(MaKonceWierszyLF(zawartosc)) {
        if (konceLF_)
            Dodaj(1, KonceLF);
    }

    // The trimmed text of line `numer`; `zastapione` when its conversion replaced characters.
    void Linia(int numer, const std::string& linia, bool zastapione) {
        if (zastapione)
            Dodaj(numer, Zastapione);
        // Said once, at the first line that shows the problem, and then switched off so that a
        // long file does not repeat it for each name.
        if (jakUtf8_ && !CzyAscii(linia)) {
            Dodaj(numer, JakUtf8);
            jakUtf8_ = false;
        }
        // The line splitter has already removed a code 10 that follows a code 13, so one found
        // here stands alone: "a\nb\r\n" arrives as "a\nb". A file with only LF ends has had its
        // own warning.
        if (!konceLF_ && linia.find('\n') != std::string::npos)
            Dodaj(numer, ZnakLF);
        if (linia.find('\0') != std::string::npos)
            Dodaj(numer, BajtZero);
    }

  private:
    void Dodaj(int linia, std::string_view opis) {
        ostrzezenia_.push_back({linia, std::string(opis)});
    }

    std::vector<TOstrzezenie>& ostrzezenia_;
    bool jakUtf8_;  // until the first line with a byte beyond ASCII
    bool konceLF_;  // the whole file is one line, said once
};

// Rows with fewer fields than the layout, with text beyond it, or with a grade outside the table.
void OstrzezOWierszach(const std::vector<TWierszListy>& wiersze, const TListaNapisow& kolumny,
                       std::vector<TOstrzezenie>& ostrzezenia) {
    // With 5 columns, a row of 4 fields is too short, one of 7 fields with the last two empty
    // passes, and one whose seventh field has text is too long.
    const int kolumnaOceny = kolumny.IndexOf("ocena");
    for (const TWierszListy& wiersz : wiersze) {
        const int pola = wiersz.Pola.Count();
        if (pola < kolumny.Count())
            ostrzezenia.push_back({wiersz.Linia, LiczbaPol("ma\xB3o", pola, kolumny.Count())});
        else if (const int niepuste = PolaDoOstatniegoNiepustego(wiersz.Pola);
                 niepuste > kolumny.Count())
            ostrzezenia.push_back({wiersz.Linia, LiczbaPol("du\xBFo", niepuste, kolumny.Count())});
        // The column must exist and the row must reach it, because Strings throws for an index out
        // of range. A row can get this warning besides the one about its length.
        if (kolumnaOceny >= 0 && kolumnaOceny < pola &&
            !PozycjaOceny(wiersz.Pola.Strings(kolumnaOceny)))
            ostrzezenia.push_back({wiersz.Linia, NieznanaOcena(wiersz.Pola.Strings(kolumnaOceny))});
    }
}

// The column must not be negative; callers check the result of IndexOf first. Fields up to the
// wanted one are requested, and a row too short to have it gives the empty text.
std::string PoleWiersza(const std::string& linia, int kolumna) {
    const auto pozycja = static_cast<std::size_t>(kolumna);
    const std::vector<std::string> pola = CzytajTekstPrzecinkowy(linia, pozycja + 1);
    return pozycja < pola.size() ? pola[pozycja] : std::string();
}

}  // namespace

// The splitter is set up before loading, which depends on it. A missing file leaves the protocol
// empty without an error, while one that exists but cannot be read makes the constructor throw
// TBladOdczytu.
TProtokol::TProtokol(const std::string& nazwaPliku) : NazwaPliku(PelnaSciezka(nazwaPliku)) {
    Dzielnik.SetFieldSeparator(';');
    Dzielnik.SetTextQuote('"');
    if (PlikIstnieje(NazwaPliku))
        Wczytaj();
}

void TProtokol::Wczytaj() {
    WczytajTekst(CzytajPlik(NazwaPliku));
}

// Leaves the line's fields and quote state in Dzielnik, where WczytajTekst picks them up. A line
// that cannot be split becomes the BladZamiany text instead of stopping the load.
std::string TProtokol::KomaTekstPol(const std::string& linia) {
    try {
        Dzielnik.SetText(linia);
        return Dzielnik.FieldsValues().CommaText();
    } catch (const std::exception&) {
        return std::string(BladZamiany);
    }
}

void TProtokol::WczytajTekst(std::string_view zawartosc) {
    Ostrzezenia.clear();
    const bool utf8 = MaZnacznikUtf8(zawartosc);
    if (utf8)
        zawartosc.remove_prefix(ZnacznikUtf8.size());
    TOstrzezeniaTekstu ostrzezeniaTekstu(zawartosc, utf8, Ostrzezenia);
    std::vector<TWierszListy> wiersze;
    bool wNaglowku = false;
    bool wLiscie = false;
    int numer = 0;
    for (const std::string& surowa : PodzielNaLinie(zawartosc)) {
        // Counted before empty lines are skipped, so that warnings carry the line numbers of the
        // file.
        ++numer;
        bool zastapione = false;
        std::string linia = Przytnij(utf8 ? Utf8DoCp1250(surowa, zastapione) : surowa);
        if (linia.empty())
            continue;
        ostrzezeniaTekstu.Linia(numer, linia, zastapione);
        // Tested before the line is stored, so the heading itself goes to the header lines. Lines
        // ahead of any heading go to Studenci as they are, without conversion to comma text.
        if (RowneBezWielkosci(linia, SekcjaNaglowka))
            wNaglowku = true;
        if (wLiscie) {
            linia = KomaTekstPol(linia);
            if (Dzielnik.UnclosedQuote())
                Ostrzezenia.push_back({numer, std::string(Niezamkniety)});
            // The fields are copied now, because the next SetText replaces them; they are checked
            // after the loop, once the layout is known.
            wiersze.push_back({numer, Dzielnik.FieldsValues()});
        }
        if (wNaglowku)
            LinieNaglowka.Add(linia);
        else
            Studenci.Add(linia);
        // Tested after the line is stored, so this heading still lands in the header and the rows
        // begin with the next line.
        if (RowneBezWielkosci(Przytnij(linia), SekcjaListy)) {
            wLiscie = true;
            wNaglowku = false;
        }
    }
    // The record layout is split by the same rules as the rows. It must be in Kolumny before the
    // column numbers are set and the rows are checked.
    Dzielnik.SetText(WartoscNaglowka("DaneRekordu"));
    Kolumny.Assign(Dzielnik.FieldsValues());
    UstawNumeryKolumn();
    OstrzezOWierszach(wiersze, Kolumny, Ostrzezenia);
    // Row warnings were appended after all the text warnings. The stable sort merges them by line
    // and keeps the order in which warnings of one line were added.
    std::stable_sort(
        Ostrzezenia.begin(), Ostrzezenia.end(),
        [](const TOstrzezenie& a, const TOstrzezenie& b) { return a.Linia < b.Linia; });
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

// Fields are trimmed before the test, so one holding only spaces is passed over, whereas MaWartosc
// counts it as a value.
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

// Ignores letter case for ASCII letters only, unlike the column name lookup. Passing a row's own
// number as pomin finds another row with the same value; -1 leaves none out. An empty wartosc also
// matches rows too short to have the column.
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
    // A row of 2 fields set at position 4 grows to 5, with empty fields at 2 and 3, so the value
    // lands under its own column.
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

// Each setting is a single letter, and the sum column is the one right after the control column: L
// and M, or M and N when kolumnaTerminu shifts both by one.
void TProtokol::UstawKolumnySum(bool kolumnaTerminu) {
    KolumnaKontrolna.assign(1, kolumnaTerminu ? 'M' : 'L');
    KolumnaSumy.assign(1, kolumnaTerminu ? 'N' : 'M');
}
