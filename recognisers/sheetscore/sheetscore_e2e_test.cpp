// sheetscore as a program: its files read back by independent readers, and every input it
// cannot use refused with the file and line named and the earlier results left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/scoring/test_support/input_errors.h"
#include "recognisers/scoring/test_support/record_lines.h"
#include "recognisers/scoring/test_support/sheet_map_file.h"
#include "recognisers/sheetscan/test_support/terminal_run.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

// TOOL_DIR and TEST_SOURCE_DIR come from the build as macros: the first is where the built program
// lies, the second where this test's sources and its Python helper are.
const fs::path sheetscore = fs::path(TOOL_DIR) / "sheetscore";
const fs::path compareResults = fs::path(TEST_SOURCE_DIR) / "test_support/compare_results.py";

// A record line of a sheet whose question q has option marked[q] marked.
std::string recordLine(int number, const scoring::SheetNumbers& n, const std::string& marked) {
    // Each letter becomes a question of its own, so "ABCA" gives {"A", "B", "C", "A"}: four
    // questions with one mark each. A blank or a double mark cannot be written this way.
    std::vector<std::string> questions;
    for (char option : marked)
        questions.emplace_back(1, option);
    return scoring::recordLine(number, n, scoring::markedValues(questions)) + "\n";
}

// Gives each test its own directory with a small exam of three students and three sheets. Tests
// change or remove these files before calling run() to get the case they need.
class SheetscoreRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // Four questions, half a point off for a wrong answer, and grades from 50% (dst) and 75%
        // (db). Variant 1 has the letters of variant 0 in reverse, so a sheet scored under the
        // wrong variant would show.
        writeFile(dir.file("klucz.txt"),
                  "pytania = 4\nujemne = 0,5\nprogi = 50 dst, 75 db\nwariant 0 = A B C D\n"
                  "wariant 1 = D C B A\n");
        scoring::writeSheetMap(dir.file("karty.csv").string(),
                               {{{1, 0}, {"001", "Żak", "Ewa"}},
                                {{2, 1}, {"002", "Lis", "Jan"}},
                                {{3, 0}, {"003", "Nowak", "Anna"}}});
        // Sheet 1 answers ABCA against the key ABCD, so only its last answer is wrong; sheet 2
        // matches its variant fully. The third record carries 9;9;9;9, which the map gives to
        // nobody, so Anna has no sheet and one sheet has no student.
        writeFile(dir.file("records.txt"),
                  recordLine(1, scoring::encodeSheetCode({1, 0}), "ABCA") +
                      recordLine(2, scoring::encodeSheetCode({2, 1}), "DCBA") +
                      recordLine(3, {9, 9, 9, 9}, "ABCD"));
    }

    // The program runs inside the test's directory, so plain names such as klucz.txt and
    // records.txt, and the default wyniki directory, resolve there.
    testsupport::ProgramResult run(const std::vector<std::string>& args) {
        return testsupport::runProgram(sheetscore, args, dir.path());
    }

    testsupport::TemporaryDirectory dir;
    const std::vector<std::string> scoreArgs = {"--key", "klucz.txt", "--map", "karty.csv"};
};

