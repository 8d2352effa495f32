
/*
 * Tests UtworzArkusz against a fake office that keeps the saved sheets, the calls made and the
 * order of saving. A test adds a protocol file as rows of text with Dodaj, sets a failure or a
 * limit on excel_ where it needs one, calls Utworz, and then compares cells, files and messages.
 * The students start at row 10 of a sheet, below the heading cells. The parameterized suites run
 * one body over named cases: numbers unfit for a file name, grades with scales, and workbooks that
 * fail to be saved.
 */
#include "workbooks/writers/arkusz_ocen.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "protocols/test_support/zmienna_srodowiska.h"
#include "testsupport/case_name.h"
#include "workbooks/formulas/formuly.h"
#include "workbooks/writers/test_support/writer_test_fixture.h"

namespace writers {

namespace {

using formulas::FormulaSumyKontrolnej;
using office::CellValue;

// lista_, excel_ and pominiete_ come from WriterTest. GoogleTest builds a new fixture for each
// test, so counts and saved files do not carry over.
class UtworzArkuszTest : public WriterTest {
  protected:
    bool Utworz() { return UtworzArkusz(lista_, excel_, pominiete_); }
};

// The footer holds 40 characters here: the protocol number stays, the course code is cut
// with "…" and a warning names what is shown.
TEST_F(UtworzArkuszTest, AFooterTooLongForItsPartIsShortenedWithAWarning) {
    // "Protokół nr 7, przedmiot " takes 25 characters, 14 letters of the code follow and the
    // ellipsis makes 40. The footer of protocol 8 has 25 + 4 = 29 and stays whole.
    excel_.footerRoom = 40;
    Dodaj("egz.txt", {"7;ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;Kurs;1;51;Nowak;Anna;1;S1;G1;N;;db;1",
                      "8;MAT1;Kurs;2;52;Lis;Ewa;1;S1;G1;N;;db;1"});
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(excel_.saved.at("/dane/egz_7.xls").leftFooter,
              "Protok\xF3\xB3 nr 7, przedmiot ABCDEFGHIJKLMN\x85");
    EXPECT_EQ(excel_.saved.at("/dane/egz_8.xls").leftFooter, "Protok\xF3\xB3 nr 8, przedmiot MAT1");
    EXPECT_EQ(Ostrzezenia(),
              "/dane/egz.txt: ostrzeżenie: stopka arkusza protokołu 7 skrócona do \"Protokół nr "
              "7, przedmiot ABCDEFGHIJKLMN…\": cała nie zmieściłaby się obok numeru strony i "
              "miejsca na podpis; pełny kod przedmiotu jest w komórce B5\n");
    EXPECT_EQ(Wyjscie(), "");
}

// The course and the lecturer wrap in the width of the table; their rows take the height.
TEST_F(UtworzArkuszTest, TheRowsOfTheCourseAndTheLecturerFitTheirTexts) {
    Dodaj("egz.txt", {"7;K;Kurs;1;51;Nowak;Anna;1;S1;G1;N;;db;1"});
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(excel_.saved.at("/dane/egz_7.xls").fittedRows, (std::set<std::string>{"5", "6"}));
}

TEST_F(UtworzArkuszTest, WritesHeaderRowsAndFormulasOfOneProtocol) {
    // The rows are given in reverse order of surname, so the sheet shows the sort. The fields run:
    // protocol number, course code and name, two numbers that land in columns E and D, surname,
    // first name, the texts of F, G and H, a letter, the attempt, the grade and the scale.
    Dodaj("egz.txt", {"1234;MAT1;Matematyka;100002;5002;Zieli\xF1ski;Piotr;2;S1;G2;n;;+db;",
                      "1234;MAT1;Matematyka;100001;5001;Nowak;Anna;1;S1;G1;t;;dst;2"});
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(pominiete_, 0);
    EXPECT_EQ(Wyjscie(), "");
    EXPECT_EQ(excel_.calls, (std::vector<std::string>{
                                "open formXLS.xls", "add protXLS_.xlt",
                                "run formXLS.xls!gen_naglowek(PIERWSZY TERMIN)",
                                "run formXLS.xls!gen_obramowanie(2)", "close /dane/egz_1234.xls"}));
    const testsupport::FakeSheet& arkusz = excel_.saved.at("/dane/egz_1234.xls");
    // A2 is true and A3 false for a first-term exam; the second-term test below expects A3 to be
    // true.
    const std::pair<std::string, CellValue> naglowek[] = {
        {"A2", true},
        {"A3", false},
        {"D4", std::string()},
        {"B4", std::string("1234")},
        {"C4", std::string("/2025/2026")},
        {"B6", std::string("dr Jan Kowalski")},
        {"C1", std::string("zimowy")},
        {"C2", std::string("4711")},
        {"B7", std::string("2026-01-30")},
        {"J1", std::string("S/N")},
        {"B5", std::string("MAT1\xA0Matematyka")}};
    for (const auto& [komorka, wartosc] : naglowek)
        EXPECT_EQ(arkusz.at(komorka).value, wartosc) << komorka;
    EXPECT_EQ(arkusz.hiddenColumns, (std::set<std::string>{"L", "M"}));
    EXPECT_EQ(arkusz.leftFooter, "Protok\xF3\xB3 nr 1234, przedmiot MAT1");

    // Sorted: Nowak before Zieliński.
    const std::pair<std::string, CellValue> wiersze[] = {{"A10", std::int32_t{1}},
                                                         {"B10", std::string("Nowak")},
                                                         {"C10", std::string("Anna")},
                                                         {"D10", std::string("5001")},
                                                         {"E10", std::string("100001")},
                                                         {"F10", std::string("1")},
                                                         {"G10", std::string("S1")},
                                                         {"H10", std::string("G1")},
                                                         {"I10", std::int32_t{3}},
                                                         {"A11", std::int32_t{2}},
                                                         {"B11", std::string("Zieli\xF1ski")},
                                                         {"I11", office::Fixed{45000}}};
    for (const auto& [komorka, wartosc] : wiersze)
        EXPECT_EQ(arkusz.at(komorka).value, wartosc) << komorka;

    // The expected texts are built with the formula functions, so these lines check which cells
    // and scale numbers go in, not the wording. Nowak's scale field is 2; Zieliński's is empty,
    // which gives 1.
    EXPECT_EQ(arkusz.at("J10").formula, FormulaSkali("I", "10", 2));
    EXPECT_EQ(arkusz.at("J11").formula, FormulaSkali("I", "11", 1));
    EXPECT_EQ(arkusz.at("L10").formula, FormulaKontrolna("J10", "D10"));
    EXPECT_EQ(arkusz.at("M11").formula, FormulaSumy(*lista_.Protokol(0), 11));
    EXPECT_EQ(arkusz.at("A8").formula, FormulaSumyKontrolnej(*lista_.Protokol(0), 11));

    const testsupport::FakeCell& ocena = arkusz.at("I10");
    EXPECT_EQ(ocena.numberFormat, "0,0;-0,0;0,0");
    EXPECT_EQ(ocena.colorIndex, 35);
    EXPECT_FALSE(ocena.locked || arkusz.at("J10").locked);
    EXPECT_TRUE(ocena.centred && arkusz.at("J10").centred);
    for (const char* komorka : {"D10", "E10", "H10"})
        EXPECT_TRUE(arkusz.at(komorka).centred) << komorka;
    EXPECT_FALSE(arkusz.at("C10").centred);
    // Nowak's row has t in its eleventh field and is emphasised in A and E; Zieliński's has n and
    // is not. F10 shows that the emphasis does not cover the whole row.
    for (const char* komorka : {"A10", "E10"})
        EXPECT_TRUE(arkusz.at(komorka).bold && arkusz.at(komorka).italic);
    EXPECT_FALSE(arkusz.at("F10").bold || arkusz.at("F10").italic);
    EXPECT_FALSE(arkusz.at("A11").bold || arkusz.at("A11").italic);
}

TEST_F(UtworzArkuszTest, AttemptColumnShiftsTheGradeColumns) {
    // The twelfth field is filled here, so the attempt takes column I; the grade moves to J, the
    // grade text to K and the hidden columns from L and M to M and N.
    Dodaj("egz.txt",
          {"77;FIZ;Fizyka;100001;5001;Nowak;Anna;1;S1;G1;N;2;plagiat;0",
           "77;FIZ;Fizyka;100003;5003;Wi\xB6niewska;Ewa;1;S1;G1;N;1;nieznany;x"},
          withFirstLine(testsupport::Naglowek, "TypEgzaminu=drugi termin"));
    // The macro would turn the headings; A3 is read back from the sheet.
    ASSERT_TRUE(Utworz());
    // Index 2 is the macro call, after the opening of the macro workbook and the adding of the
    // template. The exam type given in small letters arrives in capitals.
    EXPECT_EQ(excel_.calls.at(2), "run formXLS.xls!gen_naglowek(DRUGI TERMIN)");
    const testsupport::FakeSheet& arkusz = excel_.saved.at("/dane/egz_77.xls");
    EXPECT_EQ(arkusz.at("A3").value, CellValue(true));
    EXPECT_EQ(arkusz.at("I10").value, CellValue(std::string("2")));
    EXPECT_EQ(arkusz.at("J10").value, CellValue(std::string("plagiat")));
    EXPECT_EQ(arkusz.at("J11").value, CellValue());
    EXPECT_EQ(arkusz.at("J10").colorIndex, 35);
    EXPECT_EQ(arkusz.at("K10").formula, FormulaSkali("J", "10", 1));
    EXPECT_EQ(arkusz.at("M10").formula, FormulaKontrolna("K10", "D10"));
    EXPECT_EQ(arkusz.at("N11").formula, FormulaSumy(*lista_.Protokol(0), 11));
    EXPECT_EQ(arkusz.at("A8").formula, "=\"S:\" & N11");
    EXPECT_FALSE(arkusz.at("K11").locked);
    EXPECT_EQ(arkusz.hiddenColumns, (std::set<std::string>{"M", "N"}));
}

TEST_F(UtworzArkuszTest, ExamTypeOutsideTheTableGoesToTheMacroUnchanged) {
    Dodaj("egz.txt", {"5;M;Mat;1;1;Nowak;Anna;1;S;G;N;;db;1"},
          withFirstLine(testsupport::Naglowek, "TypEgzaminu=Komisyjny"));
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(excel_.calls.at(2), "run formXLS.xls!gen_naglowek(Komisyjny)");
    EXPECT_EQ(excel_.saved.at("/dane/egz_5.xls").at("A3").value, CellValue(false));
}

TEST_F(UtworzArkuszTest, InterleavedProtocolsGiveOneWorkbookEach) {
    // Sorting brings the rows into the order Aa, Bb, Cc, Dd, so the key changes once between them
    // and two workbooks arise. Without the sort it would change at each row.
    Dodaj("egz.txt", {"2;M;Mat;3;3;Cc;C;1;S;G;N;;db;1", "1;M;Mat;1;1;Aa;A;1;S;G;N;;db;1",
                      "2;M;Mat;4;4;Dd;D;1;S;G;N;;db;1", "1;M;Mat;2;2;Bb;B;1;S;G;N;;db;1"});
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(excel_.savedInOrder,
              (std::vector<std::string>{"/dane/egz_1.xls", "/dane/egz_2.xls"}));
    const testsupport::FakeSheet& drugi = excel_.saved.at("/dane/egz_2.xls");
    EXPECT_EQ(drugi.at("B10").value, CellValue(std::string("Cc")));
    // Numbering starts again in each workbook: Dd is the fourth row of the list but number 2 in
    // its sheet, and A12 must be missing.
    EXPECT_EQ(drugi.at("A11").value, CellValue(std::int32_t{2}));
    EXPECT_FALSE(drugi.has("A12"));
    EXPECT_EQ(drugi.at("B4").value, CellValue(std::string("2")));
    EXPECT_EQ(drugi.leftFooter, "Protok\xF3\xB3 nr 2, przedmiot M");
    EXPECT_EQ(excel_.saved.at("/dane/egz_1.xls").leftFooter, "Protok\xF3\xB3 nr 1, przedmiot M");
    EXPECT_EQ(excel_.saved.at("/dane/egz_1.xls").at("B11").value, CellValue(std::string("Bb")));
}

TEST_F(UtworzArkuszTest, ARowThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    Dodaj("egz.txt", {"1;M;Mat;1;1;Aa;A;1;S;G;N;;db;1", "1;M;Mat;2;2;Bb;B;1;S;G;N;;db;1",
                      "1;M;Mat;3;3;Cc;C;1;S;G;N;;db;1"});
    // The fake fails when it is to write this text. The place of the failed row is not reused: Cc
    // stands in B12, not B11.
    excel_.failingText = "Bb";
    ASSERT_TRUE(Utworz());
    EXPECT_EQ(pominiete_, 1);
    EXPECT_EQ(Wyjscie(), "Nie zapisano wiersza: /dane/egz.txt(lp: 2): cannot write Bb\n");
    const testsupport::FakeSheet& arkusz = excel_.saved.at("/dane/egz_1.xls");
    EXPECT_EQ(arkusz.at("B10").value, CellValue(std::string("Aa")));
    EXPECT_EQ(arkusz.at("B12").value, CellValue(std::string("Cc")));
}

TEST_F(UtworzArkuszTest, TwoProtocolsWithOneFileNameKeepTheFirstWorkbook) {
    Dodaj("egz.txt",
          {"9;FIZ;Fizyka;1;1;Aa;A;1;S;G;N;;db;1", "9;MAT;Matematyka;2;2;Bb;B;1;S;G;N;;db;1"});
    ASSERT_TRUE(Utworz());
    // FIZ is sorted before MAT and saved first. MAT is rejected when the rows end, which adds one
    // for the protocol and makes the discard the last call.
    EXPECT_EQ(pominiete_, 1);
    EXPECT_EQ(excel_.savedInOrder, std::vector<std::string>{"/dane/egz_9.xls"});
    // The literal is split because F is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(excel_.saved.at("/dane/egz_9.xls").at("B5").value, CellValue(std::string("FIZ\xA0"
                                                                                       "Fizyka")));
    EXPECT_EQ(excel_.calls.back(), "discard /dane/egz_9.xls");
    EXPECT_EQ(Wyjscie(),
              "Nie zapisano arkusza protokołu 9(MAT): plik \"/dane/egz_9.xls\" zapisano już dla "
              "innego protokołu\n");
}

