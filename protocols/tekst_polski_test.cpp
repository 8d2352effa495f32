/*
 * Checks the Windows-1250 text helpers and the string list that looks up entries and key values
 * without regard to case. One table of pairs runs through both equality functions, so each row
 * shows where Polish and ASCII rules agree or part. The ordering tests look at the sign of the
 * result, not its size.
 */
#include "protocols/tekst_polski.h"

#include <gtest/gtest.h>

#include <ostream>

#include "protocols/lista_napisow.h"
#include "testsupport/case_name.h"

namespace protocols {

namespace {

TEST(Przytnij, RemovesBlanksAndControlCharactersAtTheEnds) {
    EXPECT_EQ(Przytnij(" \t a b \r\n"), "a b");
    // 0xA0 is the no-break space of Windows-1250; its code is above 32, so trimming keeps it.
    EXPECT_EQ(Przytnij("\xA0x\xA0"), "\xA0x\xA0");
    EXPECT_EQ(Przytnij("   "), "");
}

// One pair of texts with the answer expected from each of the two equality functions.
struct Para {
    const char* name;
    std::string a;
    std::string b;
    bool polskie;  // RowneBezWielkosci
    bool ascii;    // RowneBezWielkosciAscii
};

// GoogleTest calls this to show a failing parameter, which gives the case name instead of raw
// Windows-1250 bytes.
void PrintTo(const Para& c, std::ostream* os) {
    *os << c.name;
}

class CaseInsensitiveComparison : public testing::TestWithParam<Para> {};

TEST_P(CaseInsensitiveComparison, TellsPolishFromAscii) {
    EXPECT_EQ(RowneBezWielkosci(GetParam().a, GetParam().b), GetParam().polskie);
    EXPECT_EQ(RowneBezWielkosciAscii(GetParam().a, GetParam().b), GetParam().ascii);
}

// Some literals are split because a hex escape takes in as many hex digits as follow: "\xF3d"
// would be read as one escape, so the "d" starts a new literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaseInsensitiveComparison,
    testing::Values(Para{"AnAsciiWordInOtherCase", "numerAlbumu", "NUMERALBUMU", true, true},
                    Para{"PolishLettersInOtherCase",
                         "\xA3\xF3"
                         "d\x8F",
                         "\xB3\xD3"
                         "D\x9F",
                         true, false},  // ŁódŹ / łÓDź
                    Para{"MorePolishLettersInOtherCase", "\xAF\xF3\xB3w", "\xBF\xD3\xA3W", true,
                         false},  // Żółw / żÓŁW
                    Para{"ALetterAndItsOgonekDiffer", "a", "\xB9", false, false},  // a / ą
                    Para{"ALeadingBlankDiffers", "ab12", " ab12", false, false},
                    Para{"APrefixDiffers", "ab", "abc", false, false}),
    testsupport::CaseName());

TEST(PorownajPolsku, PolishOrderIgnoringCase) {
    EXPECT_LT(PorownajPolsku("Lz",
                             "\xA3"
                             "a"),
              0);                                 // Lz < Ła: Ł follows L
    // Byte order would fail here, as 0xA3 is greater than "M". Together with the check above, this
    // places Ł between L and M.
    EXPECT_LT(PorownajPolsku("\xA3z", "Ma"), 0);  // Łz < Ma
    EXPECT_LT(PorownajPolsku("Sz",
                             "\x8C"
                             "a"),
              0);  // Sz < Śa: Ś follows S
    EXPECT_EQ(PorownajPolsku("kowalski", "KOWALSKI"), 0);
    // The texts first differ at "!" against "o", and punctuation sorts before letters, so the
    // shorter surname comes first.
    EXPECT_LT(PorownajPolsku("Nowak!Anna", "Nowakowska!Ewa"), 0);
}

TEST(TListaNapisow, IndexOfFindsTheFirstMatchIgnoringCase) {
    TListaNapisow lista;
    lista.Add("imie");
    lista.Add(
        "\xA3\xB9"
        "ka");  // Łąka
    lista.Add("IMIE");
    // Entries 0 and 2 both match; the lower index is returned.
    EXPECT_EQ(lista.IndexOf("Imie"), 0);
    EXPECT_EQ(lista.IndexOf("\xB3\xA5"
                            "KA"),
              1);  // łĄKA
    EXPECT_EQ(lista.IndexOf("nazwisko"), -1);
}

TEST(TListaNapisow, ValuesReadsTheFirstKeyUpToTheFirstEqualsSign) {
    TListaNapisow lista;
    lista.Add("[Naglowek]");
    lista.Add("Rok = 2024");
    lista.Add("ROK=2025=a");
    lista.Add("rok=2026");
    // "Rok = 2024" is passed over because its key is "Rok " with a blank. The next line matches,
    // and its value keeps the second equals sign.
    EXPECT_EQ(lista.Values("rok"), "2025=a");
    // Blanks around the equals sign are not trimmed: the one before belongs to the key, the one
    // after to the value.
    EXPECT_EQ(lista.Values("Rok "), " 2024");
    EXPECT_EQ(lista.Values("Semestr"), "");
    // A line without an equals sign gives an empty value, just as a missing key does.
    EXPECT_EQ(lista.Values("[Naglowek]"), "");
}

}  // namespace

}  // namespace protocols
