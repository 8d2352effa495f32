// sheetform --students: one sheet per student of a protocol in its grade sheet's order, the sheet
// map beside the PDF, reprints for one student, serials that never repeat across runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "recognisers/sheetform/test_support/protocol_files.h"
#include "recognisers/sheetform/test_support/sheet_maps.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using sheetform_test::MapLine;
using ::testing::HasSubstr;
using testsupport::runProgram;

const fs::path sheetform = fs::path(TOOL_DIR) / "sheetform";

class StudentForms : public ::testing::Test {
  protected:
    // Declared before dir, which is initialised from it; members are initialised in order of
    // declaration.
    const testsupport::TemporaryDirectory work;
    const fs::path dir = work.path();

    // The protocol is written out of order, so a map in grade sheet order shows that the program
    // sorted the students and did not just copy the rows.
    void SetUp() override {
        sheetform_test::writeProtocol(dir / "protokol.txt",
                                      sheetform_test::shuffled(sheetform_test::fortyStudents()));
    }

    // Runs sheetform in the directory; expects success, the PDF's and the map's paths on
    // standard output and `warnings` on standard error.
    std::vector<MapLine> printed(const std::vector<std::string>& args,
                                 const std::string& warnings = "") const {
        // args[1] must be the PDF's name: the paths expected on standard output and the map that
        // is read are both derived from it, karty.pdf giving karty.csv. Standard error is compared
        // whole, so an unexpected warning fails the test too.
        const auto run = runProgram(sheetform, args, dir);
        EXPECT_EQ(run.status, 0) << run.err;
        const fs::path pdf = dir / args[1];
        const fs::path map = fs::path(pdf).replace_extension(".csv");
        EXPECT_EQ(run.out, pdf.string() + "\n" + map.string() + "\n");
        EXPECT_EQ(run.err, warnings);
        return sheetform_test::readMapLines(map);
    }

    // Extracts one page by giving it as both first and last, with "-" sending the text to standard
    // output. Line ends become spaces so that a phrase can be found even where the page breaks it
    // over two lines.
    std::string pageText(const std::string& pdf, int page) const {
        const auto run =
            runProgram("/usr/bin/pdftotext",
                       {"-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"}, dir);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string text = run.out;
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
};

// A serial is split over two of the sheet's numbers: A holds the part below 512 and D counts the
// 512s. A=41 with D=0 is serial 41; A=1 with D=1 is 513.
int serialOf(const MapLine& line) {
    return line.numbers[0] + 512 * line.numbers[3];
}

TEST_F(StudentForms, GiveEachStudentOfTheGradeSheetsOrderASheetAndALineOfTheMap) {
    const auto map =
        printed({"forms", "karty.pdf", "--students", "protokol.txt", "--variants", "2"});
    const auto& students = sheetform_test::fortyStudents();
    ASSERT_EQ(map.size(), students.size());
    // Serials start at 1 while places start at 0, and variants alternate by place: the student at
    // index 3 has serial 4 and variant 3 mod 2 = 1, printed as B. The same variant must also stand
    // in the sheet's third number, C.
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_EQ(map[i].album, students[i].album) << i;
        EXPECT_EQ(map[i].surname, students[i].surname) << i;
        EXPECT_EQ(map[i].firstName, students[i].firstName) << i;
        EXPECT_EQ(serialOf(map[i]), static_cast<int>(i) + 1);
        EXPECT_EQ(map[i].variant, static_cast<int>(i % 2));
        EXPECT_EQ(map[i].numbers[2], map[i].variant);
    }
    // Each page names its student and shows its sheet as a person reads it.
    for (const int page : {1, 4, 40}) {
        const std::string text = pageText("karty.pdf", page);
        const auto& s = students[page - 1];
        EXPECT_THAT(text, HasSubstr(s.album));
        EXPECT_THAT(text, HasSubstr(s.firstName));
        // The double surname on page 4 may be split over lines at its hyphen, so only the part
        // before it is looked for. Without a hyphen find gives npos and substr keeps the whole
        // surname.
        EXPECT_THAT(text, HasSubstr(s.surname.substr(0, s.surname.find('-'))));
        EXPECT_THAT(text, HasSubstr("Karta nr " + std::to_string(page) + ", wariant " +
                                    (page % 2 == 1 ? "A" : "B")));
        EXPECT_THAT(text, HasSubstr("Podpis"));
    }
}