// A protocol whose number cannot name a file is left out; its workbook is
// never saved under the file of the protocol that follows it.
struct NumerNieDoNazwy {
    const char* name;
    std::vector<std::string> wiersze;
    std::map<std::string, std::vector<std::string>> zapisane;  // file -> surnames from row 10 on
    std::string odrzucony;                                     // number(course) reported
};

// GoogleTest finds this through argument-dependent lookup and prints the short case name in place
// of the raw bytes of the struct.
void PrintTo(const NumerNieDoNazwy& c, std::ostream* os) {
    *os << c.name;
}

class NumerNieDoNazwyTest : public UtworzArkuszTest,
                            public ::testing::WithParamInterface<NumerNieDoNazwy> {};

TEST_P(NumerNieDoNazwyTest, LeavesOutOnlyItsOwnProtocol) {
    const NumerNieDoNazwy& przypadek = GetParam();
    Dodaj("egz.txt", przypadek.wiersze);
    ASSERT_TRUE(Utworz());
    // One for the protocol, not for its rows: in two of the cases the rejected protocol has two
    // rows.
    EXPECT_EQ(pominiete_, 1);
    const std::string numer = przypadek.odrzucony.substr(0, przypadek.odrzucony.find('('));
    EXPECT_EQ(Wyjscie(), "Nie zapisano arkusza protokołu " + przypadek.odrzucony +
                             ": Numer protokołu \"" + numer +
                             "\" nie może być częścią nazwy pliku\n");
    EXPECT_EQ(excel_.saved.size(), przypadek.zapisane.size());
    // Gives the surname cell of student n: 0 is B10, 1 is B11.
    const auto nazwisko = [](std::size_t n) {
        return std::string(1, 'B') + std::to_string(n + 10);
    };
    for (const auto& [plik, nazwiska] : przypadek.zapisane) {
        const testsupport::FakeSheet& arkusz = excel_.saved.at(plik);
        for (std::size_t n = 0; n < nazwiska.size(); ++n)
            EXPECT_EQ(arkusz.at(nazwisko(n)).value, CellValue(nazwiska[n])) << plik;
        // The cell after the last expected surname must be missing: with Cc and Dd that is B12, so
        // no row of the rejected protocol has slipped in.
        EXPECT_FALSE(arkusz.has(nazwisko(nazwiska.size()))) << plik;
    }
}

