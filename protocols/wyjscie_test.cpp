/*
 * Checks how the output charset is chosen, how Windows-1250 messages are converted to it and how
 * patterns are filled. The charset cases set LC_ALL for the length of one test, while the
 * conversion cases write to a string stream with an explicit charset, so they do not depend on the
 * locale of the machine.
 */
#include "protocols/wyjscie.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "protocols/test_support/zmienna_srodowiska.h"
#include "testsupport/case_name.h"

namespace protocols {

namespace {

struct Lokalizacja {
    const char* name;
    // The value given to LC_ALL for the case.
    const char* lcAll;
    const char* kodowanie;
};

// Names the case in failure messages in place of the raw structure.
void PrintTo(const Lokalizacja& c, std::ostream* os) {
    *os << c.name;
}

class KodowanieUzytkownikaTest : public testing::TestWithParam<Lokalizacja> {};

TEST_P(KodowanieUzytkownikaTest, ComesFromTheLocaleName) {
    // LC_ALL takes precedence over LC_CTYPE and LANG, so the settings of the machine do not affect
    // the result. The destructor puts the old value back.
    const ZmiennaSrodowiska lcAll("LC_ALL", GetParam().lcAll);
    EXPECT_EQ(KodowanieUzytkownika(), GetParam().kodowanie);
}

// The xx_NIEZNANA names stand for locales that are not installed, which leads to the branch that
// parses the name. From "xx_NIEZNANA.ISO-8859-2@euro" it keeps the part between the dot and "@";
// without a dot nothing is left and UTF-8 is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, KodowanieUzytkownikaTest,
    testing::Values(Lokalizacja{"C", "C", "UTF-8"}, Lokalizacja{"Posix", "POSIX", "UTF-8"},
                    Lokalizacja{"CUtf8", "C.UTF-8", "UTF-8"},
                    Lokalizacja{"AnUnknownLocaleWithACharset", "xx_NIEZNANA.ISO-8859-2@euro",
                                "ISO-8859-2"},
                    Lokalizacja{"AnUnknownLocaleWithoutACharset", "xx_NIEZNANA", "UTF-8"}),
    testsupport::CaseName());

// An output charset and the bytes the same message must have in it.
struct Przekodowanie {
    const char* name;
    const char* kodowanie;
    std::string wynik;  // of "Błąd zamiany" written in Windows-1250
};

void PrintTo(const Przekodowanie& c, std::ostream* os) {
    *os << c.name;
}

class PrzekodujTest : public testing::TestWithParam<Przekodowanie> {};

TEST_P(PrzekodujTest, FromWindows1250ToTheOutputEncoding) {
    std::ostringstream strumien;
    TWyjscie wyjscie(strumien, GetParam().kodowanie);
    // 0xB3 and 0xB9 are ł and ą in Windows-1250. Converting first and then writing is the order
    // callers of Linia must follow.
    wyjscie.Linia(
        wyjscie.Przekoduj("B\xB3\xB9"
                          "d zamiany"));
    EXPECT_EQ(strumien.str(), GetParam().wynik + "\n");
}

// ISO-8859-2 shares the byte for ł but has ą at 0xB1, so copying bytes unchanged would fail there.
// US-ASCII has neither letter and gives two question marks. The unknown charset must give the same
// bytes as UTF-8.
INSTANTIATE_TEST_SUITE_P(Cases, PrzekodujTest,
                         testing::Values(Przekodowanie{"Utf8", "UTF-8",
                                                       "B\xC5\x82\xC4\x85"
                                                       "d zamiany"},
                                         Przekodowanie{"Iso88592", "ISO-8859-2",
                                                       "B\xB3\xB1"
                                                       "d zamiany"},
                                         Przekodowanie{"Windows1250", "windows-1250",
                                                       "B\xB3\xB9"
                                                       "d zamiany"},
                                         Przekodowanie{"UsAscii", "US-ASCII", "B??d zamiany"},
                                         Przekodowanie{"AnUnknownCharset", "no-such-charset",
                                                       "B\xC5\x82\xC4\x85"
                                                       "d zamiany"}),
                         testsupport::CaseName());

TEST(Sformatuj, InsertsTheArgumentsInTurn) {
    // The "%d" that arrives as an argument is not filled in; "2" goes to the marker of the pattern
    // itself.
    EXPECT_EQ(Sformatuj("%s(%s), lp: %d", {"numerAlbumu", "%d", "2"}), "numerAlbumu(%d), lp: 2");
    // A percent sign followed by neither "s" nor "d" is ordinary text and uses up no argument.
    EXPECT_EQ(Sformatuj("100% %s %x", {"a"}), "100% a %x");
    // With too few arguments the leftover marker stays visible in the message.
    EXPECT_EQ(Sformatuj("%s %s", {"a"}), "a %s");
}

}  // namespace

}  // namespace protocols
