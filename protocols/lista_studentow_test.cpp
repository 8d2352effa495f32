/*
 * Checks the row order of TListaStudentow through small comma-text lists. Lista builds a list with
 * a fixed column layout; the parameterised cases compare its rows 0 and 1, and the later tests
 * remove a column or sort a whole list. Polish letters in the data are written as Windows-1250
 * bytes.
 */
#include "protocols/lista_studentow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "testsupport/case_name.h"

namespace protocols {

namespace {

// Columns: numerProtokolu, kodPrzedmiotu, nazwisko, imie, numerAlbumu.
TListaStudentow Lista(const std::vector<std::string>& wiersze) {
    // The columns are set by hand here, since no record layout is parsed. The list is returned by
    // value, so a test may change its columns without touching another test.
    TListaStudentow lista;
    lista.nr_kolumny_nr_protokolu = 0;
    lista.nr_kolumny_kod_przedmiotu = 1;
    lista.nr_kolumny_nazwisko = 2;
    lista.nr_kolumny_imie = 3;
    lista.nr_kolumny_nr_albumu = 4;
    for (const std::string& wiersz : wiersze)
        lista.Add(wiersz);
    return lista;
}

struct Porownanie {
    const char* name;
    std::string a;
    std::string b;
    // Expected sign of the comparison: -1 when a goes first, 1 when b does, 0 for a tie.
    int znak;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const Porownanie& c, std::ostream* os) {
    *os << c.name;
}

class PorownajWierszeTest : public testing::TestWithParam<Porownanie> {};

TEST_P(PorownajWierszeTest, OrdersByTheKeys) {
    const TListaStudentow lista = Lista({GetParam().a, GetParam().b});
    const int wynik = lista.PorownajWiersze(0, 1);
    // The result is reduced to -1, 0 or 1, because just its sign matters, not its size.
    EXPECT_EQ((wynik > 0) - (wynik < 0), GetParam().znak);
}

// "\xA3" is cut off from "abaj" because a hex escape takes in all hex digits after it, and "a" and
// "b" are such digits. "\x8Cliwa" needs no cut, as "l" is not one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PorownajWierszeTest,
    testing::Values(Porownanie{"ALongerSurnameAfterItsPrefix", "1,K,Nowakowska,Ewa,1",
                               "1,K,Nowak,Anna,2", 1},  // "!" before letters
                    Porownanie{"TheStudentNumberDecidesLast", "1,K,Nowak,Anna,2",
                               "1,K,Nowak,Anna,1", 1},
                    Porownanie{"CaseIsIgnored", "1,K,Nowak,Anna,1", "1,K,NOWAK,anna,1", 0},
                    Porownanie{"TheProtocolNumberComesFirst", "2,A,A,A,1", "1,Z,Z,Z,9", 1},
                    Porownanie{"TheSubjectCodeComesSecond", "1,A,Z,Z,9", "1,B,A,A,1", -1},
                    Porownanie{"PolishLSortsAfterL", "1,K,Lis,Jan,1",
                               "1,K,\xA3"
                               "abaj,Jan,1",
                               -1},  // Lis < Łabaj
                    Porownanie{"PolishSSortsAfterS", "1,K,Sowa,Jan,1", "1,K,\x8Cliwa,Jan,1",
                               -1},  // Sowa < Śliwa
                    Porownanie{"AMissingFirstNameEndsTheComparison", "1,K,Nowak",
                               "1,K,Adamski,Jan,1", 0},  // missing first name
                    Porownanie{"ProtocolNumbersOnly", "1", "2", -1},
                    Porownanie{"AShorterRowIsEqualUpToItsEnd", "1", "1,K", 0}),
    testsupport::CaseName());

TEST(TListaStudentow, AMissingColumnEndsTheComparison) {
    TListaStudentow lista = Lista({"1,K,Zet,A,1", "1,K,Alfa,A,1"});
    // The protocol numbers tie, then the second key is missing in both rows, so the comparison
    // stops before Zet and Alfa are looked at.
    lista.nr_kolumny_kod_przedmiotu = -1;
    EXPECT_EQ(lista.PorownajWiersze(0, 1), 0);
}

TEST(TListaStudentow, PosortujOrdersByProtocolSubjectSurnameAndStudentNumber) {
    TListaStudentow lista =
        Lista({"2,K,Adamski,Jan,5", "1,K,Nowakowska,Ewa,3", "1,K,\x8Cliwa,Ola,4",
               "1,K,Nowak,Anna,2", "1,K,nowak,anna,1", "1,A,Zet,Z,9"});
    lista.Posortuj();
    // "nowak,anna,1" precedes "Nowak,Anna,2" because the names tie without case and the student
    // number decides. Adamski comes last, since protocol 2 outweighs the surname.
    const std::vector<std::string> oczekiwane{"1,A,Zet,Z,9",        "1,K,nowak,anna,1",
                                              "1,K,Nowak,Anna,2",   "1,K,Nowakowska,Ewa,3",
                                              "1,K,\x8Cliwa,Ola,4", "2,K,Adamski,Jan,5"};
    // Stops the test on a wrong count, before the loop could index past the end of oczekiwane.
    ASSERT_EQ(lista.Count(), 6);
    for (int i = 0; i < lista.Count(); ++i)
        EXPECT_EQ(lista.Strings(i), oczekiwane[static_cast<std::size_t>(i)]);
}

TEST(TListaStudentow, PosortujKeepsRowsWithoutKeys) {
    // Short and empty rows tie with many others, so no particular order is expected of them.
    std::vector<std::string> wiersze{"3", "", "1,K", "2,K,X,Y,1", "\"\"", "1", "0,K,X,Y,1"};
    TListaStudentow lista = Lista(wiersze);
    lista.Posortuj();
    std::vector<std::string> posortowane;
    for (int i = 0; i < lista.Count(); ++i)
        posortowane.push_back(lista.Strings(i));
    // Sorting both sides as plain strings compares the content alone: a lost, doubled or altered
    // row would show up, a different order would not.
    std::sort(wiersze.begin(), wiersze.end());
    std::sort(posortowane.begin(), posortowane.end());
    EXPECT_EQ(posortowane, wiersze);
}

}  // namespace

}  // namespace protocols
