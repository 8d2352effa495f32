/*
 * Checks the fields TQorLoader produces for a line, mainly through a table of inputs split at
 * semicolons with double quotes around quoted fields. Pola turns the loader's list into a vector,
 * so one comparison covers the number, order and content of the fields. Separate tests cover the
 * default characters, the moment at which a new separator takes effect, and the independence of
 * assigned fields from their source list.
 */
#include "protocols/qor_loader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"

namespace protocols {

namespace {

std::vector<std::string> Pola(const TQorLoader& dzielnik) {
    std::vector<std::string> pola;
    for (int i = 0; i < dzielnik.FieldsValues().Count(); ++i)
        pola.push_back(dzielnik.FieldsValues().Strings(i));
    return pola;
}

// The input is a std::string and not a C string because one case has a NUL inside it.
struct Przypadek {
    const char* name;
    std::string tekst;
    std::vector<std::string> pola;
};

void PrintTo(const Przypadek& c, std::ostream* os) {
    *os << c.name;
}

class SemicolonSplitting : public testing::TestWithParam<Przypadek> {};

TEST_P(SemicolonSplitting, GivesTheFieldsInOrder) {
    TQorLoader dzielnik;
    dzielnik.SetFieldSeparator(';');
    dzielnik.SetTextQuote('"');
    dzielnik.SetText(GetParam().tekst);
    // Text() returns the line whole even where splitting stops early: for the NUL case it holds
    // six characters, while the fields end at b.
    EXPECT_EQ(dzielnik.Text(), GetParam().tekst);
    EXPECT_EQ(Pola(dzielnik), GetParam().pola);
}

// In the doubled quotes case the outer pair encloses the field and each inner pair stands for one
// quote, which gives "hi" with its quotes. The six passed for the NUL case is the length of the
// literal; without it the string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SemicolonSplitting,
    testing::Values(Przypadek{"Empty", "", {""}}, Przypadek{"TabsOnly", "\t\t", {""}},
                    Przypadek{"TwoFields", "a;b", {"a", "b"}},
                    Przypadek{"AnEmptyMiddleField", "a;;b", {"a", "", "b"}},
                    Przypadek{"AnEmptyFirstField", ";a", {"", "a"}},
                    Przypadek{"AnEmptyLastField", "a;", {"a", ""}},
                    Przypadek{"TwoEmptyLastFields", "a;;", {"a", "", ""}},
                    Przypadek{"ASeparatorAlone", ";", {"", ""}},
                    Przypadek{"ATabAfterTheLastSeparator", "a;\t", {"a", ""}},
                    Przypadek{"ALeadingTab", "\ta", {"a"}},
                    Przypadek{"ATabBeforeASeparator", "a\t;b", {"a", "b"}},
                    Przypadek{"ATabInsideAFieldSeparatesToo", "ab\tcd", {"ab", "cd"}},
                    Przypadek{"BlanksAreKept", " a ; b ", {" a ", " b "}},
                    Przypadek{"AQuotedSeparator", "\"x;y\";z", {"x;y", "z"}},
                    Przypadek{"TextAfterAClosingQuoteIsAField", "\"ab\"cd;e", {"ab", "cd", "e"}},
                    Przypadek{"EmptyQuotes", "\"\"", {""}},
                    Przypadek{"DoubledQuotesInsideQuotes", "\"\"\"hi\"\"\"", {"\"hi\""}},
                    Przypadek{"AQuoteInsideAnUnquotedField", "a\"b;c", {"a\"b", "c"}},
                    Przypadek{"AnUnclosedQuote", "\"abc", {"abc"}},
                    Przypadek{"ADoubledQuoteInAnUnclosedField", "\"a\"\"b", {"a\"b"}},
                    Przypadek{"Windows1250Letters",
                              "\xB3\xF3"
                              "d\x9F;\xA3"
                              "A",
                              {"\xB3\xF3"
                               "d\x9F",
                               "\xA3"
                               "A"}},
                    Przypadek{"ANulEndsTheText", std::string("a;b\0;c", 6), {"a", "b"}}),
    testsupport::CaseName());

TEST(TQorLoader, SplitsAtCommasAndQuotesByDefault) {
    TQorLoader dzielnik;
    EXPECT_EQ(dzielnik.FieldSeparator(), ',');
    EXPECT_EQ(dzielnik.TextQuote(), '"');
    dzielnik.SetText("x,\"y, z\"");
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"x", "y, z"}));
}

// A new separator is just stored. The fields of the earlier line stay "a;b" and "c" until SetText
// splits again, so the separator has to be set before the text.
TEST(TQorLoader, ChangingTheSeparatorDoesNotSplitAgain) {
    TQorLoader dzielnik;
    dzielnik.SetText("a;b,c");
    dzielnik.SetFieldSeparator(';');
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"a;b", "c"}));
    dzielnik.SetText("a;b,c");
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"a", "b,c"}));
}

TEST(TQorLoader, AssignmentCopiesTheLine) {
    TListaNapisow pola;
    pola.Add("p");
    pola.Add("q");
    TQorLoader dzielnik;
    dzielnik.SetFieldsValues(pola);
    // Changing the source afterwards must not reach the loader, which holds a copy.
    pola.Put(0, "zmienione");
    EXPECT_EQ(Pola(dzielnik), (std::vector<std::string>{"p", "q"}));
}

}  // namespace

}  // namespace protocols
