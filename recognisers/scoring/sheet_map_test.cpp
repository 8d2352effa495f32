/*
 * Checks that a sheet map survives writing and reading, that faulty maps are refused with the
 * right line and message, and that SheetMap joins several maps. Texts built from `header` and
 * `line` go through readSheetMap, and the pages or the InputError that come back are compared. Bad
 * texts run as parameters of BadMap, while clashes between maps need SheetMap::add, since
 * readSheetMap sees one text at a time.
 */
#include "recognisers/scoring/sheet_map.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "recognisers/scoring/input_text.h"
#include "recognisers/scoring/test_support/input_errors.h"
#include "recognisers/scoring/test_support/sheet_map_file.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/temporary_directory.h"

namespace scoring {
namespace {

// The four numbers come from encodeSheetCode, so they pass the check and only `rest` can be at
// fault. `rest` is pasted in unquoted: a caller may put in too many fields or an open quote on
// purpose.
std::string line(SheetCode code, const std::string& rest) {
    const SheetNumbers n = encodeSheetCode(code);
    return std::to_string(n[0]) + ";" + std::to_string(n[1]) + ";" + std::to_string(n[2]) + ";" +
           std::to_string(n[3]) + ";" + std::to_string(code.variant) + ";" + rest + "\n";
}

const std::string header = std::string(sheetMapHeader) + "\n";

// The names hold a semicolon, quotes and outer spaces, so the test fails if the writer leaves out
// the quoting or the reader trims these fields.
TEST(SheetMap, WrittenPagesReadBackInPageOrder) {
    const std::vector<StudentSheet> pages = {
        {{1, 0}, {"100001", "Żak", "Łucja"}},
        {{2, 1}, {"100002", "Nowak; Kowalska", "Anna \"Ania\""}},
        {{600, 7}, {"100003", " Lis", "Ewa "}},
    };
    const std::string text = formatSheetMap(pages);
    EXPECT_TRUE(text.starts_with(header));
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::vector<MappedSheet> read = readSheetMap(text, "karty.csv");
    ASSERT_EQ(read.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(read[i].sheet, pages[i]);
        EXPECT_EQ(read[i].line, static_cast<int>(i) + 2);
        EXPECT_EQ(read[i].file, "karty.csv");
    }
}

TEST(SheetMap, AcceptsAByteOrderMarkAndCarriageReturns) {
    std::string crlf =
        "\xEF\xBB\xBF" + std::string(sheetMapHeader) + "\r\n" + line({7, 0}, "1;A;B");
    // `line` ends in a bare "\n"; the "\r" goes in just before that last character, so that the
    // record ends in CR LF like the header. If the reader kept it, the first name would be "B\r".
    crlf.insert(crlf.size() - 1, "\r");
    const auto read = readSheetMap(crlf, "karty.csv");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].sheet.code, (SheetCode{7, 0}));
    EXPECT_EQ(read[0].sheet.student.firstName, "B");
}