TEST_F(StudentForms, ANewSheetForOneStudentKeepsTheirVariantAndTakesTheNextSerial) {
    printed({"forms", "karty.pdf", "--students", "protokol.txt", "--variants", "3"});
    const auto& student = sheetform_test::fortyStudents()[4];  // variant 4 mod 3 = B
    // The reprint gives no --variants, so variant B can only come from karty.csv, the map the
    // first run left in the directory. That run used serials 1 to 40, hence 41 here.
    const auto reprint =
        printed({"forms", "nowa.pdf", "--students", "protokol.txt", "--only", student.album});
    ASSERT_EQ(reprint.size(), 1u);
    EXPECT_EQ(reprint[0].album, student.album);
    EXPECT_EQ(reprint[0].variant, 1);
    EXPECT_EQ(serialOf(reprint[0]), 41);
    EXPECT_THAT(pageText("nowa.pdf", 1), HasSubstr("Karta nr 41, wariant B"));
}

// Nothing was printed before in this directory, so the variant is worked out from the place in
// grade sheet order: index 5 with four variants gives 5 mod 4 = 1, which is B. The fallback is a
// warning, not a failure.
TEST_F(StudentForms, ANewSheetForAStudentNoMapNamesTakesTheVariantOfTheirPlace) {
    const auto& student = sheetform_test::fortyStudents()[5];
    const auto reprint = printed(
        {"forms", "nowa.pdf", "--students", "protokol.txt", "--only", student.album, "--variants",
         "4"},
        "sheetform: warning: no sheet map beside the forms names the student of album number " +
            student.album + ": variant B, by the student's place in the protocol\n");
    ASSERT_EQ(reprint.size(), 1u);
    EXPECT_EQ(reprint[0].variant, 1);
}

TEST_F(StudentForms, SerialsGoOnAfterEveryMapBesideThemAndAReuseIsNamed) {
    // The first run takes serials 1 to 5, so the forty students get 6 to 45. Starting again at 44
    // for three pages gives 44 to 46, of which 44 and 45 are already in karty.csv; the warning
    // names just those two, and the sheets are still printed.
    printed({"forms", "seria.pdf", "--serial", "--pages", "5"});
    const auto students = printed({"forms", "karty.pdf", "--students", "protokol.txt"});
    EXPECT_EQ(serialOf(students.front()), 6);
    EXPECT_EQ(serialOf(students.back()), 45);
    const auto again =
        printed({"forms", "znowu.pdf", "--serial", "--pages", "3", "--serial-from", "44"},
                "sheetform: warning: the serials 44-45 of " + (dir / "karty.csv").string() +
                    " printed again: two sheets of one exam carry the same numbers\n");
    EXPECT_EQ(serialOf(again.front()), 44);
}

