/*
 * Checks the text and number helpers behind the office interface: code page conversion, footer
 * shortening, the user's locale, palette colours, formula rewriting and cell names. The tests call
 * plain functions and need no engine. Most run a table of inputs with expected results, and a
 * failing case is usually named by its input.
 */
#include <gtest/gtest.h>

#include <map>

#include "workbooks/office/cell_address.h"
#include "workbooks/office/cp1250.h"
#include "workbooks/office/excel_palette.h"
#include "workbooks/office/footer_text.h"
#include "workbooks/office/formula_text.h"
#include "workbooks/office/office.h"
#include "workbooks/office/test_support/read_back_form.h"
#include "workbooks/office/user_locale.h"

namespace office {
namespace {

// Covers the eighteen Polish letters in both directions; the no-break space, byte A0, must stay
// U+00A0 and not become a plain blank.
TEST(Cp1250, PolishLettersRoundTrip) {
    const std::string bytes =
        "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    const std::u16string text = decodeCp1250(bytes);
    EXPECT_EQ(text, u"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż");
    EXPECT_EQ(encodeCp1250(text), bytes);
    EXPECT_EQ(decodeCp1250("\xA0"), u"\u00A0");
}

// Encoding loses such characters without an error: one question mark stands for each, so "a",
// U+4E2D, "b" gives three bytes.
TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(encodeCp1250(u"a\u4E2Db"), "a?b");
    EXPECT_EQ(encodeCp1250(u""), "");
}

// Texts that hold while they have at most `room` characters, and what is kept of them.
TEST(ShortenedToHold, KeepsTheLongestBeginningThatHoldsWithTheMark) {
    struct Case {
        std::string text;
        std::size_t room;
        std::string kept;
    };
    const std::string mark = "\x85";  // the ellipsis in Windows-1250
    // The mark counts towards the room: of sixteen letters in a room of 10, nine stay beside it. A
    // text of exactly 10 is kept whole. Blanks left before the mark are dropped, so a room of 13
    // gives "Protokol nr" and the mark, only 12 characters. With no room at all the mark alone
    // comes back, though it does not hold either.
    const Case cases[] = {
        {"MAT-1", 10, "MAT-1"},
        {"ABCDEFGHIJKLMNOP", 10, "ABCDEFGHI\x85"},
        {"ABCDEFGHIJ", 10, "ABCDEFGHIJ"},
        {"ABCDEFGHIJK", 10, "ABCDEFGHI\x85"},
        {"Protokol nr 12345", 13, "Protokol nr\x85"},
        {"Protokol nr   12345", 14, "Protokol nr\x85"},
        {"ABC", 0, "\x85"},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const std::string kept = shortenedToHold(c.text, mark, [&](const std::string& text) {
            ++asked;
            return text.size() <= c.room;
        });
        EXPECT_EQ(kept, c.kept) << c.text;
        // One question for the whole text, then at most five for halving; five halvings tell 32
        // lengths apart, and the longest text here has 19 characters.
        EXPECT_LE(asked, 1 + 5) << c.text << ": asked more often than halving needs";
    }
}

// The room left beside centre and right parts whose characters all take two in the footer (a
// doubled "&" or a field's code) makes the footer's full 255 characters, and no more.
TEST(ExcelFooter, TheLeftPartsRoomIsWhatTheOtherPartsLeaveOfTheFooter) {
    for (const auto& [centre, right] : {std::pair<std::string, std::string>{"&&&", "&&&&&&&&"},
                                        {"&&&&&&&&&&&&", std::string(40, '&')}}) {
        // Only the character counts are passed, so two footer characters are reckoned for each.
        // For 3 and 8 the parts take 6 and 16, and with three part codes of 2 each the room is 255
        // - 28 = 227.
        const std::size_t room = leftFooterRoom(centre.size(), right.size());
        EXPECT_EQ(2 + room + 2 + footerLength(centre) + 2 + footerLength(right), excelFooterLength);
    }
    // The other parts alone would need 400 characters; the unsigned result must stop at 0 instead
    // of wrapping round.
    EXPECT_EQ(leftFooterRoom(100, 100), 0u);
    EXPECT_EQ(footerLength("A&B&&C"), 9u);
}

TEST(UserLocale, ComesFromTheFirstSetVariable) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string language;
        std::string country;
    };
    // LC_ALL goes before LC_NUMERIC, and that before LANG. The first one set decides even when it
    // names no language: LC_ALL=POSIX gives pl-PL although LC_NUMERIC says de_AT. An empty LANG
    // counts as unset, and a language without a country leaves the country empty.
    const Case cases[] = {
        {{}, "pl", "PL"},
        {{{"LANG", ""}}, "pl", "PL"},
        {{{"LANG", "de_DE.UTF-8"}}, "de", "DE"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "pl_PL.ISO-8859-2"}}, "pl", "PL"},
        {{{"LC_ALL", "en_GB@euro"}, {"LC_NUMERIC", "pl_PL"}}, "en", "GB"},
        {{{"LANG", "C.UTF-8"}}, "pl", "PL"},
        {{{"LANG", "POSIX"}, {"LC_NUMERIC", "de_AT"}}, "de", "AT"},
        {{{"LC_ALL", "POSIX"}, {"LC_NUMERIC", "de_AT"}}, "pl", "PL"},
        {{{"LANG", "pl"}}, "pl", ""},
    };
    for (const Case& c : cases) {
        // The lookup stands in for getenv, with null for a missing name, so the process
        // environment is not touched. The pointers it returns stay valid as long as the case's
        // map.
        const Locale locale = userDefaultLocale([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(locale.language, c.language);
        EXPECT_EQ(locale.country, c.country);
    }
}

// Colours are 0xRRGGBB, so entry 3 is pure red. Indexes count from 1, and both neighbours of the
// range 1 to 56 must throw.
TEST(ExcelPalette, GivesTheDefaultColours) {
    EXPECT_EQ(paletteColor(1), 0x000000);
    EXPECT_EQ(paletteColor(3), 0xFF0000);
    EXPECT_EQ(paletteColor(35), 0xCCFFCC);
    EXPECT_EQ(paletteColor(56), 0x333333);
    EXPECT_THROW(paletteColor(0), Error);
    EXPECT_THROW(paletteColor(57), Error);
}

// Only a whole word outside a text literal is changed, in its own letter case. A word already
// followed by a parenthesis, even after a blank, must not get a second pair.
TEST(FormulaText, BooleanConstantsBecomeCalls) {
    const std::pair<std::string, std::string> cases[] = {
        {"=VLOOKUP(J10,skala,1+1,FALSE)", "=VLOOKUP(J10,skala,1+1,FALSE())"},
        {"=IF(A1,true,False)", "=IF(A1,true(),False())"},
        {"=FALSE()", "=FALSE()"},
        {"=FALSE ()", "=FALSE ()"},
        {"=IF(A1=\"FALSE\",1,2)", "=IF(A1=\"FALSE\",1,2)"},
        {"=FALSE1+TRUEX+MYFALSE", "=FALSE1+TRUEX+MYFALSE"},
        {"=\"S:\" & M25", "=\"S:\" & M25"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(withBooleanCalls(formula), expected) << formula;
}

// Commas become semicolons only outside literals. The doubled quote in "c""d," does not end the
// literal, so the comma after it stays. Blanks are kept and boolean constants become calls as
// well.
TEST(FormulaText, ApiFormulaSeparatesArgumentsWithSemicolons) {
    const std::pair<std::string, std::string> cases[] = {
        {"=IF(A1=\"\",\"\", VLOOKUP(A1,skala,1+1 ,FALSE))",
         "=IF(A1=\"\";\"\"; VLOOKUP(A1;skala;1+1 ;FALSE()))"},
        {"=IF(A1=\"a,b\",\"c\"\"d,\",1)", "=IF(A1=\"a,b\";\"c\"\"d,\";1)"},
        {"=\"S:\" & M25", "=\"S:\" & M25"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(apiFormula(formula), expected) << formula;
}

// This form is what the workbook tests compare saved formulas with; the blank inside "S: " belongs
// to the text and must stay.
TEST(FormulaText, ReadBackFormDropsBlanksOutsideLiterals) {
    EXPECT_EQ(readBackForm("=IF(A1=\"\",\"nie ma\", VLOOKUP(A1,skala,1+1 ,FALSE))"),
              "=IF(A1=\"\",\"nie ma\",VLOOKUP(A1,skala,1+1,FALSE()))");
    EXPECT_EQ(readBackForm("=\"S: \" & M25"), "=\"S: \"&M25");
}

}  // namespace
}  // namespace office

namespace office {
namespace {

// Column letters count in base 26 without a zero: AA follows Z and is 26 from zero, XFD is 16383.
// The wrong names include the first column and row past the sheet, XFE and 1048577, and spellings
// that are refused rather than tidied: lower case, a leading zero, dollar signs.
TEST(CellAddress, NamesBecomeZeroBasedPositions) {
    const std::pair<std::string, CellPosition> cases[] = {{"A1", {0, 0}},
                                                          {"J12", {9, 11}},
                                                          {"Z9", {25, 8}},
                                                          {"AA10", {26, 9}},
                                                          {"XFD1048576", {16383, 1048575}}};
    for (const auto& [name, position] : cases)
        EXPECT_EQ(cellPosition(name), position) << name;
    for (const char* wrong : {"", "A", "12", "A0", "a1", "A1B", "XFE1", "A1048577", "A01", "$A$1"})
        EXPECT_THROW(cellPosition(wrong), Error) << wrong;
}

}  // namespace
}  // namespace office
