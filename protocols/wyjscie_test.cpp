#include "wyjscie.h"

#include <gtest/gtest.h>

#include <sstream>

#include "zmienna_srodowiska.h"

namespace {

struct Lokalizacja {
    const char* lcAll;
    const char* kodowanie;
};

class KodowanieUzytkownikaTest : public testing::TestWithParam<Lokalizacja> {};

TEST_P(KodowanieUzytkownikaTest, ZNazwyLokalizacji) {
    const ZmiennaSrodowiska lcAll("LC_ALL", GetParam().lcAll);
    EXPECT_EQ(KodowanieUzytkownika(), GetParam().kodowanie);
}

INSTANTIATE_TEST_SUITE_P(Tabela, KodowanieUzytkownikaTest,
                         testing::Values(Lokalizacja{"C", "UTF-8"}, Lokalizacja{"POSIX", "UTF-8"},
                                         Lokalizacja{"C.UTF-8", "UTF-8"},
                                         Lokalizacja{"xx_NIEZNANA.ISO-8859-2@euro", "ISO-8859-2"},
                                         Lokalizacja{"xx_NIEZNANA", "UTF-8"}));

struct Przekodowanie {
    const char* kodowanie;
    std::string wynik;  // of "Błąd zamiany" written in Windows-1250
};

class PrzekodujTest : public testing::TestWithParam<Przekodowanie> {};

TEST_P(PrzekodujTest, ZWindows1250DoKodowaniaWyjscia) {
    std::ostringstream strumien;
    TWyjscie wyjscie(strumien, GetParam().kodowanie);
    wyjscie.Linia(
        wyjscie.Przekoduj("B\xB3\xB9"
                          "d zamiany"));
    EXPECT_EQ(strumien.str(), GetParam().wynik + "\n");
}

INSTANTIATE_TEST_SUITE_P(Tabela, PrzekodujTest,
                         testing::Values(Przekodowanie{"UTF-8",
                                                       "B\xC5\x82\xC4\x85"
                                                       "d zamiany"},
                                         Przekodowanie{"ISO-8859-2",
                                                       "B\xB3\xB1"
                                                       "d zamiany"},
                                         Przekodowanie{"windows-1250",
                                                       "B\xB3\xB9"
                                                       "d zamiany"},
                                         Przekodowanie{"US-ASCII", "B??d zamiany"},
                                         Przekodowanie{"no-such-charset",
                                                       "B\xC5\x82\xC4\x85"
                                                       "d zamiany"}));

TEST(Sformatuj, WstawiaArgumentyPoKolei) {
    EXPECT_EQ(Sformatuj("%s(%s), lp: %d", {"numerAlbumu", "%d", "2"}), "numerAlbumu(%d), lp: 2");
    EXPECT_EQ(Sformatuj("100% %s %x", {"a"}), "100% a %x");
    EXPECT_EQ(Sformatuj("%s %s", {"a"}), "a %s");
}

}  // namespace