// The bad number comes first or last in sorted order, so the rejection happens both at a change of
// protocol and after the last row. A rejection does not throw, so the row that triggered it is
// still written: Cc is in B10 of egz_3.xls.
INSTANTIATE_TEST_SUITE_P(Cases, NumerNieDoNazwyTest,
                         ::testing::Values(NumerNieDoNazwy{"TheFirstOfOneCourse",
                                                           {"1/2;M;Mat;1;1;Aa;A;1;S;G;N;;db;1",
                                                            "1/2;M;Mat;2;2;Bb;B;1;S;G;N;;db;1",
                                                            "3;M;Mat;3;3;Cc;C;1;S;G;N;;db;1"},
                                                           {{"/dane/egz_3.xls", {"Cc"}}},
                                                           "1/2(M)"},
                                           NumerNieDoNazwy{"TheFirstBeforeAnotherCourse",
                                                           {"1/2;M;Mat;1;1;Aa;A;1;S;G;N;;db;1",
                                                            "3;F;Fiz;3;3;Cc;C;1;S;G;N;;db;1",
                                                            "3;F;Fiz;4;4;Dd;D;1;S;G;N;;db;1"},
                                                           {{"/dane/egz_3.xls", {"Cc", "Dd"}}},
                                                           "1/2(M)"},
                                           NumerNieDoNazwy{"TheLast",
                                                           {"1;M;Mat;1;1;Aa;A;1;S;G;N;;db;1",
                                                            "9/1;F;Fiz;3;3;Cc;C;1;S;G;N;;db;1",
                                                            "9/1;F;Fiz;4;4;Dd;D;1;S;G;N;;db;1"},
                                                           {{"/dane/egz_1.xls", {"Aa"}}},
                                                           "9/1(F)"}),
                         testsupport::CaseName());