TEST(SheetMap, IsWrittenByReplacement) {
    testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("karty.csv").string();
    testsupport::writeFile(path, "old");
    writeSheetMap(path, {{{3, 2}, {"9", "Nowak", "Jan"}}});
    EXPECT_EQ(testsupport::readFile(path), formatSheetMap({{{3, 2}, {"9", "Nowak", "Jan"}}}));
    // One entry in the directory means that the write left no temporary file beside the map.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

class BadMap : public ::testing::TestWithParam<InputErrorCase> {};

TEST_P(BadMap, IsRefusedNamingTheLineAndWhatIsWrong) {
    const InputErrorCase& c = GetParam();
    expectInputError([&] { readSheetMap(c.text, "karty.csv"); }, "karty.csv", c.line, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, BadMap,
    ::testing::Values(
        InputErrorCase{"emptyFile", "", 1,
                       "pierwszy wiersz musi brzmieć „A;B;C;D;wariant;numerAlbumu;nazwisko;imie”"},
        InputErrorCase{"wrongHeader", "A;B;C;D;wariant;album;nazwisko;imie\n", 1,
                       "pierwszy wiersz musi brzmieć „A;B;C;D;wariant;numerAlbumu;nazwisko;imie”"},
        InputErrorCase{"noPages", header, 1, "mapa nie ma żadnej karty"},
        InputErrorCase{"sevenFields", header + "1;0;0;0;0;1;Nowak\n", 2,
                       "7 pól zamiast 8 (A;B;C;D;wariant;numerAlbumu;nazwisko;imie)"},
        InputErrorCase{"nineFields", header + line({1, 0}, "1;Nowak;Jan;x"), 2,
                       "9 pól zamiast 8 (A;B;C;D;wariant;numerAlbumu;nazwisko;imie)"},
        InputErrorCase{"unclosedQuote", header + line({1, 0}, "1;\"Nowak;Jan"), 2,
                       "niezamknięty cudzysłów albo znak po cudzysłowie zamykającym"},
        InputErrorCase{"numberNotANumber", header + "1;x;0;0;0;1;Nowak;Jan\n", 2,
                       "pole B nie jest liczbą: „x”"},
        InputErrorCase{"checkNumberWrong", header + "1;1;0;0;0;1;Nowak;Jan\n", 2,
                       "liczby 1;1;0;0 nie są kodem żadnej karty (nie zgadza się liczba "
                       "kontrolna B)"},
        InputErrorCase{"noNumbers", header + "0;0;0;0;0;1;Nowak;Jan\n", 2,
                       "liczby 0;0;0;0 nie są kodem żadnej karty (nie zgadza się liczba "
                       "kontrolna B)"},
        InputErrorCase{"variantDiffersFromC", header + "1;0;0;0;1;1;Nowak;Jan\n", 2,
                       "wariant 1 różni się od liczby C = 0"},
        InputErrorCase{"noAlbumNumber", header + line({1, 0}, " ;Nowak;Jan"), 2,
                       "brak numeru albumu"},
        InputErrorCase{"notUtf8", header + line({1, 0}, "1;Nowak;J\xB3zef"), 2,
                       "tekst nie jest zapisany w UTF-8"},
        InputErrorCase{"albumWithTwoCodes",
                       header + line({1, 0}, "1;Nowak;Jan") + "\n" + line({2, 0}, "1;Nowak;Jan"), 4,
                       "numer albumu 1 ma już kartę w wierszu 2"},
        InputErrorCase{"codeTwice",
                       header + line({1, 0}, "1;Nowak;Jan") + line({1, 0}, "2;Lis;Ewa"), 3,
                       "te same liczby są już w wierszu 2"}),
    testsupport::CaseName());

TEST(SheetMap, FindsStudentsByCodeAcrossMapsOfReprints) {
    SheetMap map;
    map.add(readSheetMap(header + line({1, 0}, "11;Nowak;Jan") + line({2, 1}, "12;Lis;Ewa"),
                         "karty.csv"));
    // The second map gives student 12 another code and repeats code {1, 0} for student 11, which
    // is no clash because the student is the same.
    map.add(readSheetMap(header + line({40, 1}, "12;Lis;Ewa") + line({1, 0}, "11;Nowak;Jan"),
                         "dodruk.csv"));
    ASSERT_NE(map.find({40, 1}), nullptr);
    EXPECT_EQ(map.find({40, 1})->sheet.student.album, "12");
    EXPECT_EQ(map.find({40, 1})->file, "dodruk.csv");
    EXPECT_EQ(map.find({2, 1})->sheet.student.album, "12");
    // The variant is part of the look-up: {2, 1} is known, {2, 0} is not.
    EXPECT_EQ(map.find({2, 0}), nullptr);
    EXPECT_EQ(map.findStudent("11")->sheet.code, (SheetCode{1, 0}));
    EXPECT_EQ(map.findStudent("13"), nullptr);
    ASSERT_EQ(map.students().size(), 2u);
    EXPECT_EQ(map.students()[0]->sheet.student.album, "11");
    EXPECT_EQ(map.students()[1]->sheet.student.album, "12");
}

TEST(SheetMap, RefusesACodeThatAnotherMapGivesToAnotherStudent) {
    SheetMap map;
    map.add(readSheetMap(header + line({1, 0}, "11;Nowak;Jan"), "karty.csv"));
    try {
        map.add(readSheetMap(header + line({5, 0}, "13;Lis;Ewa") + line({1, 0}, "12;Lis;Ewa"),
                             "dodruk.csv"));
        // FAIL records the failure and leaves the test; without it an accepted map would pass
        // unnoticed, as the check stands in the catch block.
        FAIL() << "accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "dodruk.csv, wiersz 3: te same liczby ma w karty.csv, wiersz 2 student 11");
    }
}

TEST(SheetMap, ErrorsReadAsFileLineAndProblem) {
    try {
        readSheetMap("x", "karty.csv");
        FAIL() << "accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "karty.csv, wiersz 1: pierwszy wiersz musi brzmieć "
                  "„A;B;C;D;wariant;numerAlbumu;nazwisko;imie”");
    }
}

TEST(SheetMap, AnUnreadableFileIsAnInputErrorOfTheFile) {
    testsupport::TemporaryDirectory dir;
    const std::string path = dir.file("brak.csv").string();
    try {
        readSheetMapFile(path);
        FAIL() << "accepted";
    } catch (const InputError& e) {
        // Of the file as a whole: no line named.
        EXPECT_TRUE(std::string(e.what()).starts_with(path + ": nie można odczytać pliku"))
            << e.what();
    }
    // A directory exists but cannot be read as a map; it has to give InputError as well.
    EXPECT_THROW(readSheetMapFile(dir.path().string()), InputError);
}

}  // namespace
}  // namespace scoring
