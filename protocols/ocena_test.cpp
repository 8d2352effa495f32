/*
 * Checks the lookup from grade text to value and the shape of the table behind it. The
 * parameterised cases go through OcenaZTekstu and compare both the number and its variant
 * alternative; the last test reads the table directly.
 */
#include "protocols/ocena.h"

#include <gtest/gtest.h>

#include <ostream>

#include "testsupport/case_name.h"

namespace protocols {

namespace {

struct Przypadek {
    const char* name;
    std::string tekst;
    // The cases spell out the type, as std::int32_t{4} and TStalaPrzecinkowa{40000} are different
    // alternatives and would not compare equal.
    TWartoscOceny wartosc;
};

void PrintTo(const Przypadek& c, std::ostream* os) {
    *os << c.name;
}

class OcenaZTekstuTest : public testing::TestWithParam<Przypadek> {};

TEST_P(OcenaZTekstuTest, GivesTheValueFromTheTable) {
    const TOcena ocena = OcenaZTekstu(GetParam().tekst);
    // The grade text is added to the failure message, since the case name alone does not show its
    // blanks or letter case.
    EXPECT_EQ(ocena.Wartosc, GetParam().wartosc) << GetParam().tekst;
    EXPECT_EQ(ocena.Tekst, "");
}

// Null is reached in two ways: "" and "  " match the empty entry, while "5" matches nothing and
// gets the value of the last one. The capital letter \xA5 in "CELUJ\xA5CY" must match the table's
// small \xB9, so ignoring case has to cover Polish letters in Windows-1250 as well.
INSTANTIATE_TEST_SUITE_P(Cases, OcenaZTekstuTest,
                         testing::Values(Przypadek{"DbWithBlanks", " Db ", std::int32_t{4}},
                                         Przypadek{"DbWithAPlus", "+DB", TStalaPrzecinkowa{45000}},
                                         Przypadek{"Empty", "", std::monostate{}},
                                         Przypadek{"BlanksOnly", "  ", std::monostate{}},
                                         Przypadek{"ADigitIsNoGrade", "5", std::monostate{}},
                                         Przypadek{"Plagiat", "PLAGIAT", std::string("plagiat")},
                                         Przypadek{"LetterA", "a", TStalaPrzecinkowa{40000}},
                                         Przypadek{"LetterU", "u", std::int32_t{0}},
                                         Przypadek{"DWithAPlus", "d+", TStalaPrzecinkowa{15000}},
                                         Przypadek{"Ndst", "NDST", std::int32_t{2}},
                                         Przypadek{"Celujacy",
                                                   "CELUJ\xA5"
                                                   "CY",
                                                   TStalaPrzecinkowa{55000}},
                                         Przypadek{"Dash", "-", std::int32_t{-1}},
                                         Przypadek{"Rezygn", "rezygn", std::int32_t{-2}},
                                         Przypadek{"Niedopuszczony", "niedopuszczony",
                                                   std::int32_t{-3}},
                                         Przypadek{"Nieobecny", "Nieobecny", std::int32_t{-1}},
                                         Przypadek{"Nieznany", "nieznany", std::monostate{}}),
                         testsupport::CaseName());

TEST(TabelaOcen, HasThirtyTwoEntriesShorterThan15Characters) {
    const auto& tabela = TabelaOcen();
    EXPECT_EQ(tabela.size(), 32u);
    // The longest text, "niedopuszczony", has exactly 14 bytes, so the limit leaves no room to
    // spare.
    for (const auto& pozycja : tabela)
        EXPECT_LE(pozycja.Tekst.size(), 14u) << pozycja.Tekst;
    // Position 25 pins the byte form of the one entry with a Polish letter.
    EXPECT_EQ(tabela[25].Tekst,
              "celuj\xB9"
              "cy");
    // The last position matters because OcenaZTekstu falls back to it.
    EXPECT_EQ(tabela[31].Tekst, "nieznany");
}

}  // namespace

}  // namespace protocols
