/*
 * Checks how TProtokol turns the bytes of an exam file into header lines, columns and student
 * rows, and how lookups and edits then behave. Most tests pass their bytes through the fixture,
 * which writes egz.txt and builds the protocol from its path, so parsing is over when the test
 * body starts checking. The line-end and column-letter tests begin with an empty name instead and
 * call the methods directly. Three parameterised suites cover unreadable files, line ends and
 * PelnaSciezka. Protocol text and warnings are compared as Windows-1250 bytes, while the messages
 * of read errors are compared as UTF-8.
 */
#include "protocols/protokol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "protocols/blad_odczytu.h"
#include "protocols/ocena.h"
#include "protocols/plik_tekstowy.h"
#include "protocols/test_support/file_directory_test.h"
#include "protocols/test_support/zmienna_srodowiska.h"
#include "testsupport/case_name.h"

namespace protocols {

namespace {

// Windows-1250: Łukasiewicz, Żaneta, Śliwiński.
const std::string Lukasiewicz = "\xA3ukasiewicz";
// The literal is split because a hex escape takes in every hex digit that follows it, and the "a"
// of "aneta" is one. The same split appears further down wherever a letter from A to F or a digit
// follows an escape.
const std::string Zaneta =
    "\xAF"
    "aneta";
const std::string Sliwinski = "\x8Cliwi\xF1ski";

// Six columns, counted from 0: numerAlbumu is field 2 and ocena field 5. The text carries its own
// line end, so callers append the next line directly.
const std::string Uklad =
    "DaneRekordu=numerProtokolu;kodPrzedmiotu;numerAlbumu;nazwisko;imie;ocena\r\n";

class TProtokolFromAFile : public FileDirectoryTest {
  protected:
    // The constructor reads the file at once, so the returned protocol is already parsed. The file
    // name is fixed, and TBladOdczytu would leave from here.
    TProtokol Wczytaj(const std::string& bajty) { return TProtokol(fileWith("egz.txt", bajty)); }

