#include "qor_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Pola(const TQorLoader& dzielnik) {
    std::vector<std::string> pola;
    for (int i = 0; i < dzielnik.FieldsValues().Count(); ++i)
        pola.push_back(dzielnik.FieldsValues().Strings(i));
    return pola;
}

struct Przypadek {
    std::string tekst;
    std::vector<std::string> pola;
};

class PodzialSrednikami : public testing::TestWithParam<Przypadek> {};

TEST_P(PodzialSrednikami, DajePolaWKolejnosci) {
    TQorLoader dzielnik;
    dzielnik.SetFieldSeparator(';');
    dzielnik.SetTextQuote('"');
    dzielnik.SetText(GetParam().tekst);
    EXPECT_EQ(dzielnik.Text(), GetParam().tekst);
    EXPECT_EQ(Pola(dzielnik), GetParam().pola);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PodzialSrednikami,
    testing::Values(Przypadek{"", {""}}, Przypadek{"\t\t", {""}}, Przypadek{"a;b", {"a", "b"}},
                    Przypadek{"a;;b", {"a", "", "b"}}, Przypadek{";a", {"", "a"}},
                    Przypadek{"a;", {"a", ""}}, Przypadek{"a;;", {"a", "", ""}},
                    Przypadek{";", {"", ""}}, Przypadek{"a;\t", {"a", ""}}, Przypadek{"\ta", {"a"}},
                    Przypadek{"a\t;b", {"a", "b"}}, Przypadek{"ab\tcd", {"ab", "cd"}},
                    Przypadek{" a ; b ", {" a ", " b "}}, Przypadek{"\"x;y\";z", {"x;y", "z"}},
                    Przypadek{"\"ab\"cd;e", {"ab", "cd", "e"}}, Przypadek{"\"\"", {""}},
                    Przypadek{"\"\"\"hi\"\"\"", {"\"hi\""}}, Przypadek{"a\"b;c", {"a\"b", "c"}},
                    Przypadek{"\"abc", {"abc"}}, Przypadek{"\"a\"\"b", {"a\"b"}},
                    Przypadek{"\xB3\xF3"
                              "d\x9F;\xA3"
                              "A",
                              {"\xB3\xF3"
                               "d\x9F",
                               "\xA3"
                               "A"}},
                    Przypadek{std::string("a;b\0;c", 6), {"a", "b"}}));

TEST(TQorLoader, DomyslnieDzieliPrzecinkamiICudzyslowem) {
    TQorLoader dzielnik;
    EXPECT_EQ(dzielnik.FieldSeparator(), ',');
    EXPECT_EQ(dzielnik.TextQuote(), '"');
    dzielnik.SetText("x,\"y, z\"");
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"x", "y, z"}));
}

TEST(TQorLoader, ZmianaSeparatoraNieDzieliPonownie) {
    TQorLoader dzielnik;
    dzielnik.SetText("a;b,c");
    dzielnik.SetFieldSeparator(';');
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"a;b", "c"}));
    dzielnik.SetText("a;b,c");
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"a", "b,c"}));
}

TEST(TQorLoader, PrzypisaniePolKopiujeLinie) {
    TListaNapisow pola;
    pola.Add("p");
    pola.Add("q");
    TQorLoader dzielnik;
    dzielnik.SetFieldsValues(pola);
    pola.Put(0, "zmienione");
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"p", "q"}));
}

}  // namespace
