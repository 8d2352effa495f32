#include <algorithm>
#include <cstdio>
#include <sstream>

#include "protocols/tabulis2/test_support/tabulis2_fixture.h"
#include "workbooks/office/test_support/printed_pages.h"
#include "workbooks/office/test_support/xlrd_sheet.h"

namespace {

using office::inspect::PdfDocument;

// Wiersze fills this by position, so swapping the two fields would still compile but exchange
// surname and grade text.
struct TStudentWydruku {
    std::string nazwisko;
    std::string tekstOceny;
};

// A grade sheet or annex as the lecturer prints it.
struct TWydruk {
    // A bare file name: the test resolves it with Sciezka and derives the name of the PDF from it.
    std::string plik;
    std::string numer;  // the protocol number as B4 shows it
    std::string kod;    // the course code
    // In sheet order: the student at index n must be printed with the ordinal n + 1.
    std::vector<TStudentWydruku> studenci;
    // Set when the exam type gives the sheet an attempt column, which changes the expected column
    // heads and the value of A3.
    bool kolumnaTerminu = false;
};

// The grade as the input has it and the words the sheet prints for it. Wiersze picks an entry with
// s % 4, so a change in the number of entries needs a change there.
const std::pair<const char*, const char*> Oceny[] = {
    {"db", "dobry"}, {"dst", "dostateczny"}, {"bdb", "bardzo dobry"}, {"+dst", "dostateczny plus"}};

// Surnames of four digits, none a part of another.
std::string Nazwisko(int numer) {
    const std::string cyfry = std::to_string(numer);
    // Pads to four digits: 7 gives Nowak0007, 1103 gives Nowak1103. With unpadded numbers a search
    // for Nowak1 would also hit Nowak11. std::min keeps the unsigned subtraction from wrapping
    // when the number has more than four digits.
    return "Nowak" + std::string(4 - std::min<std::size_t>(4, cyfry.size()), '0') + cyfry;
}

// `liczba` protocol rows (or list rows, without a protocol number) from student `od` on.
std::vector<std::string> Wiersze(const std::string& numer, const std::string& kod, int od,
                                 int liczba, std::vector<TStudentWydruku>& studenci) {
    std::vector<std::string> wiersze;
    for (int s = od; s < od + liczba; ++s) {
        const auto& [ocena, tekst] = Oceny[s % 4];
        const std::string album = std::to_string(100000 + s);
        // Student 6 of protocol 12 becomes
        // 12;MAT-12;Analiza;100006;5100006;Nowak0006;Anna;1;S1;G1;N;1;bdb;1. The padded surnames
        // rise with s, so the expected list is already in surname order.
        wiersze.push_back(numer + ";" + kod + ";Analiza;" + album + ";5" + album + ";" +
                          Nazwisko(s) + ";Anna;1;S1;G1;N;1;" + ocena + ";1");
        studenci.push_back({Nazwisko(s), tekst});
    }
    return wiersze;
}

std::string Trimmed(const std::string& line) {
    // Only spaces are stripped. A line without other characters must be caught before substr,
    // which throws when its start is npos.
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : line.substr(first, line.find_last_not_of(' ') - first + 1);
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// The texts in this order on one line.
bool InOrder(const std::string& line, const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        from = line.find(text, from);
        if (from == std::string::npos)
            return false;
        // The next search starts behind this match, so one place on the line cannot serve twice:
        // "Ocena" followed by "Ocena słownie" needs two separate column heads.
        from += text.size();
    }
    return true;
}

class Tabulis2PrintTest : public Tabulis2Test {
  protected:
    // Prints the workbooks (their `plik` in the work directory) to PDF, in one run of the office.
    template <class Wydruk>
    void Drukuj(const std::vector<Wydruk>& wydruki) const {
        std::vector<std::string> pliki;
        for (const Wydruk& wydruk : wydruki)
            pliki.push_back(Sciezka(wydruk.plik));
        office::inspect::printToPdf(pliki, directory_ / "pdf");
    }
    // The printed pages of a workbook that Drukuj printed.
    PdfDocument Wydruk(const std::string& plik) const {
        return PdfDocument(directory_ / "pdf" /
                           std::filesystem::path(plik).replace_extension(".pdf"));
    }

