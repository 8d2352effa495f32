#include "tekst_przecinkowy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pola = std::vector<std::string>;

struct Zapis {
    Pola pola;
    std::string tekst;
};

class ZapisPrzecinkami : public testing::TestWithParam<Zapis> {};

TEST_P(ZapisPrzecinkami, CytujeTylkoGdyTrzeba) {
    EXPECT_EQ(ZapiszTekstPrzecinkowy(GetParam().pola), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(Tabela, ZapisPrzecinkami,
                         testing::Values(Zapis{{}, ""}, Zapis{{""}, "\"\""},
                                         Zapis{{"a", "b"}, "a,b"}, Zapis{{"a", "", "b"}, "a,,b"},
                                         Zapis{{"a", ""}, "a,"}, Zapis{{"", ""}, ","},
                                         Zapis{{"a b"}, "\"a b\""}, Zapis{{"a\tb"}, "\"a\tb\""},
                                         Zapis{{"a,b"}, "\"a,b\""},
                                         Zapis{{"say \"hi\""}, "\"say \"\"hi\"\"\""},
                                         Zapis{{"\xA3\xF3"
                                                "d\x9F",
                                                "x;y"},
                                               "\xA3\xF3"
                                               "d\x9F,x;y"}));

struct Odczyt {
    std::string tekst;
    Pola pola;
};

class OdczytPrzecinkow : public testing::TestWithParam<Odczyt> {};

TEST_P(OdczytPrzecinkow, DajePola) {
    EXPECT_EQ(CzytajTekstPrzecinkowy(GetParam().tekst), GetParam().pola);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, OdczytPrzecinkow,
    testing::Values(Odczyt{"", {}}, Odczyt{"  \t", {}}, Odczyt{"\"\"", {""}},
                    Odczyt{"a,b", {"a", "b"}}, Odczyt{"a,", {"a"}}, Odczyt{",a", {"", "a"}},
                    Odczyt{",,", {"", ""}}, Odczyt{"a,,b", {"a", "", "b"}},
                    Odczyt{"  a , b", {"a", "b"}}, Odczyt{"a b", {"a", "b"}},
                    Odczyt{"\"a b\",c", {"a b", "c"}}, Odczyt{"\"x\"y", {"x", "y"}},
                    Odczyt{"\"a\"\"b\"", {"a\"b"}}, Odczyt{"\"open", {"open"}}));

TEST(TekstPrzecinkowy, OdczytNajwyzejKilkuPol) {
    EXPECT_EQ(CzytajTekstPrzecinkowy("a,\"b,c\",d", 2), (Pola{"a", "b,c"}));
    EXPECT_EQ(CzytajTekstPrzecinkowy("a", 3), Pola{"a"});
    EXPECT_EQ(CzytajTekstPrzecinkowy("a,b", 0), Pola{});
}

TEST(TekstPrzecinkowy, OdczytZapisuOddajePolaBezOstatniegoPustego) {
    const std::vector<Pola> przypadki{{"1", "Kowalski", "Jan", "db"},
                                      {" a ", "b,c", "\"q\"", "\t"},
                                      {"a", "", "b"},
                                      {"a", "b", ""},
                                      {"", ""}};
    for (const Pola& pola : przypadki) {
        Pola oczekiwane = pola;
        if (!oczekiwane.empty() && oczekiwane.back().empty() && oczekiwane.size() > 1)
            oczekiwane.pop_back();
        EXPECT_EQ(CzytajTekstPrzecinkowy(ZapiszTekstPrzecinkowy(pola)), oczekiwane)
            << ZapiszTekstPrzecinkowy(pola);
    }
}

}  // namespace