TEST_F(SheetscoreRun, WritesAWorkbookThatHoldsTheSameTableAsTheCsv) {
    const auto result = run(scoreArgs);
    ASSERT_EQ(result.status, 0) << result.err;
    // A separate Python program reads both files, so the workbook is not judged by the code that
    // wrote it. Its status must be 0, and the rows it prints are then searched for the expected
    // students.
    const auto compared = testsupport::runProgram(
        "/usr/bin/python3", {compareResults.string(), dir.file("wyniki/wyniki.csv").string(),
                             dir.file("wyniki/wyniki.xlsx").string()});
    ASSERT_EQ(compared.status, 0) << compared.err;
    // Ewa: 3 right, one wrong: 3 - 0.5 of 4 is 62.5%; Jan: 4 of 4; Anna absent; sheet 3 nobody's.
    EXPECT_NE(compared.out.find("[\"001\", \"Żak\", \"Ewa\", \"1\", \"A\", \"2,5\", \"4\", "
                                "\"62,5\", \"dst\", \"3\", \"1\""),
              std::string::npos)
        << compared.out;
    EXPECT_NE(compared.out.find("[\"002\", \"Lis\", \"Jan\", \"2\", \"B\", \"4\", \"4\", \"100\", "
                                "\"db\""),
              std::string::npos)
        << compared.out;
    // Anna is on the map but no record has her numbers, so her row says that the sheet is missing.
    // The next check is the reverse case: a sheet whose numbers belong to no student.
    EXPECT_NE(compared.out.find("brak karty (nieobecny)"), std::string::npos);
    EXPECT_NE(compared.out.find("karta nieprzypisana: liczby 9;9;9;9"), std::string::npos);
    // The grade list is compared byte by byte: lines end in CRLF and the letter Ż is the single
    // byte AF, as in Windows-1250, not UTF-8. The literal is split after \xAF because the "a" that
    // follows is a hex digit and would be read as part of the escape. Anna is not listed, as no
    // --absent grade was given.
    EXPECT_EQ(readFile(dir.file("wyniki/oceny.txt")),
              "[Naglowek]\r\nDaneRekordu=numerAlbumu;nazwisko;imie;ocena\r\n[ListaStudentow]\r\n"
              "001;\xAF"
              "ak;Ewa;dst\r\n002;Lis;Jan;db\r\n");
    EXPECT_NE(result.out.find("kart nieprzypisanych: 1"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("oceny: dst: 1, db: 1"), std::string::npos) << result.out;
}

// One input the program must refuse. `message` and `english` are parts of what it prints, so a
// case may leave out the start of the line.
struct RefusalCase {
    const char* name;
    std::vector<std::string> args;
    const char* file;  // written before the run with `content`, when not empty
    const char* content;
    int status;
    const char* message;  // what standard error holds
    const char* english;  // what it holds with --english
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class Refusal : public SheetscoreRun, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, NamesWhatIsWrongInEitherLanguageAndLeavesTheEarlierResults) {
    const RefusalCase& c = GetParam();
    // Stands for the results of an earlier run. Their content is a plain word, so any rewriting of
    // a file would show.
    fs::create_directory(dir.file("wyniki"));
    for (const char* name : {"wyniki.csv", "wyniki.xlsx", "oceny.txt"})
        writeFile(dir.file("wyniki") / name, "earlier");
    // Replaces the good file from SetUp with the bad one, or adds a file such as poprawki.txt that
    // SetUp does not make. Cases with no file name are wrong in their arguments alone.
    if (std::string(c.file) != "")
        writeFile(dir.file(c.file), c.content);
    std::vector<std::string> inEnglish = c.args;
    inEnglish.emplace_back("--english");
    // The same refusal is run twice in one directory, first in Polish and then with --english. The
    // earlier results must outlast both runs, and the status must not depend on the language.
    for (const auto& [args, message] :
         {std::pair(c.args, c.message), std::pair(inEnglish, c.english)}) {
        const auto result = run(args);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        for (const char* name : {"wyniki.csv", "wyniki.xlsx", "oceny.txt"})
            EXPECT_EQ(readFile(dir.file("wyniki") / name), "earlier") << name;
        // Just the three earlier files may be there: a fourth entry would be a temporary file or a
        // report directory left by the refused run.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("wyniki")), {}), 3);
    }
}

// The same arguments as scoreArgs, which is a member of the fixture and cannot be used here, where
// the cases are built without a fixture object.
const std::vector<std::string> mapped = {"--key", "klucz.txt", "--map", "karty.csv"};

INSTANTIATE_TEST_SUITE_P(
    Inputs, Refusal,
    ::testing::Values(
        RefusalCase{"keyWithAnUnknownLetter", mapped, "klucz.txt", "pytania = 2\nwariant 0 = A F\n",
                    1,
                    "sheetscore: klucz.txt, wiersz 2: nieznana litera „F” (litery A–E) w grupie 2",
                    "sheetscore: klucz.txt, line 2: unknown letter “F” (letters A–E) in group 2"},
        RefusalCase{"keyWithoutQuestionCount", mapped, "klucz.txt", "wariant 0 = A\n", 1,
                    "klucz.txt: brak ustawienia „pytania”", "klucz.txt: no setting “pytania”"},
        RefusalCase{"mapLineWithWrongNumbers", mapped, "karty.csv",
                    "A;B;C;D;wariant;numerAlbumu;nazwisko;imie\n1;2;0;0;0;001;Żak;Ewa\n", 1,
                    "karty.csv, wiersz 2: liczby 1;2;0;0 nie są kodem żadnej karty",
                    "karty.csv, line 2: the numbers 1;2;0;0 are the code of no sheet"},
        RefusalCase{"correctionOfAnUnknownStudent", mapped, "poprawki.txt",
                    "karta 3 student = 999\n", 1,
                    "poprawki.txt, wiersz 1: numeru albumu 999 nie ma w mapie kart",
                    "poprawki.txt, line 1: the album number 999 is not in the sheet map"},
        RefusalCase{"missingCorrectionsFileNamed",
                    {"--key", "klucz.txt", "--corrections", "brak.txt"},
                    "",
                    "",
                    1,
                    "brak.txt: nie można odczytać pliku",
                    "brak.txt: the file cannot be read"},
        RefusalCase{"unknownAbsentGrade",
                    {"--key", "klucz.txt", "--map", "karty.csv", "--absent", "brak"},
                    "",
                    "",
                    2,
                    "ocena „brak” nie występuje w tabeli ocen protokołu",
                    "the grade “brak” is not in the protocols' grade table"},
        RefusalCase{"unknownOption",
                    {"--key", "klucz.txt", "--mapa", "karty.csv"},
                    "",
                    "",
                    2,
                    "nieznana opcja „--mapa”",
                    "unknown option “--mapa”"}),
    testsupport::CaseName());

TEST_F(SheetscoreRun, RecordsThatCannotBeReadAreAnInputError) {
    // SetUp wrote this file, so it has to be taken away to get the missing input.
    fs::remove(dir.file("records.txt"));
    const auto result = run(scoreArgs);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("records.txt: nie można odczytać pliku"), std::string::npos)
        << result.err;
    // The output directory is not even created, because the inputs are read before the outputs are
    // prepared.
    EXPECT_FALSE(fs::exists(dir.file("wyniki")));
}

