/*
 * Fills one grade-sheet workbook through the office interface and saves it. OtworzMakra must come
 * before the header and the ending, which run macros of the workbook it opens. UtworzZSzablonu
 * then creates the sheet, ZapiszNaglowek fills its top, ZapiszWierszStudenta adds one student per
 * call, and ZakonczArkusz writes the checksum, saves and lets go of the workbook. TOtwartyArkusz
 * carries the state between them: n, the index from 0 of the last student row, and KolumnaTerminu,
 * set by the header and needed by each row to choose its columns.
 */
#include "workbooks/writers/zapis_arkusza.h"

#include <array>
#include <string_view>

#include "protocols/ocena.h"
#include "protocols/tekst_polski.h"
#include "protocols/typy_egzaminu.h"
#include "workbooks/formulas/formuly.h"
#include "workbooks/writers/liczba_calkowita.h"
#include "workbooks/writers/raporty.h"

namespace writers {

namespace {

constexpr int PierwszyWierszStudenta = 10;
constexpr int KolorKomorkiOceny = 35;
// The three sections are for positive, negative and zero values, each with one decimal, so 4 shows
// as 4,0. The comma is a decimal mark only in a locale that uses it so, which is why the format is
// set together with a locale.
constexpr const char* FormatOceny = "0,0;-0,0;0,0";
constexpr char TwardaSpacja = '\xA0';
constexpr const char* Wielokropek = "\x85";
// The header cells whose texts wrap in the width of the table.
constexpr const char* KomorkaPrzedmiotu = "B5";
constexpr const char* KomorkaWykladowcy = "B6";

office::CellValue WartoscKomorki(const protocols::TWartoscOceny& wartosc) {
    struct Zamiana {
        office::CellValue operator()(std::monostate) const { return std::monostate(); }
        office::CellValue operator()(std::int32_t liczba) const { return liczba; }
        office::CellValue operator()(protocols::TStalaPrzecinkowa liczba) const {
            // The scaled integer is handed over unchanged, which avoids rounding through a double.
            return office::Fixed{liczba.dziesieciotysieczne};
        }
        office::CellValue operator()(const std::string& tekst) const { return tekst; }
    };
    return std::visit(Zamiana{}, wartosc);
}

// Reads a cell as a flag whichever type the engine returns: true, 1.0, -1 and the text "true" in
// any letter case all count as set, while an empty cell or other text does not.
bool JakoWartoscLogiczna(const office::CellValue& wartosc) {
    if (const auto* logiczna = std::get_if<bool>(&wartosc))
        return *logiczna;
    if (const auto* liczba = std::get_if<double>(&wartosc))
        return *liczba != 0.0;
    if (const auto* calkowita = std::get_if<std::int32_t>(&wartosc))
        return *calkowita != 0;
    if (const auto* tekst = std::get_if<std::string>(&wartosc))
        return protocols::RowneBezWielkosciAscii(*tekst, "TRUE");
    return false;
}

// The first characters of the kind and form of studies, ASCII letters in capitals.
std::string RodzajIForma(const TProtokol& protokol) {
    std::string tekst;
    const std::string rodzaj = protokol.WartoscNaglowka("RodzajStudiow");
    const std::string forma = protokol.WartoscNaglowka("FormaStudiow");
    // The slash is written even when a field is missing, so "stacjonarne" and "niestacjonarne"
    // give "S/N" and two empty fields give "/". The checks are needed because front() on an empty
    // string is undefined.
    if (!rodzaj.empty())
        tekst += rodzaj.front();
    tekst += '/';
    if (!forma.empty())
        tekst += forma.front();
    for (char& znak : tekst)
        if (znak >= 'a' && znak <= 'z')
            znak = static_cast<char>(znak - 'a' + 'A');
    return tekst;
}

void Wpisz(office::Worksheet& arkusz, const std::string& komorka,
           const office::CellValue& wartosc) {
    arkusz.range(komorka)->setValue(wartosc);
}

}  // namespace

void OtworzMakra(office::Application& excel, const std::string& katalog) {
    // The names are joined without a separator, so katalog must end with one; UtworzZSzablonu
    // relies on the same.
    excel.openWorkbook(katalog + PlikSzablonuMakr);
}

TOtwartyArkusz UtworzZSzablonu(office::Application& excel, const std::string& katalog) {
    TOtwartyArkusz arkusz;
    arkusz.Skoroszyt = excel.addWorkbook(katalog + PlikSzablonuWygladu);
    arkusz.Arkusz = arkusz.Skoroszyt->worksheet("Arkusz1");
    return arkusz;
}

void ZapiszNaglowek(office::Application& excel, TOtwartyArkusz& otwarty, TProtokol& protokol,
                    const std::string& numerB4, const std::string* przedmiotB5) {
    office::Worksheet& arkusz = *otwarty.Arkusz;
    std::string typEgzaminu = protokol.WartoscNaglowka("TypEgzaminu");
    // This is the value for an exam type that matches no entry of the table; a match below
    // overwrites it.
    Wpisz(arkusz, "A3", false);
    for (const protocols::TTypEgzaminu& typ : protocols::TypyEgzaminu) {
        if (protocols::RowneBezWielkosci(typEgzaminu, typ.Nazwa)) {
            // The table's own spelling replaces the one from the file, so the macro receives it
            // whatever the letter case of the header.
            typEgzaminu = std::string(typ.Nazwa);
            Wpisz(arkusz, "A3", typ.KolumnaTerminu);
        }
    }
    Wpisz(arkusz, "D4", std::string());
    Wpisz(arkusz, "A2", true);
    Wpisz(arkusz, "B4", numerB4);
    std::string rok = "/";
    rok += protokol.WartoscNaglowka("Rok");
    Wpisz(arkusz, "C4", rok);
    Wpisz(arkusz, "B6", protokol.WartoscNaglowka("Wykladowca"));
    Wpisz(arkusz, "C1", protokol.WartoscNaglowka("Semestr"));
    Wpisz(arkusz, "C2", protokol.WartoscNaglowka("Id_pracownicy"));
    Wpisz(arkusz, "B7", protokol.WartoscNaglowka("DataEgzaminu"));
    Wpisz(arkusz, "J1", RodzajIForma(protokol));
    // A null przedmiotB5 leaves B5 alone; ZapiszWierszStudenta can fill it when called with
    // zPrzedmiotem.
    if (przedmiotB5 != nullptr)
        Wpisz(arkusz, "B5", *przedmiotB5);
    excel.run(std::string(PlikSzablonuMakr) + "!gen_naglowek", typEgzaminu);
    // A3 is read back only after the macro has run, so a value the macro leaves there decides the
    // layout. The protocol gets the same flag because its KolumnaKontrolna and KolumnaSumy are
    // used next to the columns chosen from it.
    otwarty.KolumnaTerminu = JakoWartoscLogiczna(arkusz.range("A3")->value());
    protokol.UstawKolumnySum(otwarty.KolumnaTerminu);
}

void ZapiszStopke(TListaProtokolow& lista, TOtwartyArkusz& arkusz, const std::string& numer,
                  const std::string& kodPrzedmiotu) {
    std::string stopka = "Protok\xF3\xB3 nr " + numer;
    if (!kodPrzedmiotu.empty())
        stopka += ", przedmiot " + kodPrzedmiotu;
    // The fitted text differs from the full one only when it was shortened, and that comparison
    // triggers the warning. The shortened footer is still set, so the sheet is not held up.
    const std::string zmieszczona = arkusz.Arkusz->fittedLeftFooter(stopka, Wielokropek);
    if (zmieszczona != stopka)
        OstrzezOSkroconejStopce(lista, numer, zmieszczona);
    arkusz.Arkusz->setLeftFooter(zmieszczona);
}

void UkryjKolumnySum(TOtwartyArkusz& arkusz, const TProtokol& protokol) {
    // Row 1 serves only to name the column; the formulas that ZapiszWierszStudenta puts there work
    // while hidden.
    for (const std::string& kolumna : {protokol.KolumnaKontrolna, protokol.KolumnaSumy})
        arkusz.Arkusz->range(kolumna + "1")->setEntireColumnHidden(true);
}

std::string PrzedmiotWiersza(const TProtokol& protokol, int wiersz) {
    // The hard space keeps the code on one line with the first word of the name when B5 wraps.
    return protokol.PobierzPole(wiersz, "kodPrzedmiotu") + TwardaSpacja +
           protokol.PobierzPole(wiersz, "nazwaPrzedmiotu");
}

void ZapiszWierszStudenta(TOtwartyArkusz& otwarty, const TProtokol& protokol, int r,
                          const office::Locale& lokalizacja, bool zPrzedmiotem) {
    office::Worksheet& arkusz = *otwarty.Arkusz;
    // n advances before anything is written, so a student whose write throws midway keeps the row
    // and the next one goes below it.
    const int n = ++otwarty.n;
    // With n = 0 the student goes to row 10 and gets the number 1. This row is separate from r,
    // which is the row in the protocol.
    const std::string R = std::to_string(n + PierwszyWierszStudenta);
    const auto pole = [&](std::string_view kolumna) { return protokol.PobierzPole(r, kolumna); };
    const auto kolumny = [&](const char* od, const char* doKolumny) {
        return arkusz.range(od + R, doKolumny + R);
    };

    // B5 is overwritten by each such call, so the subject of the last student written remains.
    if (zPrzedmiotem)
        Wpisz(arkusz, "B5", PrzedmiotWiersza(protokol, r));
    Wpisz(arkusz, "A" + R, std::int32_t{n + 1});
    Wpisz(arkusz, "B" + R, pole("nazwisko"));
    Wpisz(arkusz, "C" + R, pole("imie"));
    Wpisz(arkusz, "D" + R, pole("numerOsoby"));
    kolumny("D", "H")->setHorizontalAlignment(office::HorizontalAlignment::Center);
    Wpisz(arkusz, "E" + R, pole("numerAlbumu"));
    kolumny("E", "H")->setHorizontalAlignment(office::HorizontalAlignment::Center);
    Wpisz(arkusz, "F" + R, pole("rokStudiow"));
    Wpisz(arkusz, "G" + R, pole("standard"));
    Wpisz(arkusz, "H" + R, pole("nazwaGrupy"));
    if (protocols::RowneBezWielkosciAscii(pole("czyZalega"), "T")) {
        kolumny("A", "E")->setBold(true);
        kolumny("A", "E")->setItalic(true);
    }

    const TOcena ocena = OcenaZTekstu(pole("ocena"));
    // A scale number that cannot be read, such as "abc", counts as scale 1.
    const int numerSkali = LiczbaCalkowita(pole("numerSkaliOcen")).value_or(1);
    const char* kolumnaOceny = otwarty.KolumnaTerminu ? "J" : "I";
    const char* kolumnaTekstu = otwarty.KolumnaTerminu ? "K" : "J";
    if (otwarty.KolumnaTerminu)
        Wpisz(arkusz, "I" + R, pole("termin"));

    const auto komorkaOceny = arkusz.range(kolumnaOceny + R);
    komorkaOceny->setNumberFormat(FormatOceny, lokalizacja);
    komorkaOceny->setValue(WartoscKomorki(ocena.Wartosc));
    komorkaOceny->setColorIndex(KolorKomorkiOceny);

    // The formulas form a chain: in row 12 with the term column, K12 is built from the grade in
    // J12, and the control cell from K12 and the person number in D12.
    arkusz.range(kolumnaTekstu + R)->setFormula(FormulaSkali(kolumnaOceny, R, numerSkali));
    arkusz.range(protokol.KolumnaKontrolna + R)
        ->setFormula(FormulaKontrolna(kolumnaTekstu + R, "D" + R));
    arkusz.range(protokol.KolumnaSumy + R)
        ->setFormula(FormulaSumy(protokol, n + PierwszyWierszStudenta));

    const auto ocenaITekst = kolumny(kolumnaOceny, kolumnaTekstu);
    // Spreadsheet cells are locked by default, which takes effect once a sheet is protected;
    // unlocking these two keeps the grade and its text editable then.
    ocenaITekst->setLocked(false);
    ocenaITekst->setHorizontalAlignment(office::HorizontalAlignment::Center);
}

void ZakonczArkusz(office::Application& excel, TOtwartyArkusz& arkusz, const TProtokol& protokol,
                   const std::string& plik) {
    // The last student row bounds the checksum, so this must follow the last ZapiszWierszStudenta:
    // three students leave n = 2, giving row 12 here and a count of 3 for the border macro.
    arkusz.Arkusz->range("A8")->setFormula(
        formulas::FormulaSumyKontrolnej(protokol, arkusz.n + PierwszyWierszStudenta));
    // The heights are fitted only now because a student row may still have changed B5.
    arkusz.Arkusz->range(KomorkaPrzedmiotu, KomorkaWykladowcy)->autoFitRows();
    excel.run(std::string(PlikSzablonuMakr) + "!gen_obramowanie", std::int32_t{arkusz.n + 1});
    arkusz.Skoroszyt->close(true, plik);
    // The handles are dropped only after a successful save; if close throws, they stay set.
    // Afterwards the object cannot be written to until UtworzZSzablonu supplies a new one.
    arkusz.Skoroszyt.reset();
    arkusz.Arkusz.reset();
}

}  // namespace writers