// The grade cell takes the value of the grade text through the grade table;
// the grade-text formula takes the scale number, 1 when it is no whole number.
struct OcenaISkala {
    const char* name;
    std::string ocena;
    std::string skala;
    // Expected with its type: db gives the integer 4, +db gives Fixed 45000, plagiat a text, and
    // an unknown grade an empty value.
    CellValue wartosc;
    int numerSkali;
};

void PrintTo(const OcenaISkala& c, std::ostream* os) {
    *os << c.name;
}

class GradeAndScaleTest : public UtworzArkuszTest,
                          public ::testing::WithParamInterface<OcenaISkala> {};

TEST_P(GradeAndScaleTest, GradeCellAndScaleOfTheRow) {
    Dodaj("egz.txt",
          {"1;M;Mat;1;1;Aa;A;1;S;G;N;;\"" + GetParam().ocena + "\";\"" + GetParam().skala + "\""});
    ASSERT_TRUE(Utworz());
    const testsupport::FakeSheet& arkusz = excel_.saved.at("/dane/egz_1.xls");
    EXPECT_EQ(arkusz.at("I10").value, GetParam().wartosc);
    EXPECT_EQ(arkusz.at("J10").formula, FormulaSkali("I", "10", GetParam().numerSkali));
}

// A leading blank, $2 and 0x3 count as whole numbers and give scales 3, 2 and 3; a trailing blank,
// 2.5, -2, x and an empty field fall back to 1. Grades are matched without regard to case or
// surrounding blanks, as " Db " and +DB show. The literal beginning with Celuj is split to keep
// the c out of the hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradeAndScaleTest,
    ::testing::Values(
        OcenaISkala{"AnUnknownGradeAndNoScale", "xyz", "", CellValue(), 1},
        OcenaISkala{"ADigitAndALetterScale", "5", "x", CellValue(), 1},
        OcenaISkala{"DbWithBlanksOnScaleTwo", " Db ", "2", std::int32_t{4}, 2},
        OcenaISkala{"PlusDbOnAScaleWithALeadingBlank", "+DB", " 3", office::Fixed{45000}, 3},
        OcenaISkala{"PlagiatOnADollarScale", "PLAGIAT", "$2", std::string("plagiat"), 2},
        OcenaISkala{"NoGradeOnAHexadecimalScale", "", "0x3", CellValue(), 3},
        OcenaISkala{"RezygnOnAScaleWithATrailingBlank", "rezygn", "3 ", std::int32_t{-2}, 1},
        OcenaISkala{"CelujacyOnAFractionalScale",
                    "Celuj\xB9"
                    "cy",
                    "2.5", office::Fixed{55000}, 1},
        OcenaISkala{"LetterAOnANegativeScale", "A", "-2", office::Fixed{40000}, 1}),
    testsupport::CaseName());