// `name` names the test case and `file` is the input that the test turns into a FIFO.
struct InputFile {
    const char* name;
    const char* file;
};

void PrintTo(const InputFile& c, std::ostream* os) {
    *os << c.file;
}

class FifoInput : public SheetscoreRun, public ::testing::WithParamInterface<InputFile> {};

// Read as a regular file is, a FIFO would hold the run until something writes to it.
TEST_P(FifoInput, IsRefusedAtOnceNamingIt) {
    // Made for all the cases, since the run below names it with --corrections and a missing file
    // would be refused too. In the corrections case it is then replaced by the FIFO.
    writeFile(dir.file("poprawki.txt"), "");
    const fs::path input = dir.file(GetParam().file);
    fs::remove(input);
    ASSERT_TRUE(testsupport::makeSpecialFile(input, testsupport::SpecialFile::fifo));
    std::vector<std::string> args = scoreArgs;
    args.insert(args.end(), {"--corrections", "poprawki.txt"});
    const auto result = run(args);
    EXPECT_EQ(result.status, 1);
    // The message is the same as for a missing file, so the name in front of it is what shows
    // which input was refused.
    EXPECT_NE(result.err.find(std::string(GetParam().file) + ": nie można odczytać pliku"),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(fs::exists(dir.file("wyniki")));
}

INSTANTIATE_TEST_SUITE_P(Inputs, FifoInput,
                         ::testing::Values(InputFile{"key", "klucz.txt"},
                                           InputFile{"map", "karty.csv"},
                                           InputFile{"corrections", "poprawki.txt"},
                                           InputFile{"records", "records.txt"}),
                         testsupport::CaseName());

// What stands at one output's name, and the refusal's text.
struct TakenNameCase {
    const char* name;
    const char* output;  // in wyniki/
    const char* refusal;
    std::optional<testsupport::SpecialFile> special;  // a link to elsewhere.txt when none
};

void PrintTo(const TakenNameCase& c, std::ostream* os) {
    *os << c.name;
}

class TakenOutputName : public SheetscoreRun,
                        public ::testing::WithParamInterface<TakenNameCase> {};

// Nothing is renamed when any one name cannot take its file: a link at the last name written
// must not leave the first two replaced.
TEST_P(TakenOutputName, IsRefusedBeforeAnyResultIsReplaced) {
    const TakenNameCase& c = GetParam();
    fs::create_directory(dir.file("wyniki"));
    // The target of the symbolic links. It exists and has known content, so a write that followed
    // a link would be seen here.
    writeFile(dir.file("elsewhere.txt"), "elsewhere");
    for (const char* name : {"wyniki.csv", "wyniki.xlsx", "oceny.txt"}) {
        const fs::path path = dir.file("wyniki") / name;
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address. The two names that are not taken get ordinary earlier files. The
        // link's target is relative to wyniki, hence the "../".
        if (name != std::string(c.output))
            writeFile(path, "earlier");
        else if (!c.special)
            fs::create_symlink("../elsewhere.txt", path);
        else if (!testsupport::makeSpecialFile(path, *c.special))
            GTEST_SKIP() << "cannot make " << c.refusal << " here (device nodes need root)";
    }
    // Taken before the run, to tell the same entry left alone from a new one of the same kind put
    // in its place.
    const testsupport::EntryIdentity before =
        testsupport::identityOf(dir.file("wyniki") / c.output);
    // This reason is the same in both languages: runScoring translates only the words before it
    // and then adds the exception's own text.
    const std::string refusal =
        std::string("Cannot write wyniki/") + c.output + ": it is " + c.refusal;
    // Status 3 is failedWrite: the inputs were good and the exam was scored before the output name
    // was found to be taken.
    const auto result = run(scoreArgs);
    EXPECT_EQ(result.status, 3);
    EXPECT_NE(result.err.find("nie zapisano wyników (poprzednie zostają bez zmian): " + refusal),
              std::string::npos)
        << result.err;
    std::vector<std::string> inEnglish = scoreArgs;
    inEnglish.emplace_back("--english");
    const auto english = run(inEnglish);
    EXPECT_EQ(english.status, 3);
    EXPECT_NE(english.err.find("the results were not written (the earlier ones stay as they "
                               "were): " +
                               refusal),
              std::string::npos)
        << english.err;
    for (const char* name : {"wyniki.csv", "wyniki.xlsx", "oceny.txt"}) {
        // The taken name is not read, as it may be a directory or a FIFO, and opening a FIFO to
        // read would wait for a writer. Its identity is compared below instead.
        if (name != std::string(c.output)) {
            EXPECT_EQ(readFile(dir.file("wyniki") / name), "earlier") << name;
        }
    }
    EXPECT_EQ(readFile(dir.file("elsewhere.txt")), "elsewhere");
    EXPECT_EQ(testsupport::identityOf(dir.file("wyniki") / c.output), before) << "left as it was";
    // The two earlier files and the taken name make three. A temporary file left behind would
    // count as a fourth, as would the report directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("wyniki")), {}), 3)
        << "no report directory either";
}

// The taken name is tried at each of the three outputs, so a check made just before each file is
// replaced would not be enough: with oceny.txt taken, the other two would already be new.
INSTANTIATE_TEST_SUITE_P(
    Names, TakenOutputName,
    ::testing::Values(
        TakenNameCase{"directory", "oceny.txt", "a directory", testsupport::SpecialFile::directory},
        TakenNameCase{"linkAtTheGrades", "oceny.txt", "a symbolic link", std::nullopt},
        TakenNameCase{"linkAtTheWorkbook", "wyniki.xlsx", "a symbolic link", std::nullopt},
        TakenNameCase{"fifoAtTheGrades", "oceny.txt", "a FIFO", testsupport::SpecialFile::fifo},
        TakenNameCase{"deviceAtTheResults", "wyniki.csv", "a character device",
                      testsupport::SpecialFile::characterDevice}),
    testsupport::CaseName());

TEST_F(SheetscoreRun, ClosesWithEveryFileWrittenTheReportAmongThem) {
    const auto result = run(scoreArgs);
    ASSERT_EQ(result.status, 0) << result.err;
    // The closing line must be the last thing on standard output, and it lists the report after
    // the three result files.
    EXPECT_TRUE(
        result.out.ends_with("\nWyniki: wyniki/wyniki.csv, wyniki/wyniki.xlsx, wyniki/oceny.txt, "
                             "wyniki/raport/index.html\n"))
        << result.out;
    EXPECT_TRUE(fs::exists(dir.file("wyniki/raport/index.html")));
}

// Everything the program writes for people is English with --english: the summary, the closing
// line, the warnings of the records and of the marked sheets (there is no template here).
TEST_F(SheetscoreRun, WithEnglishWritesNothingForPeopleInPolish) {
    writeFile(dir.file("records.txt"), readFile(dir.file("records.txt")) + "zepsuty wiersz\n" +
                                           recordLine(1, scoring::encodeSheetCode({1, 0}), "ABCD"));
    // The recogniser got as far as sheet 4 while the records stop at 3, which brings out the
    // warning about a sheet with no reading.
    writeFile(dir.file("lastRecordNumber.txt"), "4\n");
    std::vector<std::string> args = scoreArgs;
    args.emplace_back("--english");
    const auto result = run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(scoring::readsAsEnglish(result.out)) << result.out;
    EXPECT_TRUE(scoring::readsAsEnglish(result.err)) << result.err;
    for (const char* text : {"Summary:\n", "  sheets unassigned: 1\n", "  grades: db: 2\n",
                             "\nResults: wyniki/wyniki.csv, wyniki/wyniki.xlsx, wyniki/oceny.txt, "
                             "wyniki/raport/index.html\n"})
        EXPECT_NE(result.out.find(text), std::string::npos) << text << "\n" << result.out;
    // The first three warnings come from scoring and the last from the drawing of marked sheets.
    // The run still ends with status 0, as none of them stops the results from being written.
    for (const char* text :
         {"sheetscore: warning: records.txt, line 4: the line is no sheet record",
          "sheetscore: warning: records.txt, line 5: sheet 1 read again: this line counts",
          "sheetscore: warning: records.txt: sheet 4 has no reading (refused by the "
          "recogniser?): to be reviewed\n",
          "sheetscore: warning: no marked sheets were drawn"})
        EXPECT_NE(result.err.find(text), std::string::npos) << text << "\n" << result.err;
}

TEST_F(SheetscoreRun, AnswersHelpInEnglishWhenAskedTo) {
    // Help needs no --key and ends with status 0, on standard output. The start of the text shows
    // which language was chosen.
    const auto english = run({"--help", "--english"});
    EXPECT_EQ(english.status, 0) << english.err;
    EXPECT_TRUE(english.out.starts_with("Usage: sheetscore --key klucz.txt")) << english.out;
    EXPECT_TRUE(scoring::readsAsEnglish(english.out)) << english.out;
    const auto polish = run({"--help"});
    EXPECT_EQ(polish.status, 0) << polish.err;
    EXPECT_TRUE(polish.out.starts_with("Użycie: sheetscore --key klucz.txt")) << polish.out;
}

// The progress over the records, shown on a terminal only, in the language asked for.
TEST_F(SheetscoreRun, ShowsItsProgressOnATerminalInEitherLanguage) {
    // In runScoring the progress goes to the error stream, yet it is looked for in `out`, since
    // what the program shows on the terminal is gathered there.
    const auto polish = scanning::runOnTerminal(sheetscore, scoreArgs, dir.path(), {}, {});
    ASSERT_EQ(polish.status, 0) << polish.out;
    // The last count covers all three records, the sheet that belongs to nobody included.
    EXPECT_NE(polish.out.find("Karty: 3 z 3"), std::string::npos) << polish.out;
    std::vector<std::string> args = scoreArgs;
    args.emplace_back("--english");
    const auto english = scanning::runOnTerminal(sheetscore, args, dir.path(), {}, {});
    ASSERT_EQ(english.status, 0) << english.out;
    EXPECT_NE(english.out.find("Sheets: 3 of 3"), std::string::npos) << english.out;
    EXPECT_TRUE(scoring::readsAsEnglish(english.out)) << english.out;
}

TEST_F(SheetscoreRun, MalformedRecordsAreNamedAndTheRestIsScored) {
    writeFile(dir.file("records.txt"), readFile(dir.file("records.txt")) + "zepsuty wiersz\n" +
                                           recordLine(1, scoring::encodeSheetCode({1, 0}), "ABCD"));
    writeFile(dir.file("lastRecordNumber.txt"), "4\n");
    const auto result = run(scoreArgs);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("sheetscore: ostrzeżenie: records.txt, wiersz 4: wiersz nie jest "
                              "rekordem karty"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("records.txt, wiersz 5: karta 1 odczytana ponownie"),
              std::string::npos);
    EXPECT_NE(result.err.find("sheetscore: ostrzeżenie: records.txt: karta 4 nie ma odczytu "
                              "(odrzucona przy rozpoznawaniu?): do przeglądu\n"),
              std::string::npos)
        << result.err;
    // Shows that the later reading counts: the first one, with 2.5 points of 4, would have given
    // dst. The literal is split after the byte AF for the same reason as above.
    EXPECT_NE(readFile(dir.file("wyniki/oceny.txt"))
                  .find("001;\xAF"
                        "ak;Ewa;db\r\n"),
              std::string::npos);
}

}  // namespace
