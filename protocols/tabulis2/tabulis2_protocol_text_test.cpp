// Protocol text that is read as specified but probably not as meant (among it
// grades outside the grade table, rows longer than the layout and a file with
// LF line ends): a warning on standard error names the file and line; a UTF-8
// file with a byte-order mark is read as UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"
#include "workbooks/office/test_support/office_test_environment.h"
#include "workbooks/office/test_support/saved_workbook.h"
#include "workbooks/writers/test_support/protokol_testowy.h"

namespace {

// The first student row of testsupport::Protokol is line 12 of the file.
constexpr int FirstRowLine = 12;

// Makes a complete row of 14 fields for protocol 3, the number that gives the workbook its name
// egz_3.xls. Surname and grade are inserted unescaped, so a quote or a zero byte in them reaches
// the program as it is.
std::string Row(const std::string& album, const std::string& surname,
                const std::string& grade = "db") {
    return "3;MAT-1;Analiza;" + album + ";5" + album + ";" + surname + ";Jan;1;S1;G1;N;1;" + grade +
           ";1";
}

// One input file with the warnings it must cause, listed in the order they are printed. An empty
// list means that standard error must stay empty.
struct DoubtfulText {
    const char* name;
    std::string file;
    // Line offsets from the first row and the warnings there.
    std::vector<std::pair<int, std::string>> warnings;
    // What B10 of the workbook shows, in UTF-8.
    std::string firstSurname;
};

// GoogleTest finds this overload by the argument's type and prints the short name instead of the
// parameter's raw contents.
void PrintTo(const DoubtfulText& c, std::ostream* out) {
    *out << c.name;
}

const std::string Lf = "znak LF wewnątrz wiersza (wiersz kończy dopiero znak CR)";
const std::string Nul = "bajt o kodzie 0 w wierszu; dalszy tekst wiersza jest pomijany";
const std::string Unclosed = "niezamknięty cudzysłów; reszta wiersza trafia do jednego pola";
const std::string LikeUtf8 =
    "plik wygląda na zapisany w UTF-8 bez znacznika BOM, a jest czytany jako Windows-1250";
// Six is the count when a row breaks off in or after the surname, the sixth field. An unclosed
// quote gives six as well: five normal fields, then everything from the quote on as one.
std::string FewerFields(int fields) {
    return "za mało pól: w wierszu " + std::to_string(fields) + ", w DaneRekordu 14";
}
// Three rows joined by two line feeds count as 42 fields, 3 times 14. Their 39 semicolons alone
// would make 40, so each line feed is expected to separate fields too.
std::string MoreFields(int fields) {
    return "za dużo pól: w wierszu " + std::to_string(fields) + ", w DaneRekordu 14";
}

std::string File(const std::vector<std::string>& rows) {
    return testsupport::Protokol(testsupport::Naglowek, rows);
}

std::string UnknownGrade(const std::string& grade) {
    return "ocena \"" + grade + "\" spoza tabeli ocen; czytana jako pusta";
}

// Grade texts that look like grades but are none of the grade table.
const std::vector<std::string> GradesOutsideTheTable{"5",    "4,5", "3.5",  "dobry",
                                                     "bdb.", "cel", "db +", "dst-"};

DoubtfulText EveryGradeOutsideTheTable() {
    DoubtfulText c{"GradesOutsideTheTable", {}, {}, "Adamska"};
    std::vector<std::string> rows;
    for (const std::string& grade : GradesOutsideTheTable) {
        c.warnings.emplace_back(static_cast<int>(rows.size()), UnknownGrade(grade));
        rows.push_back(Row(std::to_string(rows.size() + 1), "Adamska", grade));
    }
    c.file = File(rows);
    return c;
}

// Built from the constants above, which are initialised in order of definition and so must stay
// ahead of this table. The zero byte case passes an explicit length of 6, as the string would
// otherwise end at that byte. A semicolon inside the surname shifts the later fields by one, so
// the grade is read from the field holding "1", hence its second warning. In the last case the
// euro sign exists in Windows-1250 and survives, while the numero sign turns into a question mark.
const DoubtfulText Cases[] = {
    {"CleanFile", File({Row("1", "Adamska"), Row("2", "Nowak")}), {}, "Adamska"},
    {"RowsEndingInLineFeedsOnly",
     File({Row("1", "Adamska") + "\n" + Row("2", "Nowak") + "\n" + Row("3", "Zieba")}),
     {{0, Lf}, {0, MoreFields(42)}},
     "Adamska"},
    {"NulByte",
     File({Row("1", "Adamska"), Row("2", std::string("No\0wak", 6))}),
     {{1, Nul}, {1, FewerFields(6)}},
     "Adamska"},
    {"UnclosedQuote",
     File({Row("1", "\"Adamska"), Row("2", "Nowak")}),
     {{0, Unclosed}, {0, FewerFields(6)}},
     "Adamska;Jan;1;S1;G1;N;1;db;1"},
    {"FewerFieldsThanTheLayout",
     File({"3;MAT-1;Analiza;1;51;Adamska"}),
     {{0, FewerFields(6)}},
     "Adamska"},
    EveryGradeOutsideTheTable(),
    {"SemicolonInsideASurname",
     File({"3;MAT-1;Analiza;1;51;Kowal;ska;Jan;1;S1;G1;N;1;db;1"}),
     {{0, MoreFields(15)}, {0, UnknownGrade("1")}},
     "Kowal"},
    {"Utf8WithoutByteOrderMark",
     File({Row("1", "Adamska"), Row("2", "Wi\xC5\x9Bniewska")}),
     {{1, LikeUtf8}},
     "Adamska"},
    {"Utf8WithByteOrderMark",
     "\xEF\xBB\xBF" + File({Row("1", "Wi\xC5\x9Bniewska"), Row("2", "\xC5\xBBuk")}),
     {},
     "Wiśniewska"},
    {"Utf8WithCharactersOutsideTheCodePage",
     "\xEF\xBB\xBF" + File({Row("1", "Wi\xC5\x9Bniewska\xE2\x82\xAC\xE2\x84\x96")}),
     {{0, "znaki spoza Windows-1250 zastąpiono znakiem ?"}},
     "Wiśniewska€?"},
};

// The case's file as egz.txt in a directory of its own, and tabulis2 run on it.
template <class Case>
class ProtocolFileTest : public testing::TestWithParam<Case> {
  protected:
    std::string Written() const {
        const std::string file = dir_.file("egz.txt").string();
        testsupport::writeFile(file, this->GetParam().file);
        return file;
    }
    static testsupport::ProgramResult Tabulis2(const std::string& file) {
        return testsupport::runProgram(std::string(TOOL_DIR) + "/tabulis2", {file}, {},
                                       {{"LC_ALL", "C.UTF-8"}});
    }

