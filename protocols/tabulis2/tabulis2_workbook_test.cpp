/*
 * Runs tabulis2 on small protocol files and checks the saved workbooks cell by cell. Each test
 * writes its input, runs the program and passes the workbook's path to SprawdzNaglowek for the
 * header and SprawdzWiersze for the student rows. These read the file twice, through the office
 * engine for shown texts, formulas and formatting, and through xlrd for the types and values
 * stored in the file. Expected check terms are computed here from the grade's words and the person
 * number, while expected formulas come from the program's own formula builders.
 */
#include <unicode/unistr.h>

#include <cctype>

#include "protocols/tabulis2/test_support/tabulis2_fixture.h"
#include "workbooks/formulas/formuly.h"
#include "workbooks/formulas/test_support/wartosc_kontrolna.h"
#include "workbooks/formulas/wyraz_kontrolny.h"
#include "workbooks/office/cp1250.h"
#include "workbooks/office/formula_text.h"
#include "workbooks/office/test_support/read_back_form.h"
#include "workbooks/office/test_support/saved_workbook.h"
#include "workbooks/office/test_support/xlrd_sheet.h"

namespace {

using formulas::FormulaSumyKontrolnej;
using formulas::WartoscKontrolna;
using office::readBackForm;
using office::inspect::SavedWorkbook;
using office::inspect::XlrdSheet;

// Stands between the subject code and the subject name in B5; an ordinary space there would fail
// the comparison.
const std::string Nbsp = "\u00A0";

// Joins a column and a row into a cell address: "K" and 15 give "K15". The column is taken by
// value because the row is appended to it.
std::string Komorka(std::string kolumna, int wiersz) {
    kolumna += std::to_string(wiersz);
    return kolumna;
}

// Windows-1250 bytes of a UTF-8 text: what CODE sees in Excel on a Polish Windows.
std::string Cp1250(const std::string& utf8) {
    // The buffer belongs to tekst and need not end in a zero, so the length, in UTF-16 units, goes
    // along with it and tekst must outlive the call.
    const icu::UnicodeString tekst = icu::UnicodeString::fromUTF8(utf8);
    return office::encodeCp1250(
        std::u16string_view(reinterpret_cast<const char16_t*>(tekst.getBuffer()),
                            static_cast<std::size_t>(tekst.length())));
}

// xlrd returns numbers as Python floats, so a whole number reads back with a decimal part: 500002
// is expected as "500002.0".
std::string Liczba(long wartosc) {
    return std::to_string(wartosc) + ".0";
}

// A protocol whose columns are the grade sheet's, for building the expected formulas.
TProtokol Kolumny(bool kolumnaTerminu) {
    // The name is a mere label and no rows are added. UstawKolumnySum is what matters: the checks
    // take KolumnaKontrolna and KolumnaSumy from this object, so they follow the program's layout
    // with or without the attempt column.
    TProtokol protokol("kolumny");
    protokol.UstawKolumnySum(kolumnaTerminu);
    return protokol;
}

// One expected student row, listed in sheet order. A negative ocena means that the grade cell
// holds no number, as with "plagiat", and the numeric checks on it are skipped. tekstOceny is
// UTF-8, and numerOsoby is both the value of column D and the factor of the check term.
struct TOczekiwanyWiersz {
    std::string nazwisko;
    double ocena;
    std::string tekstOceny;
    long numerOsoby;
};

// The student rows from sheet row 10 on: values, computed texts, check terms,
// running sums, and the control total in A8, through the engine and through xlrd.
void SprawdzWiersze(const std::string& plik, const std::vector<TOczekiwanyWiersz>& wiersze,
                    bool kolumnaTerminu) {
    const SavedWorkbook arkusz(plik);
    const XlrdSheet xlrd(plik);
    const TProtokol kolumny = Kolumny(kolumnaTerminu);
    const std::string ocena = kolumnaTerminu ? "J" : "I";
    const std::string tekst = kolumnaTerminu ? "K" : "J";
    // Carried from row to row, so one wrong check term also fails the running sums of the rows
    // below it and the total in A8.
    long suma = 0;
    for (std::size_t n = 0; n < wiersze.size(); ++n) {
        const TOczekiwanyWiersz& w = wiersze[n];
        const std::string R = std::to_string(n + 10);
        SCOPED_TRACE("row " + R);
        EXPECT_EQ(arkusz.number("A" + R), static_cast<double>(n + 1));
        EXPECT_EQ(arkusz.text("B" + R), w.nazwisko);
        if (w.ocena >= 0) {
            EXPECT_EQ(arkusz.number(ocena + R), w.ocena);
        }
        EXPECT_EQ(arkusz.text(tekst + R), w.tekstOceny);
        // The term is the value of the grade's words times the person number. For "słaby", worth
        // 1439, and person 700001 it is 1439 * 700001 = 1007301439.
        const long kontrolna = WartoscKontrolna(Cp1250(w.tekstOceny)) * w.numerOsoby;
        EXPECT_EQ(arkusz.number(kolumny.KolumnaKontrolna + R), static_cast<double>(kontrolna));
        suma += kontrolna;
        EXPECT_EQ(arkusz.number(kolumny.KolumnaSumy + R), static_cast<double>(suma));
        // The value checks above would also pass for plain constants; comparing formulas makes
        // sure that the cell recalculates when a grade is changed.
        EXPECT_EQ(arkusz.formula(kolumny.KolumnaKontrolna + R),
                  readBackForm(FormulaKontrolna(tekst + R, "D" + R)));
        EXPECT_EQ(arkusz.formula(kolumny.KolumnaSumy + R),
                  readBackForm(FormulaSumy(kolumny, static_cast<int>(n) + 10)));
        // A number stored as text can look the same in the sheet, so the stored type is checked
        // and not just the shown text.
        for (const std::string kolumna : {"A", "D", "E", "F"})
            EXPECT_EQ(xlrd.cell(kolumna + R).type, "number") << kolumna << R;
        EXPECT_EQ(xlrd.cell("D" + R).value, Liczba(w.numerOsoby));
        // xlrd does not calculate; it returns the result saved beside each formula. The values
        // compared below therefore show that the file was saved with up-to-date results, for
        // readers that do not recalculate.
        for (const std::string& kolumna : {tekst, kolumny.KolumnaKontrolna, kolumny.KolumnaSumy})
            EXPECT_TRUE(xlrd.cell(kolumna + R).formula) << kolumna << R;
        EXPECT_EQ(xlrd.cell(tekst + R).value, w.tekstOceny);
        EXPECT_EQ(xlrd.cell(kolumny.KolumnaKontrolna + R).value, Liczba(kontrolna));
        EXPECT_EQ(xlrd.cell(kolumny.KolumnaSumy + R).value, Liczba(suma));
        if (w.ocena >= 0) {
            EXPECT_EQ(xlrd.cell(ocena + R).type, "number");
            EXPECT_FALSE(xlrd.cell(ocena + R).formula);
        }
        // The sections are for positive, negative and zero numbers, with a decimal comma, so 3.5
        // is shown as "3,5". There is no section for text, so an entry such as "plagiat" is shown
        // as it stands.
        EXPECT_EQ(arkusz.numberFormat(ocena + R), "0,0;-0,0;0,0");
        EXPECT_EQ(arkusz.backColor(ocena + R), 0xCCFFCC);
        // Locking takes effect once a sheet is protected; the unlocked grade and its words are the
        // cells that can then still be edited.
        EXPECT_FALSE(arkusz.locked(ocena + R));
        EXPECT_FALSE(arkusz.locked(tekst + R));
        EXPECT_TRUE(arkusz.centred(ocena + R) && arkusz.centred(tekst + R) &&
                    arkusz.centred("E" + R));
    }
    // Rows start at 10, so six students end in row 15. The total's formula and the lower border
    // both depend on this row.
    const int ostatni = static_cast<int>(wiersze.size()) + 9;
    EXPECT_EQ(arkusz.formula("A8"), readBackForm(FormulaSumyKontrolnej(kolumny, ostatni)));
    EXPECT_EQ(arkusz.text("A8"), "S:" + std::to_string(suma));
    EXPECT_TRUE(xlrd.cell("A8").formula);
    EXPECT_EQ(xlrd.cell("A8").value, "S:" + std::to_string(suma));
    // Excel keeps a formula typed into a cell of Text format as plain text, so no cell may carry
    // that format.
    for (const auto& [komorka, zawartosc] : xlrd.cells())
        EXPECT_NE(zawartosc.format, "@") << komorka << " has the Text format";
    // The row in the address has no meaning here; it just names a cell of the column to be asked
    // about.
    EXPECT_TRUE(arkusz.columnHidden(kolumny.KolumnaKontrolna + "1"));
    EXPECT_TRUE(arkusz.columnHidden(kolumny.KolumnaSumy + "1"));
    EXPECT_FALSE(arkusz.columnHidden(tekst + "1"));
    const std::string ostatniaKolumna = kolumnaTerminu ? "K" : "J";
    // The frame runs from the headings in row 9 to the last student, and the row after that must
    // have none, which catches a range that is one row too long.
    EXPECT_TRUE(arkusz.hasBorders("A9") && arkusz.hasBorders(Komorka(ostatniaKolumna, ostatni)));
    EXPECT_FALSE(arkusz.hasBorders(Komorka("A", ostatni + 1)));
}

// The header cells; booleans, numbers and the date stored as Excel stores them.
void SprawdzNaglowek(const std::string& plik, const std::string& numer,
                     const std::string& przedmiot, const std::string& typ, bool kolumnaTerminu) {
    // The fixed expectations below match the header lines of testsupport::Naglowek, so a change
    // there needs one here.
    const SavedWorkbook arkusz(plik);
    const XlrdSheet xlrd(plik);
    EXPECT_EQ(xlrd.cell("A2").type, "boolean");
    EXPECT_EQ(xlrd.cell("A2").value, "1");
    EXPECT_EQ(xlrd.cell("A3").type, "boolean");
    EXPECT_EQ(xlrd.cell("A3").value, kolumnaTerminu ? "1" : "0");
    // The engine gives a boolean cell back as a function call, while xlrd shows it as 1 or 0.
    EXPECT_EQ(arkusz.formula("A2"), "=TRUE()");
    EXPECT_EQ(arkusz.formula("A3"), kolumnaTerminu ? "=TRUE()" : "=FALSE()");
    // A plain number such as 101 is stored as a number, but an annex's "101/A" has to stay text.
    EXPECT_EQ(xlrd.cell("B4").type, numer.find('/') == std::string::npos ? "number" : "text");
    EXPECT_EQ(xlrd.cell("B7").type, "date");
    // Excel's day number for 2026-01-30: 2026-01-01 is 46023, and 29 days later is 46052.
    EXPECT_EQ(xlrd.cell("B7").value, "46052.0");
    EXPECT_EQ(xlrd.cell("C2").type, "number");
    EXPECT_EQ(xlrd.cell("C4").type, "text");
    const std::pair<std::string, std::string> komorki[] = {{"B4", numer},
                                                           {"C4", "/2025/2026"},
                                                           {"B5", przedmiot},
                                                           {"B6", "dr Jan Kowalski"},
                                                           {"C1", "zimowy"},
                                                           {"C2", "4711"},
                                                           {"B7", "2026-01-30"},
                                                           {"J1", "S/N"},
                                                           {"D2", "Egzamin: " + typ}};
    for (const auto& [komorka, tekst] : komorki)
        EXPECT_EQ(arkusz.text(komorka), tekst) << komorka;
    EXPECT_TRUE(arkusz.isEmpty("D4"));
}

// Two protocols are mixed in one file and their students are out of order, so the test also covers
// the grouping by protocol number and the sorting by surname.
TEST_F(Tabulis2Test, GradeSheetsAndAnnexCarryTheRowsFormulasAndMacros) {
    Biuro();
    // The literal with Zaj is split after the escape because a hex escape takes in every hex digit
    // that follows, and the c would become part of it. The k after the same escape in the Fizyka
    // row is no hex digit, so that one needs no split.
    const std::string protokol = fileWith(
        "egz.txt",
        testsupport::Protokol(testsupport::Naglowek,
                              {"101;MAT-1;Analiza;100001;500001;Nowak;Anna;1;S1;G1;N;1;db;1",
                               "101;MAT-1;Analiza;100002;500002;Adamska;Ewa;1;S1;G1;t;1;+dst;",
                               "102;FIZ-2;Fizyka;100007;500007;B\xB9k;Adam;1;S1;G1;N;1;dst;2",
                               "101;MAT-1;Analiza;100003;500003;Kowalski;Jan;1;S1;G2;N;1;bdb;2",
                               "101;MAT-1;Analiza;100004;500004;Lis;Olga;1;S1;G2;N;1;mierny;3",
                               "101;MAT-1;Analiza;100005;500005;Zaj\xB9"
                               "c;Piotr;1;S1;G2;N;1;PLAGIAT;1",
                               "101;MAT-1;Analiza;100006;500006;Wrona;Ola;1;S1;G2;N;1;;abc"}));
    // The first row gives a grade to Wrona, who has none in egz.txt, and so ends up in the grade
    // sheet as 3. The second is a student the protocol does not have, who goes to the annex.
    const std::string lista = fileWith(
        "l.txt",
        testsupport::Protokol({}, {";;;100006;500006;Wrona;Ola;1;S1;G2;N;1;dst;1",
                                   ";MAT-1;Analiza;100009;500009;Nowy;Tomasz;2;S2;G3;N;1;ndst;1"}));
    const auto wynik = Tabulis2({protokol, lista});
    // ASSERT rather than EXPECT, since the checks below open workbooks that a failed run may not
    // have written.
    ASSERT_EQ(wynik.status, 0) << wynik.out;
    EXPECT_EQ(wynik.out, "");

    {
        const SavedWorkbook arkusz(Sciezka("egz_101.xls"));
        SprawdzNaglowek(Sciezka("egz_101.xls"), "101", "MAT-1" + Nbsp + "Analiza",
                        "PIERWSZY TERMIN", false);
        SprawdzWiersze(Sciezka("egz_101.xls"),
                       {{"Adamska", 3.5, "dostateczny plus", 500002},
                        {"Kowalski", 5, "A++", 500003},
                        {"Lis", 2.5, "nie ma", 500004},
                        {"Nowak", 4, "dobry", 500001},
                        {"Wrona", 3, "dostateczny", 500006},
                        {"Zając", -1, "plagiat", 500005}},
                       false);
        // Adamska's last field is empty and gives scale 1; Lis has 3 there, which gives scale 3
        // and the words "nie ma" for 2.5.
        EXPECT_EQ(arkusz.formula("J10"), readBackForm(FormulaSkali("I", "10", 1)));
        EXPECT_EQ(arkusz.formula("J12"), readBackForm(FormulaSkali("I", "12", 3)));
        EXPECT_EQ(arkusz.text("I10"), "3,5");
        EXPECT_EQ(arkusz.text("I15"), "plagiat");
        EXPECT_EQ(arkusz.text("C10"), "Ewa");
        // The two numbers change places on the way: the fifth field of the row goes to column D
        // and the fourth to column E.
        EXPECT_EQ(arkusz.text("D10"), "500002");
        EXPECT_EQ(arkusz.text("E10"), "100002");
        EXPECT_EQ(arkusz.text("H10"), "G1");
        // Adamska's eleventh field is t where the other students have N. This sets the number and
        // column E in bold italics, but not column F, nor the next student's row.
        EXPECT_TRUE(arkusz.bold("A10") && arkusz.italic("A10") && arkusz.bold("E10") &&
                    arkusz.italic("E10"));
        EXPECT_FALSE(arkusz.bold("F10") || arkusz.italic("F10") || arkusz.bold("A11"));
        EXPECT_TRUE(arkusz.locked("K10"));
    }
    {
        SprawdzNaglowek(Sciezka("egz_102.xls"), "102", "FIZ-2" + Nbsp + "Fizyka", "PIERWSZY TERMIN",
                        false);
        // Scale 2 has letters for words, so the grade 3 of this protocol reads "B" where scale 1
        // has "dostateczny".
        SprawdzWiersze(Sciezka("egz_102.xls"), {{"Bąk", 3, "B", 500007}}, false);
    }
    {
        SprawdzNaglowek(Sciezka("egz_101_aneks.xls"), "101/A", "MAT-1" + Nbsp + "Analiza",
                        "PIERWSZY TERMIN", false);
        SprawdzWiersze(Sciezka("egz_101_aneks.xls"), {{"Nowy", 2, "niedostateczny", 500009}},
                       false);
    }
}

// The exam type is given in small letters and expected in capitals in D2. Both grade notations are
// covered: db becomes 4 and C+ becomes 2.5.
TEST_F(Tabulis2Test, AnExamTypeWithAttemptsGivesTheAttemptColumn) {
    Biuro();
    std::vector<std::string> naglowek = testsupport::Naglowek;
    naglowek.insert(naglowek.begin(), "TypEgzaminu=drugi termin");
    const std::string protokol = fileWith(
        "egz.txt",
        testsupport::Protokol(naglowek, {"55;M;Mat;1;600001;Nowak;Anna;1;S1;G1;N;2;db;2",
                                         "55;M;Mat;2;600002;Adamek;Jan;1;S1;G1;N;3;C+;1"}));
    const auto wynik = Tabulis2({protokol});
    ASSERT_EQ(wynik.status, 0) << wynik.out;
    SprawdzNaglowek(Sciezka("egz_55.xls"), "55", "M" + Nbsp + "Mat", "DRUGI TERMIN", true);
    SprawdzWiersze(Sciezka("egz_55.xls"),
                   {{"Adamek", 2.5, "mierny", 600002}, {"Nowak", 4, "A", 600001}}, true);
    const SavedWorkbook arkusz(Sciezka("egz_55.xls"));
    EXPECT_EQ(XlrdSheet(Sciezka("egz_55.xls")).cell("I10").type, "number");
    // The attempt numbers move with their students when the rows are sorted: Adamek, third
    // attempt, comes before Nowak, second attempt, although the file lists Nowak first.
    EXPECT_EQ(arkusz.text("I10"), "3");
    EXPECT_EQ(arkusz.text("I11"), "2");
    EXPECT_EQ(arkusz.formula("K11"), readBackForm(FormulaSkali("J", "11", 2)));
    EXPECT_EQ(arkusz.text("I9"), "Termin");
    EXPECT_EQ(arkusz.text("K9"), "Ocena słownie");
    EXPECT_FALSE(arkusz.columnHidden("L1"));
}

// Both protocols have number 9 and so want the same file name. The Fizyka one is kept although it
// comes second in the input, so the first written is not the first read; the other is reported and
// the status is 1.
TEST_F(Tabulis2Test, TwoProtocolsWithOneWorkbookFileKeepTheFirst) {
    Biuro();
    const std::string protokol = fileWith(
        "egz.txt",
        testsupport::Protokol(testsupport::Naglowek, {"9;MAT;Matematyka;1;1;Aa;A;1;S;G;N;;db;1",
                                                      "9;FIZ;Fizyka;2;2;Bb;B;1;S;G;N;;dst;1"}));
    const auto wynik = Tabulis2({protokol});
    EXPECT_EQ(wynik.status, 1);
    EXPECT_EQ(wynik.out, "Nie zapisano arkusza protokołu 9(MAT): plik \"" + Sciezka("egz_9.xls") +
                             "\" zapisano już dla innego protokołu\n");
    const SavedWorkbook arkusz(Sciezka("egz_9.xls"));
    EXPECT_EQ(arkusz.text("B5"), "FIZ" + Nbsp + "Fizyka");
    EXPECT_EQ(arkusz.text("B10"), "Bb");
}

TEST_F(Tabulis2Test, TheDemoScriptWritesTheSampleWorkbooks) {
    Biuro();
    // The script gets the directory of the built tools and a directory for its output, here inside
    // the test's own.
    const auto wynik = testsupport::runProgram(
        "/bin/bash", {SOURCE_ROOT_DIR "/scripts/demo_tabulis2.sh", TOOL_DIR, Sciezka("demo")});
    EXPECT_EQ(wynik.status, 0) << wynik.out;
    const SavedWorkbook arkusz(Sciezka("demo/egzamin_2026101.xls"));
    EXPECT_EQ(arkusz.text("B6"), "dr hab. Józef Żółtowski");
    EXPECT_EQ(arkusz.text("B13"), "Ząbek");
    EXPECT_EQ(arkusz.text("J13"), "dostateczny");
    const SavedWorkbook aneks(Sciezka("demo/egzamin_2026101_aneks.xls"));
    EXPECT_EQ(aneks.text("B10"), "Dąbrowski");
}

// Grade texts with a Polish letter among the characters the check term reads,
// written by an engine tabulis2 starts itself under the user's locale.
class Tabulis2UnderALocale : public Tabulis2Test,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(Tabulis2UnderALocale, ChecksTermsAndTotalsAreThoseOfWindows1250Codes) {
    const std::string protokol = fileWith(
        "egz.txt",
        testsupport::Protokol(testsupport::Naglowek, {"41;M;Mat;1;700001;Aa;A;1;S;G;N;1;D;1",
                                                      "41;M;Mat;2;700002;Bb;B;1;S;G;N;1;D+;1"}));
    // The empty TABULIS_OFFICE_PIPE makes the program start its own engine, which then runs under
    // the locale being tested.
    const auto wynik =
        Tabulis2({protokol}, TOOL_DIR, {{"LC_ALL", GetParam()}, {"TABULIS_OFFICE_PIPE", ""}});
    ASSERT_EQ(wynik.status, 0) << wynik.out;
    // Called after the run, unlike in the other tests, because here the test's engine is needed
    // just to read the workbook back.
    Biuro();
    SprawdzWiersze(Sciezka("egz_41.xls"),
                   {{"Aa", 1, "słaby", 700001}, {"Bb", 1.5, "słaby plus", 700002}}, false);
    // SprawdzWiersze computes its expectations with this same function, so a fixed number is
    // needed to notice a change in the function itself. The letter ł is one byte in Windows-1250
    // but two in UTF-8, so a wrong encoding would alter the codes it reads.
    EXPECT_EQ(WartoscKontrolna(Cp1250("słaby")), 1439);
}

INSTANTIATE_TEST_SUITE_P(Locales, Tabulis2UnderALocale,
                         ::testing::Values("C.UTF-8", "C", "pl_PL.UTF-8"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest allows just letters, digits and underscores in such
                             // names: "pl_PL.UTF-8" becomes "pl_PL_UTF_8". The cast is needed
                             // because isalnum is undefined for negative char values.
                             std::string nazwa;
                             for (const char znak : info.param)
                                 nazwa +=
                                     std::isalnum(static_cast<unsigned char>(znak)) ? znak : '_';
                             return nazwa;
                         });

}  // namespace