TEST_F(UtworzArkuszTest, TheGradeFormatIsGivenInTheUsersLocale) {
    // Set before Utworz, because TZapisArkuszy reads the locale when it is built. LC_ALL is looked
    // at before LC_NUMERIC and LANG, so the others cannot change the result.
    const protocols::ZmiennaSrodowiska lokalizacja("LC_ALL", "en_GB.UTF-8");
    Dodaj("egz.txt", {"1;M;Mat;1;1;Aa;A;1;S;G;N;;db;1"});
    ASSERT_TRUE(Utworz());
    const office::Locale& format = excel_.saved.at("/dane/egz_1.xls").at("I10").formatLocale;
    EXPECT_EQ(format.language + "_" + format.country, "en_GB");
}

// A workbook that cannot be saved when the next protocol starts is given up,
// so the next protocol's file receives that protocol's own rows; the last
// workbook failing ends the writing.
struct NiezapisanyPlik {
    const char* name;
    std::string plik;
    bool wynik;
    std::string wyjscie;
    std::map<std::string, std::string> zapisane;  // file -> the surname in B10
};

void PrintTo(const NiezapisanyPlik& c, std::ostream* os) {
    *os << c.name;
}

class UnsavedWorkbookTest : public UtworzArkuszTest,
                            public ::testing::WithParamInterface<NiezapisanyPlik> {};

