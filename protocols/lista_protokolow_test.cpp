/*
 * Runs the conflict checks of TListaProtokolow on protocols read from real files. The fixture
 * writes rows to files, loads them as entry 0 and the lists after it, and catches the reports in a
 * string stream. The tests then compare the reports, the protocol's grades and the rows left in
 * the lists, since the checks modify what they examine.
 */
#include "protocols/lista_protokolow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "protocols/test_support/file_directory_test.h"
#include "testsupport/case_name.h"

namespace protocols {

namespace {

using Wiersze = std::vector<std::string>;

class ProtocolListFromFiles : public FileDirectoryTest {
  protected:
    // Each file holds rows "numerProtokolu;numerAlbumu;ocena"; the first is the protocol.
    void Dodaj(const std::string& nazwa, const Wiersze& wiersze) {
        std::string tresc =
            "[Naglowek]\r\nDaneRekordu=numerProtokolu;numerAlbumu;ocena\r\n[ListaStudentow]\r\n";
        for (const std::string& wiersz : wiersze)
            tresc += wiersz + "\r\n";
        const std::string sciezka = fileWith(nazwa, tresc);
        // The entry's text is the short name, while the protocol gets the full path, which is what
        // the reports show.
        lista_.Dodaj(nazwa, std::make_unique<TProtokol>(sciezka));
        sciezki_[nazwa] = sciezka;
    }
    // The protocol must go in first, as the checks take entry 0 for it; the lists follow as "L1",
    // "L2" and so on.
    void DodajWszystkie(const Wiersze& protokol, const std::vector<Wiersze>& listy) {
        Dodaj("P", protokol);
        for (std::size_t m = 0; m < listy.size(); ++m)
            Dodaj("L" + std::to_string(m + 1), listy[m]);
    }
    // The report with {P}, {L1}, {L2} standing for the files' full paths.
    std::string Oczekiwany(std::string raport) const {
        for (const auto& [nazwa, sciezka] : sciezki_)
            for (std::size_t p; (p = raport.find("{" + nazwa + "}")) != std::string::npos;)
                raport.replace(p, nazwa.size() + 2, sciezka);
        return raport;
    }
    // One column of an entry, in row order. The index must be valid, because the pointer is
    // dereferenced unchecked.
    Wiersze Kolumna(int indeks, std::string_view kolumna) const {
        Wiersze wartosci;
        const TProtokol& protokol = *lista_.Protokol(indeks);
        for (int r = 0; r < protokol.Studenci.Count(); ++r)
            wartosci.push_back(protokol.PobierzPole(r, kolumna));
        return wartosci;
    }

