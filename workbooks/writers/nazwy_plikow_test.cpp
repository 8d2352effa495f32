
/*
 * Checks the workbook names in two steps: first the bare replacement of an extension, then full
 * names made from protocols loaded from text. The parameterised cases each load two rows into a
 * list with their own output charset and compare both grade-sheet names and the annex name. A last
 * test expects a number with slashes to be refused.
 */
#include "workbooks/writers/nazwy_plikow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>

#include "testsupport/case_name.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

namespace writers {

namespace {

TEST(ZamienRozszerzenie, ReplacesTheExtensionOfTheFileNamePart) {
    // A name without a directory is expected under the current one, so that part is worked out at
    // run time.
    const std::string katalog = std::filesystem::current_path().string();
    const std::pair<std::string, std::string> przypadki[] = {
        {"/dane/egz.txt", "/dane/egz_1234.xls"},
        {"/dane/egz", "/dane/egz_1234.xls"},
        {"/dane.old/egz", "/dane.old/egz_1234.xls"},
        {"/dane/egz.2026.txt", "/dane/egz.2026_1234.xls"},
        {"egz.txt", katalog + "/egz_1234.xls"},
    };
    for (const auto& [nazwa, wynik] : przypadki)
        EXPECT_EQ(ZamienRozszerzenie(nazwa, "_1234.xls"), wynik) << nazwa;
}

class FileNames : public ::testing::Test {
  protected:
    std::ostringstream wyjscie_;
    TListaProtokolow lista_{protocols::TWyjscie(wyjscie_, "UTF-8")};

    // Static and given the list, so that the parameterised test can fill a list with another
    // charset than lista_ has. The protocol is read from text; /dane/egz.txt serves only as its
    // name.
    static void Wczytaj(TListaProtokolow& lista, const std::vector<std::string>& wiersze) {
        auto protokol = std::make_unique<TProtokol>("/dane/egz.txt");
        protokol->WczytajTekst(testsupport::Protokol(testsupport::Naglowek, wiersze));
        lista.Dodaj("/dane/egz.txt", std::move(protokol));
    }
    void Wczytaj(const std::vector<std::string>& wiersze) { Wczytaj(lista_, wiersze); }
};

// The numbers of rows 0 and 1 name the grade sheets of those rows; the first
// non-empty one names the annex. Polish letters come in the output charset.
struct Nazwy {
    const char* name;
    std::string kodowanie;
    std::string numer0;
    std::string numer1;
    std::string arkusz0;
    std::string arkusz1;
    std::string aneks;
};

// GoogleTest finds this function by its name and argument types and uses it to print the case in
// failure messages.
void PrintTo(const Nazwy& c, std::ostream* os) {
    *os << c.name;
}

class FileNamesTest : public FileNames, public ::testing::WithParamInterface<Nazwy> {};

TEST_P(FileNamesTest, GradeSheetAndAnnexAreNamedAfterTheProtocolNumber) {
    const Nazwy& nazwy = GetParam();
    std::ostringstream wyjscie;
    TListaProtokolow lista{protocols::TWyjscie(wyjscie, nazwy.kodowanie)};
    // The fields follow the order of testsupport::Kolumny, so the protocol number is the first one
    // in each row.
    Wczytaj(lista, {nazwy.numer0 + ";M;Mat;1;1;A;B;1;S;G;N;1;db;1",
                    nazwy.numer1 + ";M;Mat;2;2;C;D;1;S;G;N;1;db;1"});
    EXPECT_EQ(NazwaArkusza(lista, 0), nazwy.arkusz0);
    EXPECT_EQ(NazwaArkusza(lista, 1), nazwy.arkusz1);
    EXPECT_EQ(NazwaAneksu(lista), nazwy.aneks);
}

// An empty number in row 0 still names a grade sheet, egz_.xls, while the annex takes 1234 from
// row 1. Blanks inside quotes stay in the grade-sheet name but not in the annex name. The number
// "%s" must come out unchanged, not be filled in a second time. Literals are split after an escape
// such as \xB9 because a following "b" or "d" would count as another hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileNamesTest,
    ::testing::Values(Nazwy{"AnEmptyFirstNumber", "UTF-8", "", "1234", "/dane/egz_.xls",
                            "/dane/egz_1234.xls", "/dane/egz_1234_aneks.xls"},
                      Nazwy{"QuotedNumbersWithBlanks", "UTF-8", "\" 7 \"", "8", "/dane/egz_ 7 .xls",
                            "/dane/egz_8.xls", "/dane/egz_7_aneks.xls"},
                      Nazwy{"PolishLettersInUtf8", "UTF-8",
                            "Z\xB9"
                            "b",
                            "\xA3\xF3"
                            "d\x9F",
                            "/dane/egz_Ząb.xls", "/dane/egz_Łódź.xls", "/dane/egz_Ząb_aneks.xls"},
                      Nazwy{"PolishLettersInIso88592", "ISO-8859-2",
                            "Z\xB9"
                            "b",
                            "%s",
                            "/dane/egz_Z\xB1"
                            "b.xls",
                            "/dane/egz_%s.xls",
                            "/dane/egz_Z\xB1"
                            "b_aneks.xls"}),
    testsupport::CaseName());

TEST_F(FileNames, AProtocolNumberCannotLeadOutOfTheDirectory) {
    // The slashes alone make the number unfit, and both name functions must throw.
    Wczytaj({"../../tmp/x;M;Mat;1;1;A;B;1;S;G;N;1;db;1"});
    EXPECT_THROW(NazwaArkusza(lista_, 0), TNumerNieDoNazwy);
    EXPECT_THROW(NazwaAneksu(lista_), TNumerNieDoNazwy);
}

}  // namespace

}  // namespace writers