TEST_P(UnsavedWorkbookTest, OnlyItsOwnProtocolIsLost) {
    // Four rows make three protocols: 1 is saved when row 2 arrives, 2 when row 4 arrives, and 3
    // after the last row.
    Dodaj("egz.txt", {"1;M;Mat;1;1;Aa;A;1;S;G;N;;db;1", "2;M;Mat;2;2;Bb;B;1;S;G;N;;db;1",
                      "2;M;Mat;3;3;Cc;C;1;S;G;N;;db;1", "3;M;Mat;4;4;Dd;D;1;S;G;N;;db;1"});
    excel_.failingFile = GetParam().plik;
    EXPECT_EQ(Utworz(), GetParam().wynik);
    EXPECT_EQ(Wyjscie(), GetParam().wyjscie);
    EXPECT_EQ(excel_.saved.size(), GetParam().zapisane.size());
    for (const auto& [plik, nazwisko] : GetParam().zapisane) {
        const testsupport::FakeSheet& arkusz = excel_.saved.at(plik);
        // Character 10 of /dane/egz_1.xls is the protocol number, so each file must hold the
        // heading of its own protocol.
        EXPECT_EQ(arkusz.at("B4").value, CellValue(plik.substr(10, 1))) << plik;
        EXPECT_EQ(arkusz.at("B10").value, CellValue(nazwisko)) << plik;
    }
}

// When saving egz_1.xls fails, the exception comes up while row 2 is being written, so Bb is the
// row reported and protocol 2 begins at Cc. When egz_3.xls fails, no row is being written, so the
// run ends with false and the two earlier files stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavedWorkbookTest,
    ::testing::Values(
        NiezapisanyPlik{"AnEarlierWorkbook",
                        "/dane/egz_1.xls",
                        true,
                        "Nie zapisano wiersza: /dane/egz.txt(lp: 2): cannot save /dane/egz_1.xls\n",
                        {{"/dane/egz_2.xls", "Cc"}, {"/dane/egz_3.xls", "Dd"}}},
        NiezapisanyPlik{"TheLastWorkbook",
                        "/dane/egz_3.xls",
                        false,
                        "Wystąpił błąd krytyczny!\rcannot save /dane/egz_3.xls\n",
                        {{"/dane/egz_1.xls", "Aa"}, {"/dane/egz_2.xls", "Bb"}}}),
    testsupport::CaseName());

TEST_F(UtworzArkuszTest, AnOfficeThatCannotBeReachedEndsTheWriting) {
    Dodaj("egz.txt", {"1;M;Mat;1;1;Aa;A;1;S;G;N;;db;1"});
    excel_.refuseConnection = true;
    // connect throws inside the try of UtworzArkusz, so the refusal comes back as false with a
    // message and not as an exception.
    EXPECT_FALSE(Utworz());
    EXPECT_EQ(Wyjscie(), "Wystąpił błąd krytyczny!\rno office engine\n");
}

TEST_F(UtworzArkuszTest, AProtocolWithoutRowsWritesNothing) {
    Dodaj("egz.txt", {});
    // With no rows there is no key to open a workbook for; the macro workbook is opened before the
    // loop, so that call remains, and the result is true.
    EXPECT_TRUE(Utworz());
    EXPECT_TRUE(excel_.saved.empty());
    EXPECT_EQ(excel_.calls, std::vector<std::string>{"open formXLS.xls"});
}

}  // namespace

}  // namespace writers