    // Two runs: a first-attempt protocol file with four protocols and a long
    // list, and a second-attempt one (with the attempt column) with short ones.
    std::vector<TWydruk> Zapisz() {
        std::vector<TWydruk> wydruki;
        std::vector<std::string> wiersze;
        // Runs on across the protocols, so no student repeats: 0 to 3, 4 to 28, 29 to 128 and 129
        // to 428.
        int student = 0;
        for (const auto& [numer, liczba] :
             {std::pair{"11", 4}, {"12", 25}, {"13", 100}, {"14", 300}}) {
            TWydruk wydruk{
                "egz_" + std::string(numer) + ".xls", numer, std::string("MAT-") + numer, {}};
            // Fills wydruk.studenci as a side effect, so it has to run before push_back copies
            // wydruk.
            const auto dodane = Wiersze(numer, wydruk.kod, student, liczba, wydruk.studenci);
            wiersze.insert(wiersze.end(), dodane.begin(), dodane.end());
            student += liczba;
            wydruki.push_back(wydruk);
        }
        TWydruk aneks{"egz_11_aneks.xls", "11/A", "MAT-11", {}};
        // Students 429 to 728, none of whom has a protocol row. The rows name neither protocol nor
        // course, and are expected in the annex of protocol 11.
        const auto lista = Wiersze("", "", student, 300, aneks.studenci);
        wydruki.push_back(aneks);
        Uruchom("egz.txt", testsupport::Naglowek, wiersze, lista);

        std::vector<std::string> naglowek = testsupport::Naglowek;
        naglowek.insert(naglowek.begin(), "TypEgzaminu=DRUGI TERMIN");
        TWydruk drugi{"poprawka_21.xls", "21", "FIZ-2", {}, true};
        TWydruk drugiAneks{"poprawka_21_aneks.xls", "21/A", "FIZ-2", {}, true};
        Uruchom("poprawka.txt", naglowek, Wiersze("21", "FIZ-2", 1000, 4, drugi.studenci),
                Wiersze("", "", 1100, 4, drugiAneks.studenci));
        wydruki.push_back(drugi);
        wydruki.push_back(drugiAneks);
        return wydruki;
    }

