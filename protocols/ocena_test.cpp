#include "ocena.h"

#include <gtest/gtest.h>

namespace {

struct Przypadek {
    std::string tekst;
    TWartoscOceny wartosc;
};

class OcenaZTekstuTest : public testing::TestWithParam<Przypadek> {};

TEST_P(OcenaZTekstuTest, DajeWartoscZTabeli) {
    const TOcena ocena = OcenaZTekstu(GetParam().tekst);
    EXPECT_EQ(ocena.Wartosc, GetParam().wartosc) << GetParam().tekst;
    EXPECT_EQ(ocena.Tekst, "");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, OcenaZTekstuTest,
    testing::Values(Przypadek{" Db ", std::int32_t{4}}, Przypadek{"+DB", TStalaPrzecinkowa{45000}},
                    Przypadek{"", std::monostate{}}, Przypadek{"  ", std::monostate{}},
                    Przypadek{"5", std::monostate{}}, Przypadek{"PLAGIAT", std::string("plagiat")},
                    Przypadek{"a", TStalaPrzecinkowa{40000}}, Przypadek{"u", std::int32_t{0}},
                    Przypadek{"d+", TStalaPrzecinkowa{15000}}, Przypadek{"NDST", std::int32_t{2}},
                    Przypadek{"CELUJ\xA5"
                              "CY",
                              TStalaPrzecinkowa{55000}},
                    Przypadek{"-", std::int32_t{-1}}, Przypadek{"rezygn", std::int32_t{-2}},
                    Przypadek{"niedopuszczony", std::int32_t{-3}},
                    Przypadek{"Nieobecny", std::int32_t{-1}},
                    Przypadek{"nieznany", std::monostate{}}));

TEST(TabelaOcen, MaTrzydziesciDwiePozycjeKrotszeNiz15Znakow) {
    const auto& tabela = TabelaOcen();
    EXPECT_EQ(tabela.size(), 32u);
    for (const auto& pozycja : tabela)
        EXPECT_LE(pozycja.Tekst.size(), 14u) << pozycja.Tekst;
    EXPECT_EQ(tabela[25].Tekst,
              "celuj\xB9"
              "cy");
    EXPECT_EQ(tabela[31].Tekst, "nieznany");
}

}  // namespace