    // Declared before lista_, whose output is built on this stream: members are constructed in
    // order of declaration and destroyed in reverse.
    std::ostringstream raport_;
    TListaProtokolow lista_{TWyjscie(raport_, "UTF-8")};
    std::map<std::string, std::string> sciezki_;
};

// One row of the table: the input files, then the expected state after the full check. The report
// uses placeholders because the paths are not known until the files are written, and
// pozostaleAlbumy needs one element for each element of listy.
struct Scenariusz {
    const char* name;
    Wiersze protokol;
    std::vector<Wiersze> listy;
    std::string raport;
    bool konflikt;
    Wiersze ocenyProtokolu;
    std::vector<Wiersze> pozostaleAlbumy;  // student numbers left in each list
};

void PrintTo(const Scenariusz& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the existing fixture through WithParamInterface, so that the TEST_F tests
// below can share the same helpers without a parameter.
class SprawdzKonfliktyTest : public ProtocolListFromFiles,
                             public testing::WithParamInterface<Scenariusz> {};

TEST_P(SprawdzKonfliktyTest, ReportsRemovesAndMerges) {
    const Scenariusz& s = GetParam();
    DodajWszystkie(s.protokol, s.listy);
    EXPECT_EQ(lista_.SprawdzKonflikty(), s.konflikt);
    EXPECT_EQ(raport_.str(), Oczekiwany(s.raport));
    EXPECT_EQ(Kolumna(0, "ocena"), s.ocenyProtokolu);
    // List m is entry m + 1, after the protocol.
    for (std::size_t m = 0; m < s.listy.size(); ++m)
        EXPECT_EQ(Kolumna(static_cast<int>(m) + 1, "numerAlbumu"), s.pozostaleAlbumy[m])
            << "list " << m + 1;
}

// Some rows pin down less obvious rules. The row "1" has no further fields and reads as an empty
// student number, so it matches "1;;db". "a1" matches "A1", as letter case is ignored. The
// literals with \xA3 are split because a hex escape would otherwise take the following digit 1 as
// part of itself; the same letter is expected as \xC5\x81 in the UTF-8 report.
INSTANTIATE_TEST_SUITE_P(
    Cases, SprawdzKonfliktyTest,
    testing::Values(
        Scenariusz{"TwiceInTheProtocol",
                   {"1;A1;db", "1;A1;dst", "1;A2;db"},
                   {},
                   "Konflikt w protokole: numerAlbumu(A1), pozycja konfliktowa lp: 2\n"
                   "Konflikt w protokole: numerAlbumu(A1), pozycja konfliktowa lp: 1\n",
                   true,
                   {"db", "dst", "db"},
                   {}},
        Scenariusz{"EmptyStudentNumbers",
                   {"1;;db", "1", "1;A2;db"},
                   {},
                   "Konflikt w protokole: numerAlbumu(), pozycja konfliktowa lp: 2\n"
                   "Konflikt w protokole: numerAlbumu(), pozycja konfliktowa lp: 1\n",
                   true,
                   {"db", "", "db"},
                   {}},
        Scenariusz{
            "AStudentInTwoLists",
            {"1;P1;db"},
            {{";A1;"}, {";X;", ";A1;"}},
            "Konflikt list z listami: {L2}(numerAlbumu(A1)), pozycja konfliktowa {L1}(lp: 1)\n",
            true,
            {"db"},
            {{"A1"}, {"X"}}},
        Scenariusz{
            "TwiceInOneList",
            {"1;P1;db"},
            {{";A1;", ";A2;", ";a1;"}},
            "Konflikt list z listami: {L1}(numerAlbumu(A1)), pozycja konfliktowa {L1}(lp: 1)\n",
            true,
            {"db"},
            {{"A1", "A2"}}},
        Scenariusz{"AGradeFromAListFillsTheProtocol",
                   {"1;A1;", "1;A2;db"},
                   {{";X;", ";a1;4"}},
                   "",
                   false,
                   {"4", "db"},
                   {{"X"}}},
        Scenariusz{
            "AGradeInTheProtocolNoneInTheList", {"1;A1;3"}, {{";A1;"}}, "", false, {"3"}, {{}}},
        Scenariusz{"NoGradesAnywhere", {"1;A1;"}, {{";A1;"}}, "", false, {""}, {{}}},
        Scenariusz{"TheSameGradeTwiceIsAConflict",
                   {"1;A2;db",
                    "1;\xA3"
                    "1;db"},
                   {{";X;",
                     ";\xA3"
                     "1;db"}},
                   "Konflikt ocen w protokole z listami: {P}(Nr albumu: numerAlbumu(\xC5\x81"
                   "1)), "
                   "pozycja konfliktowa: {L1}(lp: 2)\n",
                   true,
                   {"db", "db"},
                   {{"X"}}},
        Scenariusz{"TheProtocolAlone", {"1;A1;db", "1;A2;"}, {}, "", false, {"db", ""}, {}}),
    testsupport::CaseName());

// Calls the grade check alone, so both lists still hold A1. The 4 from L1 fills the empty grade
// without a report; the 5 from L2 then meets that 4 and is reported, and the 4 stays.
TEST_F(ProtocolListFromFiles, AGradeMergedFromAnEarlierListCountsForTheNext) {
    DodajWszystkie({"1;A1;"}, {{";A1;4"}, {";A1;5"}});
    EXPECT_TRUE(lista_.SprawdzOceny());
    EXPECT_EQ(raport_.str(),
              Oczekiwany("Konflikt ocen w protokole z listami: {P}(Nr albumu: numerAlbumu(A1)), "
                         "pozycja konfliktowa: {L2}(lp: 1)\n"));
    EXPECT_EQ(Kolumna(0, "ocena"), Wiersze{"4"});
}

// Same input as the test above, but the list check runs first and deletes A1 from L2, so its 5
// never reaches the grade check. The 4 from L1 is merged and its row deleted, which leaves both
// lists empty.
TEST_F(ProtocolListFromFiles, TheFullCheckRemovesTheRowOfTheSecondListFirst) {
    DodajWszystkie({"1;A1;"}, {{";A1;4"}, {";A1;5"}});
    EXPECT_TRUE(lista_.SprawdzKonflikty());
    EXPECT_EQ(
        raport_.str(),
        Oczekiwany(
            "Konflikt list z listami: {L2}(numerAlbumu(A1)), pozycja konfliktowa {L1}(lp: 1)\n"));
    EXPECT_EQ(Kolumna(0, "ocena"), Wiersze{"4"});
    EXPECT_EQ(lista_.Protokol(1)->Studenci.Count() + lista_.Protokol(2)->Studenci.Count(), 0);
}

TEST_F(ProtocolListFromFiles, ProtocolCountAndIndices) {
    DodajWszystkie({"1;A1;"}, {{";A1;"}, {"7;A1;"}});
    // P carries the number 1 and L2 the number 7, while the number in L1 is empty: two of three
    // entries count.
    EXPECT_EQ(lista_.LiczbaProtokolow(), 2);
    EXPECT_EQ(lista_.Napis(1), "L1");
    EXPECT_EQ(lista_.Protokol(3), nullptr);
    EXPECT_EQ(lista_.Protokol(-1), nullptr);
    EXPECT_EQ(lista_.Napis(3), "");
    // Index 5 is invalid and changes nothing; removing entry 0 then leaves L1 and L2, of which L2
    // alone has a number.
    lista_.Usun(5);
    lista_.Usun(0);
    EXPECT_EQ(lista_.Count(), 2);
    EXPECT_EQ(lista_.LiczbaProtokolow(), 1);
    lista_.Wyczysc();
    EXPECT_EQ(lista_.Count(), 0);
    EXPECT_THROW(lista_.Dodaj("x", nullptr), std::invalid_argument);
}

TEST(TListaProtokolow, UstawKatalogSetsTheDirectory) {
    TListaProtokolow lista;
    lista.UstawKatalog("/opt/tabulis/");
    EXPECT_EQ(lista.Katalog, "/opt/tabulis/");
    // With no entries the protocol is null and the loop over the lists has nothing to visit, so no
    // conflict is reported.
    EXPECT_FALSE(lista.SprawdzKonflikty());
}

}  // namespace

}  // namespace protocols