// The second run repeats the first command exactly. Both files are compared by content, because a
// refusal that came after the PDF was replaced would leave sheets that no longer match their map.
TEST_F(StudentForms, AMapThatExistsIsNeverReplaced) {
    printed({"forms", "karty.pdf", "--students", "protokol.txt"});
    const std::string map = testsupport::readFile(dir / "karty.csv");
    const std::string pdf = testsupport::readFile(dir / "karty.pdf");
    const auto run =
        runProgram(sheetform, {"forms", "karty.pdf", "--students", "protokol.txt"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "sheetform: karty.csv already exists: the sheets it lists may be handed out already; "
              "print under another name, or remove it if its sheets were never used\n");
    EXPECT_EQ(testsupport::readFile(dir / "karty.csv"), map);
    EXPECT_EQ(testsupport::readFile(dir / "karty.pdf"), pdf);
}

struct ProtocolCase {
    const char* name;
    std::vector<sheetform_test::ProtocolStudent> students;
    std::vector<std::string> extra;  // after the command line's protocol
    int status;
    std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ProtocolCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const ProtocolCase& c, std::ostream* os) {
    *os << c.name;
}

// Deriving from StudentForms gives each case its own directory. SetUp still writes the good
// protokol.txt there, so the bad protocol goes under another name.
class BadProtocol : public StudentForms, public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(BadProtocol, IsRefusedWithItsReasonAndNothingIsWritten) {
    const ProtocolCase& c = GetParam();
    sheetform_test::writeProtocol(dir / "zly.txt", c.students);
    std::vector<std::string> args = {"forms", "karty.pdf", "--students", "zly.txt"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const auto run = runProgram(sheetform, args, dir);
    // Standard error must be exactly the one refusal, and neither output may exist: the protocol
    // has to be checked before a file is made.
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, "sheetform: " + c.message + "\n");
    EXPECT_FALSE(fs::exists(dir / "karty.pdf"));
    EXPECT_FALSE(fs::exists(dir / "karty.csv"));
}

// All four are refused as bad input, status 2. In the case of the repeated album number the
// message names Jan Lis first although Anna Nowak's row comes first in the file. The last protocol
// is good in itself and is refused only because --only asks for an absent album number.
INSTANTIATE_TEST_SUITE_P(
    Protocols, BadProtocol,
    ::testing::Values(
        ProtocolCase{"noStudents", {}, {}, 2, "zly.txt lists no students"},
        ProtocolCase{
            "anAlbumNumberTwice",
            {{"1", "Nowak", "Anna"}, {"1", "Lis", "Jan"}},
            {},
            2,
            "zly.txt: the album number 1 stands twice, for \"Jan Lis\" and \"Anna Nowak\""},
        ProtocolCase{"noAlbumNumber",
                     {{"1", "Nowak", "Anna"}, {"", "Lis", "Jan"}},
                     {},
                     2,
                     "zly.txt: a student row without an album number (numerAlbumu), for \"Jan "
                     "Lis\""},
        ProtocolCase{"noSuchStudent",
                     {{"1", "Nowak", "Anna"}},
                     {"--only", "2"},
                     2,
                     "zly.txt has no student of album number 2"}),
    testsupport::CaseName());

// Saved by a Linux editor: one line as tabulis2 reads it, so no students; the reader's warning
// says why before the refusal.
TEST_F(StudentForms, AProtocolWithLineFeedsOnlyIsRefusedAfterTheWarningThatSaysWhy) {
    testsupport::writeFile(dir / "lf.txt",
                           "[Naglowek]\nDaneRekordu=numerAlbumu;nazwisko;imie\n[ListaStudentow]\n"
                           "1;Nowak;Anna\n");
    const auto run = runProgram(sheetform, {"forms", "karty.pdf", "--students", "lf.txt"}, dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("sheetform: lf.txt:1: ostrzeżenie: plik ma końce wierszy LF"));
    // The leading line feed in the expected text requires the refusal to start a line of its own
    // after the warning. It names no student, unlike the case noAlbumNumber above.
    EXPECT_THAT(
        run.err,
        HasSubstr("\nsheetform: lf.txt: a student row without an album number (numerAlbumu)\n"));
    EXPECT_FALSE(fs::exists(dir / "karty.pdf"));
}

// Status 1 and not 2: a file that cannot be read is a failure of the run, not an invalid argument.
TEST_F(StudentForms, AMissingProtocolCannotBeRead) {
    const auto run = runProgram(sheetform, {"forms", "karty.pdf", "--students", "brak.txt"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "sheetform: cannot read brak.txt: no such file\n");
    EXPECT_FALSE(fs::exists(dir / "karty.pdf"));
}

}  // namespace
