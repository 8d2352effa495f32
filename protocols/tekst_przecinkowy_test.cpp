/*
 * Checks comma text in both directions: first writing and reading apart, each with a table of
 * cases, then a round trip through both. The tables include forms the writer does not produce,
 * such as blanks between fields or an unclosed quote, to fix how the reader treats them.
 */
#include "protocols/tekst_przecinkowy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testsupport/case_name.h"

namespace protocols {

namespace {

using Pola = std::vector<std::string>;

// A list of fields and the exact text expected from writing it.
struct Zapis {
    const char* name;
    Pola pola;
    std::string tekst;
};

// Failure messages show the case name instead of a dump of the whole structure.
void PrintTo(const Zapis& c, std::ostream* os) {
    *os << c.name;
}

class CommaSeparatedWriting : public testing::TestWithParam<Zapis> {};

TEST_P(CommaSeparatedWriting, QuotesOnlyWhenNeeded) {
    EXPECT_EQ(ZapiszTekstPrzecinkowy(GetParam().pola), GetParam().tekst);
}

// No fields and one empty field must differ in writing, hence "" in quotes for the second. The
// last case shows that neither a semicolon nor bytes above 127 call for quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommaSeparatedWriting,
    testing::Values(Zapis{"NoFields", {}, ""}, Zapis{"OneEmptyField", {""}, "\"\""},
                    Zapis{"TwoFields", {"a", "b"}, "a,b"},
                    Zapis{"AnEmptyMiddleField", {"a", "", "b"}, "a,,b"},
                    Zapis{"AnEmptyLastField", {"a", ""}, "a,"},
                    Zapis{"TwoEmptyFields", {"", ""}, ","}, Zapis{"ABlank", {"a b"}, "\"a b\""},
                    Zapis{"ATab", {"a\tb"}, "\"a\tb\""}, Zapis{"AComma", {"a,b"}, "\"a,b\""},
                    Zapis{"Quotes", {"say \"hi\""}, "\"say \"\"hi\"\"\""},
                    Zapis{"Windows1250AndASemicolon",
                          {"\xA3\xF3"
                           "d\x9F",
                           "x;y"},
                          "\xA3\xF3"
                          "d\x9F,x;y"}),
    testsupport::CaseName());

// The reverse of Zapis: a text and the fields expected from reading it.
struct Odczyt {
    const char* name;
    std::string tekst;
    Pola pola;
};

void PrintTo(const Odczyt& c, std::ostream* os) {
    *os << c.name;
}

class CommaSeparatedReading : public testing::TestWithParam<Odczyt> {};

TEST_P(CommaSeparatedReading, GivesTheFields) {
    EXPECT_EQ(CzytajTekstPrzecinkowy(GetParam().tekst), GetParam().pola);
}

// A comma ends the field before it and does not open a new one at the end of the text. So ",,"
// gives two empty fields and "a," gives one field, while ",a" does start with an empty one. A
// blank or a closing quote also ends a field, with no comma needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommaSeparatedReading,
    testing::Values(Odczyt{"Empty", "", {}}, Odczyt{"BlanksOnly", "  \t", {}},
                    Odczyt{"EmptyQuotes", "\"\"", {""}}, Odczyt{"TwoFields", "a,b", {"a", "b"}},
                    Odczyt{"ATrailingCommaIsDropped", "a,", {"a"}},
                    Odczyt{"AnEmptyFirstField", ",a", {"", "a"}},
                    Odczyt{"TwoEmptyFields", ",,", {"", ""}},
                    Odczyt{"AnEmptyMiddleField", "a,,b", {"a", "", "b"}},
                    Odczyt{"BlanksAroundFieldsAreDropped", "  a , b", {"a", "b"}},
                    Odczyt{"ABlankSeparates", "a b", {"a", "b"}},
                    Odczyt{"AQuotedBlank", "\"a b\",c", {"a b", "c"}},
                    Odczyt{"TextAfterAClosingQuote", "\"x\"y", {"x", "y"}},
                    Odczyt{"ADoubledQuote", "\"a\"\"b\"", {"a\"b"}},
                    Odczyt{"AnUnclosedQuote", "\"open", {"open"}}),
    testsupport::CaseName());

TEST(TekstPrzecinkowy, ReadsAtMostTheGivenNumberOfFields) {
    // The limit counts fields, not commas: the comma inside the quotes does not use it up, and "d"
    // is left unread.
    EXPECT_EQ(CzytajTekstPrzecinkowy("a,\"b,c\",d", 2), (Pola{"a", "b,c"}));
    EXPECT_EQ(CzytajTekstPrzecinkowy("a", 3), Pola{"a"});
    // A limit of zero gives no fields even though the text has some.
    EXPECT_EQ(CzytajTekstPrzecinkowy("a,b", 0), Pola{});
}

TEST(TekstPrzecinkowy, ReadingWhatWasWrittenGivesTheFieldsLessALastEmptyOne) {
    // The second list holds what needs quoting: outer blanks, a comma, quotes and a tab. The last
    // two end in an empty field, which reading drops.
    const std::vector<Pola> przypadki{{"1", "Kowalski", "Jan", "db"},
                                      {" a ", "b,c", "\"q\"", "\t"},
                                      {"a", "", "b"},
                                      {"a", "b", ""},
                                      {"", ""}};
    for (const Pola& pola : przypadki) {
        Pola oczekiwane = pola;
        // One trailing empty field is removed, not all of them: {"", ""} is written as "," and
        // reads back as {""}. A lone empty field would be kept, since it is written as a pair of
        // quotes.
        if (!oczekiwane.empty() && oczekiwane.back().empty() && oczekiwane.size() > 1)
            oczekiwane.pop_back();
        EXPECT_EQ(CzytajTekstPrzecinkowy(ZapiszTekstPrzecinkowy(pola)), oczekiwane)
            << ZapiszTekstPrzecinkowy(pola);
    }
}

}  // namespace

}  // namespace protocols