    static std::string Naglowek(const std::string& dodatkowe = {}) {
        return "[Naglowek]\r\n" + dodatkowe + Uklad;
    }
};

TEST_F(TProtokolFromAFile, ReadsTheHeaderAndTheRowsInWindows1250) {
    const TProtokol protokol = Wczytaj(Naglowek("TypEgzaminu=KO\xD1"
                                                "COWY\r\nWykladowca=dr " +
                                                Sliwinski + "\r\n") +
                                       "[ListaStudentow]\r\n"
                                       "1234;INF01;100001;" +
                                       Lukasiewicz + ";" + Zaneta +
                                       ";db\r\n"
                                       "1234;INF01;100002;Nowak;\"Anna, Maria\";+db\r\n");
    EXPECT_EQ(protokol.NazwaPliku, (directory_ / "egz.txt").string());
    // The two section lines count as header lines too: "[Naglowek]", TypEgzaminu, Wykladowca,
    // DaneRekordu and "[ListaStudentow]" make five.
    EXPECT_EQ(protokol.LinieNaglowka.Count(), 5);
    EXPECT_EQ(protokol.LinieNaglowka.Strings(0), "[Naglowek]");
    EXPECT_EQ(protokol.LinieNaglowka.Strings(4), "[ListaStudentow]");
    EXPECT_EQ(protokol.WartoscNaglowka("typegzaminu"),
              "KO\xD1"
              "COWY");
    EXPECT_EQ(protokol.WartoscNaglowka("Wykladowca"), "dr " + Sliwinski);
    EXPECT_EQ(protokol.Kolumny.Count(), 6);
    ASSERT_EQ(protokol.Studenci.Count(), 2);
    // Rows are kept with commas in place of the file's semicolons. The quotes stay in the stored
    // row, so the comma of "Anna, Maria" does not split the field when it is read back.
    EXPECT_EQ(protokol.Studenci.Strings(1), "1234,INF01,100002,Nowak,\"Anna, Maria\",+db");
    EXPECT_EQ(protokol.PobierzPole(0, "nazwisko"), Lukasiewicz);
    EXPECT_EQ(protokol.PobierzPole(0, "IMIE"), Zaneta);
    EXPECT_EQ(protokol.PobierzPole(1, "imie"), "Anna, Maria");
    // Row 2 is one past the last row; a row out of range and an unknown column both read as an
    // empty text.
    EXPECT_EQ(protokol.PobierzPole(2, "imie"), "");
    EXPECT_EQ(protokol.PobierzPole(0, "brak"), "");
    EXPECT_EQ(protokol.Studenci.nr_kolumny_nr_protokolu, 0);
    EXPECT_EQ(protokol.Studenci.nr_kolumny_kod_przedmiotu, 1);
    EXPECT_EQ(protokol.Studenci.nr_kolumny_nr_albumu, 2);
    EXPECT_EQ(protokol.Studenci.nr_kolumny_nazwisko, 3);
    EXPECT_EQ(protokol.Studenci.nr_kolumny_imie, 4);
    EXPECT_TRUE(protokol.MaNumerProtokolu());
}

// A lone CR ends a line just as CR LF does, empty and blank lines give no row, and nothing after
// the 0x1A mark is read. So A1 and A2 become rows and A3 does not.
TEST_F(TProtokolFromAFile, LineEndsAndTheEndOfFileMark) {
    const TProtokol protokol = Wczytaj("[Naglowek]\r" + Uklad +
                                       "[ListaStudentow]\r\n\r\n   \r1;K;A1;X;Y;db\r"
                                       "1;K;A2;X;Y;db\x1A"
                                       "1;K;A3;X;Y;db\r\n");
    ASSERT_EQ(protokol.Studenci.Count(), 2);
    EXPECT_EQ(protokol.PobierzPole(1, "numerAlbumu"), "A2");
}

// With no CR in the file the whole text is a single line. It matches no section name, so it lands
// among the rows with its inner LFs kept and only the last one dropped. No layout was read, which
// leaves the column number at -1.
TEST_F(TProtokolFromAFile, ALoneLineBreakCharacterEndsALine) {
    const TProtokol protokol = Wczytaj("[Naglowek]\nDaneRekordu=a;b\n[ListaStudentow]\n1;2\n");
    EXPECT_EQ(protokol.LinieNaglowka.Count(), 0);
    EXPECT_EQ(protokol.Studenci.nr_kolumny_nr_albumu, -1);
    ASSERT_EQ(protokol.Studenci.Count(), 1);
    EXPECT_EQ(protokol.Studenci.Strings(0), "[Naglowek]\nDaneRekordu=a;b\n[ListaStudentow]\n1;2");
}

// Text before the header section becomes row 0 and keeps its semicolons. Blanks at both ends of a
// line are dropped but those beside a separator stay: " 1 ; K ;...; db " gives "1 ", " K " and "
// db".
TEST_F(TProtokolFromAFile, SectionsInAnyCaseAndWithBlanks) {
    const TProtokol protokol = Wczytaj("wstep;nie;zamieniany\r\n  [NAGLOWEK] \r\n" + Uklad +
                                       "\t[listastudentow]\r\n 1 ; K ;A1;X;Y; db \r\n");
    EXPECT_EQ(protokol.LinieNaglowka.Count(), 3);
    ASSERT_EQ(protokol.Studenci.Count(), 2);
    EXPECT_EQ(protokol.Studenci.Strings(0), "wstep;nie;zamieniany");
    EXPECT_EQ(protokol.PobierzPole(1, "numerProtokolu"), "1 ");
    EXPECT_EQ(protokol.PobierzPole(1, "kodPrzedmiotu"), " K ");
    EXPECT_EQ(protokol.PobierzPole(1, "ocena"), " db");
}

// Without "[Naglowek]" the layout line and even "[ListaStudentow]" are plain rows, so the student
// stands in row 2. Searching an unknown column gives -1 even for an empty value, although
// PobierzPole returns an empty text for that same column.
TEST_F(TProtokolFromAFile, WithoutAHeaderSectionThereAreNoColumns) {
    const TProtokol protokol = Wczytaj(Uklad + "[ListaStudentow]\r\n1;K;A1;X;Y;db\r\n");
    EXPECT_EQ(protokol.LinieNaglowka.Count(), 0);
    ASSERT_EQ(protokol.Studenci.Count(), 3);
    EXPECT_EQ(protokol.Studenci.Strings(1), "[ListaStudentow]");
    EXPECT_EQ(protokol.Studenci.nr_kolumny_nr_albumu, -1);
    EXPECT_EQ(protokol.PobierzPole(2, "numerAlbumu"), "");
    EXPECT_EQ(protokol.ZnajdzWiersz("", "numerAlbumu"), -1);
    EXPECT_FALSE(protokol.MaNumerProtokolu());
}

TEST_F(TProtokolFromAFile, KeysAndColumnsIgnoreCaseAndTheFirstWins) {
    const TProtokol protokol = Wczytaj(
        "[Naglowek]\r\nRok = 2024\r\nSemestr=zimowy\r\nSEMESTR=letni\r\n"
        "DaneRekordu=numerAlbumu;Ocena;OCENA;\"nazwa; z cudzyslowem\"\r\n"
        "daneRekordu=inne\r\n[ListaStudentow]\r\nA1;3;4;q\r\n");
    // Keys are not trimmed: the line "Rok = 2024" has the key "Rok " with a blank, so "Rok" finds
    // nothing.
    EXPECT_EQ(protokol.WartoscNaglowka("Rok"), "");
    EXPECT_EQ(protokol.WartoscNaglowka("semestr"), "zimowy");
    // Ocena and OCENA name the same column, and the first one, holding 3, is taken over the
    // second, holding 4. A quoted column name may contain the separator.
    EXPECT_EQ(protokol.PobierzPole(0, "ocena"), "3");
    EXPECT_EQ(protokol.PobierzPole(0, "NAZWA; Z CUDZYSLOWEM"), "q");
}

TEST_F(TProtokolFromAFile, RowsLongerAndShorterThanTheLayout) {
    TProtokol protokol = Wczytaj(
        Naglowek() + "[ListaStudentow]\r\n1;K;A1;X;Y;db;nadmiar;\r\n1;K;A2\r\n1;K;A3;X;Y;\r\n");
    EXPECT_EQ(protokol.Studenci.Strings(0), "1,K,A1,X,Y,db,nadmiar,");
    EXPECT_EQ(protokol.PobierzPole(0, "ocena"), "db");
    EXPECT_EQ(protokol.PobierzPole(1, "ocena"), "");
    EXPECT_EQ(protokol.PobierzPole(2, "ocena"), "");
    // Writing past the end of a short row fills the gap with empty fields. Row 1 has three fields
    // and ocena is field 5, so fields 3 and 4 are added empty: "1,K,A2,,,bdb".
    protokol.UstawPole(1, "ocena", "bdb");
    EXPECT_EQ(protokol.Studenci.Strings(1), "1,K,A2,,,bdb");
    protokol.UstawPole(2, "Ocena", "+db");
    EXPECT_EQ(protokol.PobierzPole(2, "ocena"), "+db");
    // Writes to an unknown column or to a row out of range are ignored: no row is added and row 2
    // keeps its text.
    protokol.UstawPole(2, "brak", "x");
    protokol.UstawPole(7, "ocena", "x");
    EXPECT_EQ(protokol.Studenci.Count(), 3);
    EXPECT_EQ(protokol.Studenci.Strings(2), "1,K,A3,X,Y,+db");
}

TEST_F(TProtokolFromAFile, WarnsOfGradesOutsideTheTableAndOfTextBeyondTheLayout) {
    // Rows start on line 4; every grade of the table, with blanks around it, reads silently.
    std::string wiersze;
    for (const TPozycjaTabeliOcen& pozycja : TabelaOcen())
        wiersze += "1;K;A;X;Y; " + std::string(pozycja.Tekst) + " \r\n";
    const int poTabeli = 4 + static_cast<int>(TabelaOcen().size());
    const std::vector<std::string> nieznane{"5",    "4,5", "3.5",  "dobry",
                                            "bdb.", "cel", "db +", "dst-"};
    for (const std::string& ocena : nieznane)
        wiersze += "1;K;A;X;Y;" + ocena + "\r\n";
    // The first of these rows has a seventh field that is empty, which draws no warning. In the
    // second a stray semicolon splits the surname, giving seven filled fields and moving "Y" into
    // the ocena column.
    wiersze += "1;K;A;X;Y;db;\r\n1;K;A;Kowal;ska;Y;db\r\n";

    const TProtokol protokol = Wczytaj(Naglowek() + "[ListaStudentow]\r\n" + wiersze);

    std::vector<TOstrzezenie> oczekiwane;
    for (std::size_t i = 0; i < nieznane.size(); ++i)
        oczekiwane.push_back(
            {poTabeli + static_cast<int>(i),
             "ocena \"" + nieznane[i] + "\" spoza tabeli ocen; czytana jako pusta"});
    // The 1 steps over the row with the empty seventh field, which stands just before the shifted
    // one.
    const int przesuniety = poTabeli + static_cast<int>(nieznane.size()) + 1;
    // One line can give two warnings, the field count before the grade. The vectors are compared
    // whole, so both this order and the absence of other warnings are checked.
    oczekiwane.push_back({przesuniety, "za du\xBFo p\xF3l: w wierszu 7, w DaneRekordu 6"});
    oczekiwane.push_back({przesuniety, "ocena \"Y\" spoza tabeli ocen; czytana jako pusta"});
    EXPECT_EQ(protokol.Ostrzezenia, oczekiwane);
}

// Row 0 holds " ab12" with its blank, so "ab12" first matches row 1, and row 3 once row 1 is
// skipped. The bytes A3 and B3 are the two cases of one Polish letter in Windows-1250 and still
// count as different, while x and X match.
TEST_F(TProtokolFromAFile, ZnajdzWierszIgnoresTheCaseOfAsciiLettersOnly) {
    const TProtokol protokol = Wczytaj(Naglowek() +
                                       "[ListaStudentow]\r\n1;K; ab12\r\n1;K;AB12\r\n1;K;\xA3"
                                       "x\r\n"
                                       "1;K;ab12\r\n");
    EXPECT_EQ(protokol.ZnajdzWiersz("ab12", "numerAlbumu"), 1);
    EXPECT_EQ(protokol.ZnajdzWiersz("ab12", "NUMERALBUMU", 1), 3);
    EXPECT_EQ(protokol.ZnajdzWiersz(" AB12", "numerAlbumu"), 0);
    EXPECT_EQ(protokol.ZnajdzWiersz("\xB3x", "numerAlbumu"), -1);
    EXPECT_EQ(protokol.ZnajdzWiersz("\xA3X", "numerAlbumu"), 2);
    EXPECT_EQ(protokol.ZnajdzWiersz("ab12", "brak"), -1);
}

// Empty and blank values are passed over and the result is trimmed, so " 77 " in the third row
// gives "77". These rows stop before ocena, which therefore has no value.
TEST_F(TProtokolFromAFile, PierwszaWartoscAndMaWartosc) {
    const TProtokol protokol =
        Wczytaj(Naglowek() + "[ListaStudentow]\r\n;K;A1\r\n\" \";K;A2\r\n\" 77 \";K;A3\r\n");
    EXPECT_EQ(protokol.PierwszaWartosc("numerProtokolu"), "77");
    EXPECT_EQ(protokol.PierwszaWartosc("ocena"), "");
    EXPECT_TRUE(protokol.MaWartosc("numerProtokolu"));
    EXPECT_FALSE(protokol.MaWartosc("ocena"));
    EXPECT_FALSE(protokol.MaWartosc("brak"));
}

// A missing file is no error here, unlike one that exists but cannot be read, which throws.
TEST_F(TProtokolFromAFile, AMissingFileGivesAnEmptyProtocol) {
    const TProtokol protokol((directory_ / "brak.txt").string());
    EXPECT_EQ(protokol.Studenci.Count(), 0);
    EXPECT_EQ(protokol.LinieNaglowka.Count(), 0);
    EXPECT_FALSE(protokol.MaNumerProtokolu());
}

struct Nieczytelny {
    const char* name;
    const char* plik;
    const char* komunikat;  // in UTF-8
};

// GoogleTest finds this function by argument-dependent lookup and prints the case name instead of
// the bytes of the struct.
void PrintTo(const Nieczytelny& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableProtocolFile : public testing::TestWithParam<Nieczytelny> {};

// The constructor itself must throw, so FAIL is reached only when it returns normally. The file
// name and the reason are both part of the compared message.
TEST_P(UnreadableProtocolFile, ReportsTheFileNameAndTheReason) {
    const ZmiennaSrodowiska lcAll("LC_ALL", "C.UTF-8");
    try {
        TProtokol protokol(GetParam().plik);
        FAIL() << "no error";
    } catch (const TBladOdczytu& blad) {
        EXPECT_STREQ(blad.what(), GetParam().komunikat);
    }
}

// A file that fails on reading, and a device that is no regular file.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableProtocolFile,
    testing::Values(Nieczytelny{"AFileThatFailsOnReading", "/proc/self/mem",
                                "Nie mo\xC5\xBCna odczyta\xC4\x87 pliku \"/proc/self/mem\": "
                                "Input/output error"},
                    Nieczytelny{"ADeviceThatIsNoRegularFile", "/dev/zero",
                                "Nie mo\xC5\xBCna odczyta\xC4\x87 pliku \"/dev/zero\": "
                                "to nie jest zwyk\xC5\x82y plik"}),
    testsupport::CaseName());

// At most one of the two flags is set in a case: an LF is taken either as the file's line end or
// as a stray character inside a line.
struct TKonceWierszy {
    const char* name;
    std::string tekst;
    bool konceLF;  // the warning that the file has LF line ends, on line 1
    bool znakLF;   // the warning of an LF inside line 1
};

void PrintTo(const TKonceWierszy& c, std::ostream* os) {
    *os << c.name;
}

class LineEndsOfAFile : public testing::TestWithParam<TKonceWierszy> {};

// A file with no CR before its end-of-file mark is read as one line and said to have LF line ends;
// a lone LF in a file that has CRs is an LF inside a line.
TEST_P(LineEndsOfAFile, WarnOfLineFeedsOnlyWhenNoCarriageReturnEndsALine) {
    // The empty name leaves the protocol empty, so all warnings come from the text parsed next.
    TProtokol protokol("");
    protokol.WczytajTekst(GetParam().tekst);
    const auto ma = [&](std::string_view poczatek) {
        return std::any_of(
            protokol.Ostrzezenia.begin(), protokol.Ostrzezenia.end(),
            [&](const TOstrzezenie& o) { return o.Linia == 1 && o.Opis.starts_with(poczatek); });
    };
    EXPECT_EQ(ma("plik ma ko\xF1"
                 "ce wierszy LF bez CR"),
              GetParam().konceLF);
    EXPECT_EQ(ma("znak LF wewn\xB9trz wiersza"), GetParam().znakLF);
    // The flags add up as 0 or 1 each, so the sum is the number of warnings expected and any
    // further one fails the case.
    EXPECT_EQ(protokol.Ostrzezenia.size(),
              static_cast<std::size_t>(GetParam().konceLF + GetParam().znakLF));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEndsOfAFile,
    testing::Values(
        TKonceWierszy{"LineFeedsOnly", "[Naglowek]\nDaneRekordu=a\n", true, false},
        TKonceWierszy{"ByteOrderMarkAndLineFeeds", "\xEF\xBB\xBF[Naglowek]\na\n", true, false},
        TKonceWierszy{"CarriageReturnOnlyAfterTheEndOfFileMark", "[Naglowek]\na\x1A\r\n", true,
                      false},
        TKonceWierszy{"OneLineFeedInACarriageReturnFile", "[Naglowek]\na\r\nb\r\n", false, true},
        TKonceWierszy{"CarriageReturnsOnly", "[Naglowek]\ra\r", false, false},
        TKonceWierszy{"NoLineEndAtAll", "[Naglowek]", false, false}),
    testsupport::CaseName());

// With the term column present both letters move one to the right, from L and M to M and N.
// Joining them checks the two fields and their order in one comparison.
TEST(TProtokol, UstawKolumnySumFollowsTheAttemptColumn) {
    TProtokol protokol("");
    protokol.UstawKolumnySum(false);
    EXPECT_EQ(protokol.KolumnaKontrolna + protokol.KolumnaSumy, "LM");
    protokol.UstawKolumnySum(true);
    EXPECT_EQ(protokol.KolumnaKontrolna + protokol.KolumnaSumy, "MN");
}

struct TSciezka {
    const char* name;
    std::string nazwa;
    std::string pelna;
};

void PrintTo(const TSciezka& sciezka, std::ostream* wyjscie) {
    *wyjscie << sciezka.name;
}

class PelnaSciezkaPliku : public testing::TestWithParam<TSciezka> {};

// Doubled slashes and "." vanish, ".." removes the segment before it, and at the root ".." has
// nothing to remove. A relative name is placed under the current directory.
TEST_P(PelnaSciezkaPliku, HasNoDotSegments) {
    EXPECT_EQ(PelnaSciezka(GetParam().nazwa), GetParam().pelna);
}

// Taken when the test program starts, so the relative cases hold only while the working directory
// stays unchanged.
const std::string Biezacy = std::filesystem::current_path().string();

INSTANTIATE_TEST_SUITE_P(
    Cases, PelnaSciezkaPliku,
    testing::Values(TSciezka{"Plain", "/x/t4/p.txt", "/x/t4/p.txt"},
                    TSciezka{"DotAndDotDot", "/x/t4/../t4/./p.txt", "/x/t4/p.txt"},
                    TSciezka{"DoubledSlashes", "/x//t4///p.txt", "/x/t4/p.txt"},
                    TSciezka{"DotDotAboveRoot", "/../p.txt", "/p.txt"},
                    TSciezka{"Relative", "p.txt", Biezacy + "/p.txt"},
                    TSciezka{"RelativeWithDotDot", "a/../b/./p.txt", Biezacy + "/b/p.txt"}),
    testsupport::CaseName());

}  // namespace

}  // namespace protocols
