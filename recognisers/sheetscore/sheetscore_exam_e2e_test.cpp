// A whole exam through the suite's programs and independent tools: a protocol of 40 students,
// per-student forms of two variants (sheetform --students, with the sheet map), pages rendered by
// poppler and filled in by Python with PIL (blanks, double marks, one unreadable sheet, one sheet
// whose number is misread), one PDF through sheetimport and sheetread, a correction keying in the
// unreadable sheet, sheetscore, and tabulis2 putting the grades into the grade sheet. Python
// computes every student's points from the drawn marks by rules of its own and reads the grade
// sheet with xlrd and wyniki.xlsx with openpyxl; the report's counts and marked sheets are
// checked against wyniki.csv and the drawing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "recognisers/scoring/code_page.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::writeFile;

const fs::path tools = TOOL_DIR;
const fs::path helpers = fs::path(TEST_SOURCE_DIR) / "test_support";
constexpr int studentCount = 40;
constexpr int questions = 20;

const char* const surnames[] = {"Nowak", "Wiśniewska", "Żółkiewski", "Dąbrowska",
                                "Lis",   "Kowalczyk",  "Ząbek",      "Łęcka"};
const char* const firstNames[] = {"Anna", "Łucja", "Piotr", "Świętosław", "Ewa"};

struct Student {
    std::string album, surname, firstName;
};

std::vector<Student> students() {
    std::vector<Student> list;
    for (int i = 0; i < studentCount; ++i) {
        std::string surname = surnames[i % 8];
        if (i >= 8)
            surname.append("-").append(std::to_string(i));
        list.push_back({std::to_string(200001 + i), surname, firstNames[i % 5]});
    }
    return list;
}

// The protocol as the university's system writes it: Windows-1250, CR LF, no grades yet.
std::string protocol(const std::vector<Student>& list) {
    std::string text =
        "[Naglowek]\nTypEgzaminu=PIERWSZY TERMIN\nRok=2026/2027\nSemestr=zimowy\n"
        "Wykladowca=dr Józef Żółtowski\nId_pracownicy=4711\nDataEgzaminu=2027-01-20\n"
        "RodzajStudiow=stacjonarne\nFormaStudiow=dzienne\n"
        "DaneRekordu=numerProtokolu;kodPrzedmiotu;nazwaPrzedmiotu;numerAlbumu;numerOsoby;"
        "nazwisko;imie;rokStudiow;standard;nazwaGrupy;czyZalega;termin;ocena;numerSkaliOcen\n"
        "[ListaStudentow]\n";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += "2027001;FIZ-1;Fizyka;" + list[i].album + ";" + std::to_string(700001 + i) + ";" +
                list[i].surname + ";" + list[i].firstName + ";1;S1;G1;N;1;;1\n";
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    bool replaced = false;
    return scoring::toCp1250(crlf, replaced);
}

struct Key {
    std::string text;  // klucz.txt
    std::string json;  // the same key for the Python check
};

// Two variants of 20 questions; question 5 has two correct options, question 7 is cancelled.
Key key(std::mt19937& random) {
    Key key{
        "# Fizyka, egzamin 2027-01-20\npytania = 20\nujemne = 0.5\nanulowane = 7\n"
        "progi = 50 dst, 60 +dst, 70 db, 80 +db, 90 bdb\n",
        "{\"penalty\": \"1/2\", \"cancelled\": [7], \"thresholds\": [[50, \"dst\"], [60, "
        "\"+dst\"], [70, \"db\"], [80, \"+db\"], [90, \"bdb\"]], \"variants\": {"};
    for (int v = 0; v < 2; ++v) {
        key.text += "wariant " + std::to_string(v) + " =";
        key.json += std::string(v ? ", " : "") + "\"" + std::to_string(v) + "\": [";
        for (int q = 0; q < questions; ++q) {
            const std::string group =
                q == 4 ? (v ? "AE" : "BD") : std::string(1, static_cast<char>('A' + random() % 5));
            key.text += " " + group;
            key.json += std::string(q ? ", " : "") + "\"" + group + "\"";
        }
        key.text += "\n";
        key.json += "]";
    }
    key.json += "}}";
    return key;
}

class WholeExam : public ::testing::Test {
  protected:
    testsupport::ProgramResult run(const fs::path& program, const std::vector<std::string>& args,
                                   const fs::path& dir) {
        const auto started = std::chrono::steady_clock::now();
        auto result = testsupport::runProgram(program, args, dir, {{"LC_ALL", "C.UTF-8"}});
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        RecordProperty(program.filename().string() + "_seconds", std::to_string(seconds));
        EXPECT_EQ(result.status, 0) << program << "\n" << result.out << result.err;
        return result;
    }

    // Prints one form per student of the protocol, two variants, with the sheet map karty.csv.
    void printForms() {
        run(tools / "sheetform",
            {"forms", "karty.pdf", "--students", "protokol.txt", "--variants", "2", "--title",
             "Fizyka 2027-01-20"},
            work.path());
    }

    testsupport::TemporaryDirectory work;
};

TEST_F(WholeExam, EveryStudentsGradeReachesTheGradeSheetAsTheDrawnMarksGiveIt) {
    std::mt19937 random(20270120);
    const std::vector<Student> list = students();
    writeFile(work.file("protokol.txt"), protocol(list));
    const Key k = key(random);
    writeFile(work.file("klucz.txt"), k.text);
    writeFile(work.file("klucz.json"), k.json);
    writeFile(work.file("marks.json"), run(tools / "exam_fixture", {"marks"}, work.path()).out);
    printForms();
    const fs::path scans = work.file("skany");
    fs::create_directory(scans);
    run(tools / "sheetform", {"template", (scans / "wzorzec.bmp").string()}, work.path());
    run("/usr/bin/python3",
        {(helpers / "exam_sheets.py").string(), "marks.json", "karty.pdf", "karty.csv", "7",
         "kopiarka.pdf", "narysowane.json", std::to_string(questions), "skany/poprawki.txt",
         "klucz.txt"},
        work.path());
    run(tools / "sheetimport", {(work.file("kopiarka.pdf")).string()}, scans);
    run(tools / "sheetread", {tools.string()}, scans);
    const auto scored =
        run(tools / "sheetscore", {"--key", "../klucz.txt", "--map", "../karty.csv"}, scans);
    EXPECT_NE(scored.out.find("kart nieprzypisanych: 1"), std::string::npos) << scored.out;
    run(tools / "tabulis2", {"protokol.txt", "skany/wyniki/oceny.txt"}, work.path());
    const fs::path gradeSheet = work.file("protokol_2027001.xls");
    ASSERT_TRUE(fs::exists(gradeSheet));
    const auto checked = run("/usr/bin/python3",
                             {(helpers / "check_exam.py").string(), "klucz.json", "narysowane.json",
                              "skany/wyniki/wyniki.csv", gradeSheet.string()},
                             work.path());
    RecordProperty("figures", checked.out);
    std::cout << "figures: " << checked.out;
    const auto report = run("/usr/bin/python3",
                            {(helpers / "check_report.py").string(), "skany/wyniki/raport",
                             "narysowane.json", "skany/wyniki/wyniki.csv"},
                            work.path());
    RecordProperty("report", report.out);
    std::cout << "report: " << report.out;
    run("/usr/bin/python3",
        {(helpers / "compare_results.py").string(), "skany/wyniki/wyniki.csv",
         "skany/wyniki/wyniki.xlsx"},
        work.path());
}

}  // namespace