  private:
    void Uruchom(const std::string& plik, const std::vector<std::string>& naglowek,
                 const std::vector<std::string>& wiersze, const std::vector<std::string>& lista) {
        const std::string protokol = fileWith(plik, testsupport::Protokol(naglowek, wiersze));
        const std::string plikListy = fileWith("lista_" + plik, testsupport::Protokol({}, lista));
        const auto wynik = Tabulis2({protokol, plikListy});
        // A failed ASSERT returns from this function only, and requires it to be void. Zapisz
        // would carry on, which is why the test asks HasFatalFailure afterwards.
        ASSERT_EQ(wynik.status, 0) << wynik.out;
    }
};

// The student lines of a page: each student on one line with the grade text at its end
// (the hidden columns print nothing after it).
int SprawdzStudentow(const std::vector<std::string>& strona, const TWydruk& wydruk,
                     std::size_t& nastepny) {
    int naStronie = 0;
    // Resumes where the previous page stopped, since nastepny belongs to the caller.
    for (; nastepny < wydruk.studenci.size(); ++nastepny, ++naStronie) {
        const TStudentWydruku& student = wydruk.studenci[nastepny];
        const auto linia = std::find_if(strona.begin(), strona.end(), [&](const std::string& l) {
            return l.find(student.nazwisko) != std::string::npos;
        });
        // This student should open the next page. If he is missing altogether, the index stays on
        // him for the later pages too, and the caller's comparison of nastepny with the list size
        // fails.
        if (linia == strona.end())
            break;
        const std::string tekst = Trimmed(*linia);
        // The spaces delimit the match: ordinal 5 is not satisfied by 50, and a line ending in
        // "dostateczny plus" does not pass for "dostateczny".
        EXPECT_TRUE(tekst.starts_with(std::to_string(nastepny + 1) + " ") &&
                    tekst.ends_with(" " + student.tekstOceny))
            << *linia;
    }
    return naStronie;
}

void SprawdzWydruk(const PdfDocument& pdf, const TWydruk& wydruk) {
    const auto& strony = pdf.pages();
    ASSERT_EQ(static_cast<int>(strony.size()), pdf.pageCount());
    // Must be fatal, because strony.front() below needs at least one page.
    ASSERT_GE(pdf.pageCount(), 1);
    for (const std::string& rozmiar : pdf.pageSizes())
        EXPECT_EQ(rozmiar, "595.304 x 841.89 pts (A4)");

    const std::vector<std::string>& pierwsza = strony.front();
    // Each inner list is one printed line, read from left to right. This block is required on the
    // first page, whereas the column heads and the footer are required on every page.
    const std::vector<std::vector<std::string>> blokNaglowka = {
        {"Semestr:", "zimowy", "PROTOKÓŁ EGZAMINACYJNY", "Studia:", "S/N"},
        {"Id pracownika:", "4711", "Egzamin: "},
        {"Protokół nr", wydruk.numer, "/2025/2026"},
        {"Przedmiot:", wydruk.kod, "Analiza"},
        {"Wykładowca:", "dr Jan Kowalski"},
        {"Data egzaminu:", "2026-01-30"}};
    for (const std::vector<std::string>& teksty : blokNaglowka)
        EXPECT_TRUE(std::any_of(pierwsza.begin(), pierwsza.end(), [&](const std::string& linia) {
            return InOrder(linia, teksty);
        })) << teksty.front();
    // Nothing to the left of the header labels: A2 and A3 print nothing.
    for (const std::string& linia : pierwsza)
        if (linia.find("Id pracownika:") != std::string::npos) {
            EXPECT_TRUE(Trimmed(linia).starts_with("Id pracownika:")) << linia;
        }

    const std::vector<std::string> naglowki =
        wydruk.kolumnaTerminu
            ? std::vector<std::string>{"Lp.",       "Nazwisko", "Imię",         "Nr osoby",
                                       "Nr albumu", "Rok",      "Standard",     "Grupa",
                                       "Termin",    "Ocena",    "Ocena słownie"}
            : std::vector<std::string>{"Lp.", "Nazwisko", "Imię",  "Nr osoby", "Nr albumu",
                                       "Rok", "Standard", "Grupa", "Ocena",    "Ocena słownie"};
    std::size_t nastepny = 0;
    std::vector<int> studenciNaStronie;
    // Completes the page count in the footer: page 2 of 5 must read "Strona 2 z 5".
    const std::string zStron = " z " + std::to_string(strony.size());
    for (std::size_t s = 0; s < strony.size(); ++s) {
        const std::vector<std::string>& strona = strony[s];
        SCOPED_TRACE("page " + std::to_string(s + 1));
        EXPECT_TRUE(std::any_of(strona.begin(), strona.end(), [&](const std::string& linia) {
            return Trimmed(linia).starts_with("Lp.") && InOrder(linia, naglowki);
        }));
        const bool stopka = std::any_of(strona.begin(), strona.end(), [&](const std::string& l) {
            return InOrder(
                l, {"Protokół nr " + wydruk.numer + ", przedmiot " + wydruk.kod,
                    "Strona " + std::to_string(s + 1) + zStron, "Data i podpis egzaminatora: …"});
        });
        EXPECT_TRUE(stopka);
        for (const std::string obce :
             {"Skala", "Page", "Arkusz1", "PRAWDA", "FAŁSZ", "TRUE", "FALSE"})
            EXPECT_FALSE(Contains(strona, obce)) << obce;
        // A line holding nothing but 0 or 1 would be a stray value, such as one of the booleans in
        // A2 and A3.
        for (const std::string& linia : strona)
            for (const std::string wartosc : {"0", "1"})
                EXPECT_NE(Trimmed(linia), wartosc);
        studenciNaStronie.push_back(SprawdzStudentow(strona, wydruk, nastepny));
    }
    EXPECT_EQ(nastepny, wydruk.studenci.size()) << "a student missing or out of order";
    // No more pages than the rows need: every page holds students, and every
    // page between the first and the last is as full as the second.
    for (std::size_t s = 0; s < studenciNaStronie.size(); ++s) {
        EXPECT_GT(studenciNaStronie[s], 0) << "page " << s + 1;
        // The first page is left out because the header block takes room there, and the last
        // because it holds the remainder. With five pages, the third and fourth must match the
        // second, and the fifth may hold fewer.
        if (s > 1 && s + 1 < studenciNaStronie.size()) {
            EXPECT_EQ(studenciNaStronie[s], studenciNaStronie[1]) << "page " << s + 1;
        }
    }
    if (studenciNaStronie.size() > 1) {
        EXPECT_LE(studenciNaStronie.back(), studenciNaStronie[1]);
    }
    std::printf("%s: %zu students, %d pages, students per page:", wydruk.plik.c_str(),
                wydruk.studenci.size(), pdf.pageCount());
    for (const int liczba : studenciNaStronie)
        std::printf(" %d", liczba);
    std::printf("\n");
}

// Each workbook is written and printed once; all their checks share the pages.
TEST_F(Tabulis2PrintTest, GradeSheetsAndAnnexesPrintOnePageWideWithFootersOnEveryPage) {
    Biuro();
    const std::vector<TWydruk> wydruki = Zapisz();
    ASSERT_FALSE(HasFatalFailure());
    Drukuj(wydruki);

    for (const TWydruk& wydruk : wydruki) {
        SCOPED_TRACE(wydruk.plik);
        const office::inspect::XlrdSheet xlrd(Sciezka(wydruk.plik));
        EXPECT_EQ(xlrd.cell("A2").type, "boolean");
        EXPECT_EQ(xlrd.cell("A2").value, "1");
        EXPECT_EQ(xlrd.cell("A3").type, "boolean");
        EXPECT_EQ(xlrd.cell("A3").value, wydruk.kolumnaTerminu ? "1" : "0");
        const PdfDocument pdf = Wydruk(wydruk.plik);
        if (wydruk.studenci.size() <= 25) {
            EXPECT_EQ(pdf.pageCount(), 1);
        } else {
            EXPECT_GT(pdf.pageCount(), 1);
        }
        SprawdzWydruk(pdf, wydruk);
    }
}

// A course code of `length` characters, letters and digits with a hyphen now and then.
std::string Kod(std::size_t length) {
    std::string kod;
    for (std::size_t i = 0; kod.size() < length; ++i)
        kod += i % 11 == 10 ? '-' : static_cast<char>('A' + i % 26);
    return kod;
}

std::string BezOdstepow(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        for (const char c : line)
            if (c != ' ')
                text += c;
    return text;
}

const std::string Podpis = "Data i podpis egzaminatora: ";
const std::string Wielokropek = "…";
const std::string Nazwisko1250 =
    "Brz\xEA"
    "czyszczykiewicz-\xAF\xF3\xB3towska";
const std::string DlugieNazwisko = "Brzęczyszczykiewicz-Żółtowska";
const std::string DlugieImie = "Maria Magdalena";

// A workbook of the run and what its footer must show on the left.
struct TDlugiTekst {
    std::string plik;
    std::string stopka;  // the whole left part, UTF-8
    std::string kod;
    bool skrocona;  // its left part holds only a beginning of it
};

// What a warning of a shortened footer names as shown, or empty when the line is no such
// warning.
std::string PokazanaStopka(const std::string& ostrzezenie, const std::string& protokol) {
    const std::string poczatek = protokol + ": ostrzeżenie: stopka arkusza protokołu ";
    const std::string koniec =
        "\": cała nie zmieściłaby się obok numeru strony i miejsca na podpis; pełny kod "
        "przedmiotu jest w komórce B5";
    const std::size_t cudzyslow = ostrzezenie.find(" skrócona do \"");
    if (!ostrzezenie.starts_with(poczatek) || !ostrzezenie.ends_with(koniec) ||
        cudzyslow == std::string::npos)
        return {};
    const std::size_t od = cudzyslow + std::string(" skrócona do \"").size();
    return ostrzezenie.substr(od, ostrzezenie.size() - koniec.size() - od);
}

// The characters of a UTF-8 text.
std::size_t Znaki(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void SprawdzDlugiWydruk(const PdfDocument& pdf, const TDlugiTekst& wydruk,
                        const std::string& pokazana) {
    ASSERT_EQ(pdf.pageCount(), 1);
    const std::vector<std::string>& strona = pdf.pages().front();
    for (const std::string& linia : strona)
        EXPECT_EQ(linia.find("###"), std::string::npos) << linia;
    EXPECT_TRUE(
        std::any_of(strona.begin(), strona.end(),
                    [&](const std::string& linia) {
                        return InOrder(linia, {pokazana, "Strona 1 z 1", Podpis + Wielokropek});
                    }))
        << "footer: " << pokazana;
    // The course code, wrapped onto lines of its own, between the lines above and below it.
    const auto numer = std::find_if(strona.begin(), strona.end(), [](const std::string& linia) {
        return linia.find("Protokół nr") != std::string::npos;
    });
    const auto wykladowca = std::find_if(numer, strona.end(), [](const std::string& linia) {
        return linia.find("Wykładowca:") != std::string::npos;
    });
    EXPECT_NE(BezOdstepow({numer + 1, wykladowca}).find(wydruk.kod + "Analiza"), std::string::npos);
    // Within the width of the table, as wide as its heading line.
    const auto naglowki = std::find_if(strona.begin(), strona.end(), [](const std::string& l) {
        return Trimmed(l).starts_with("Lp.");
    });
    ASSERT_NE(naglowki, strona.end());
    for (auto linia = numer + 1; linia != wykladowca; ++linia)
        EXPECT_LE(Znaki(*linia), Znaki(*naglowki)) << *linia;
}

// The footer as the .xls file keeps it: the left part shown, the centre and right parts whole,
// all within the 255 characters of an Excel 97 footer.
void SprawdzStopkePliku(const std::string& plik, const std::string& pokazana) {
    std::string podpis = Podpis;
    for (int i = 0; i < 12; ++i)
        podpis += Wielokropek;
    const std::string stopka = office::inspect::firstSheetFooter(plik);
    EXPECT_EQ(stopka, "&L" + pokazana + "&CStrona &P z &N&R" + podpis);
    EXPECT_LE(Znaki(stopka), 255u);
}

// Texts longer than their places print whole: a long surname and first name shrink to their
// columns, course codes of 120 and 300 characters wrap in the width of the table, and the
// footer keeps the page count and the signature line, its left part shortened with "…" and a
// warning when it is too long.
TEST_F(Tabulis2PrintTest, LongNamesAndCodesPrintWholeBesideTheWholeFooter) {
    Biuro();
    const std::string k120 = Kod(120);
    const std::string k300 = Kod(300);
    const auto wiersz = [](const std::string& numer, const std::string& kod, int album,
                           const std::string& nazwisko, const std::string& imie) {
        const std::string a = std::to_string(album);
        return numer + ";" + kod + ";Analiza;" + a + ";5" + a + ";" + nazwisko + ";" + imie +
               ";1;S1;G1;N;1;db;1";
    };
    const std::string protokol =
        fileWith("egz.txt",
                 testsupport::Protokol(testsupport::Naglowek,
                                       {wiersz("21", k120, 100001, Nazwisko1250, DlugieImie),
                                        wiersz("21", k120, 100002, "Nowak", "Jan"),
                                        wiersz("22", k300, 100003, Nazwisko1250, DlugieImie),
                                        wiersz("23", "MAT-1", 100004, Nazwisko1250, DlugieImie)}));
    const std::string lista = fileWith(
        "lista.txt", testsupport::Protokol({}, {wiersz("", "", 200001, "Kowalska", "Ewa")}));
    const auto wynik = Tabulis2({protokol, lista});
    ASSERT_EQ(wynik.status, 0) << wynik.out << wynik.err;
    EXPECT_EQ(wynik.out, "");

    const std::vector<TDlugiTekst> wydruki = {
        {"egz_21.xls", "Protokół nr 21, przedmiot " + k120, k120, true},
        {"egz_22.xls", "Protokół nr 22, przedmiot " + k300, k300, true},
        {"egz_23.xls", "Protokół nr 23, przedmiot MAT-1", "MAT-1", false},
        {"egz_21_aneks.xls", "Protokół nr 21/A, przedmiot " + k120, k120, true}};
    std::stringstream ostrzezenia(wynik.err);
    Drukuj(wydruki);
    for (const TDlugiTekst& wydruk : wydruki) {
        SCOPED_TRACE(wydruk.plik);
        std::string pokazana = wydruk.stopka;
        if (wydruk.skrocona) {
            std::string ostrzezenie;
            std::getline(ostrzezenia, ostrzezenie);
            pokazana = PokazanaStopka(ostrzezenie, protokol);
            ASSERT_TRUE(pokazana.ends_with(Wielokropek)) << ostrzezenie;
            EXPECT_TRUE(wydruk.stopka.starts_with(
                pokazana.substr(0, pokazana.size() - Wielokropek.size())));
        }
        SprawdzStopkePliku(Sciezka(wydruk.plik), pokazana);
        const PdfDocument pdf = Wydruk(wydruk.plik);
        SprawdzDlugiWydruk(pdf, wydruk, pokazana);
        if (wydruk.plik.find("aneks") == std::string::npos) {
            EXPECT_TRUE(Contains(pdf.pages().front(), DlugieNazwisko + " " + DlugieImie));
        }
    }
    std::string reszta;
    EXPECT_FALSE(std::getline(ostrzezenia, reszta)) << reszta;
}

}  // namespace