    const testsupport::TemporaryDirectory dir_;
};

class DoubtfulProtocolText : public ProtocolFileTest<DoubtfulText> {};

TEST_P(DoubtfulProtocolText, IsReadAsBeforeWithAWarningPerLine) {
    const std::string file = Written();
    testsupport::OfficeEnvironment::engine();

    const auto run = Tabulis2(file);

    std::string expected;
    for (const auto& [offset, text] : GetParam().warnings)
        expected +=
            file + ":" + std::to_string(FirstRowLine + offset) + ": ostrzeżenie: " + text + "\n";
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 0);
    const office::inspect::SavedWorkbook workbook(dir_.file("egz_3.xls").string());
    EXPECT_EQ(workbook.text("B10"), GetParam().firstSurname);
}

INSTANTIATE_TEST_SUITE_P(Files, DoubtfulProtocolText, testing::ValuesIn(Cases),
                         testsupport::CaseName());

// The file's CR LF line ends as Linux editors save them: LF alone.
std::string WithLineFeedsOnly(std::string text) {
    for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', cr))
        text.erase(cr, 1);
    return text;
}

struct LineFeedFile {
    const char* name;
    std::string file;
};

void PrintTo(const LineFeedFile& c, std::ostream* out) {
    *out << c.name;
}

const LineFeedFile LineFeedFiles[] = {
    {"Windows1250", WithLineFeedsOnly(File({Row("1", "B\xB9k"), Row("2", "Nowak")}))},
    {"Utf8WithByteOrderMark",
     "\xEF\xBB\xBF" + WithLineFeedsOnly(File({Row("1", "B\xC4\x85k"), Row("2", "Nowak")}))},
};

class ProtocolWithLineFeedsOnly : public ProtocolFileTest<LineFeedFile> {};

// Read as one line, so no protocol is found; the warning says why and how to convert the file.
TEST_P(ProtocolWithLineFeedsOnly, IsRefusedWithAWarningOnHowToConvertIt) {
    const std::string file = Written();

    const auto run = Tabulis2(file);

    EXPECT_EQ(run.err, file +
                           ":1: ostrzeżenie: plik ma końce wierszy LF bez CR, więc jest czytany "
                           "jako jeden wiersz; zapisz go z końcami wierszy CR LF (np. poleceniem "
                           "unix2dos z pakietu dos2unix)\n");
    EXPECT_EQ(run.out,
              "Błąd wykonania programu. Niewłaściwe parametry\n"
              "W plikach wykryto 0 protokoły(ów). Powinno być 1.\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("egz_3.xls")));
}

INSTANTIATE_TEST_SUITE_P(Files, ProtocolWithLineFeedsOnly, testing::ValuesIn(LineFeedFiles),
                         testsupport::CaseName());

}  // namespace
