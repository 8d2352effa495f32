// The report page in a real browser: headless Chromium opens raport/index.html from disk, with
// no console error, sorts the questions, and prints it on A4 pages that hold every question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "recognisers/sheetreview/test_support/headless_chromium.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;

// TOOL_DIR and TEST_SOURCE_DIR are macros that the build has to define as path strings.
const fs::path sheetscore = fs::path(TOOL_DIR) / "sheetscore";
const fs::path statistics = fs::path(TEST_SOURCE_DIR) / "test_support/item_statistics.py";

// An exam of 150 students of two variants with a cancelled question, with their sheet map,
// scored once.
struct ScoredExam {
    // Generates the exam's files in the temporary directory, then scores them twice: into wyniki/
    // in the default language and into results/ with --english. The scorer runs with that
    // directory as its working directory, so the relative file names resolve there. Checks are
    // EXPECT because gtest's fatal assertions return from the function, which a constructor does
    // not allow; after a failure the construction goes on and the tests fail on the files they
    // lack.
    ScoredExam() {
        const auto made = testsupport::runProgram(
            "/usr/bin/python3",
            {statistics.string(), "make", "cancelledForEveryone", dir.path().string(), "--map"});
        EXPECT_EQ(made.status, 0) << made.err;
        for (const auto& [out, language] :
             {std::pair{"wyniki", ""}, std::pair{"results", "--english"}}) {
            std::vector<std::string> args = {"--key",     "klucz.txt", "--map",
                                             "karty.csv", "--out",     out};
            // The empty string marks the default language; passing it on would hand the program an
            // empty argument.
            if (*language)
                args.push_back(language);
            const auto scored = testsupport::runProgram(sheetscore, args, dir.path());
            EXPECT_EQ(scored.status, 0) << scored.err;
        }
    }
    std::string url(const std::string& out = "wyniki") const {
        return "file://" + (dir.path() / out / "raport/index.html").string();
    }
    // The semicolon fields of a line of a file in raport/.
    std::vector<std::vector<std::string>> csv(const std::string& name) const {
        // Reads the files of the Polish run, header line included as row 0. Empty fields in the
        // middle are kept, so "4;;x" gives three fields, but getline yields nothing after a final
        // semicolon, so an empty last field would be dropped. Rows of pytania.csv end in a count
        // and are not affected.
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(readFile(dir.file("wyniki/raport/" + name)));
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream parts(line);
            for (std::string field; std::getline(parts, field, ';');)
                fields.push_back(field);
            rows.push_back(fields);
        }
        return rows;
    }
    testsupport::TemporaryDirectory dir;
};

const ScoredExam& exam() {
    // Built on the first call and then shared by the tests of this process, as generating and
    // scoring are the slow part. It is const, so tests put their own files in a separate temporary
    // directory.
    static const ScoredExam scored;
    return scored;
}

// Writes one step as a JSON object. Quotes and backslashes in the value are escaped, so a\b
// becomes a\\b; action and name go in as they are.
std::string step(const std::string& action, const std::string& name, const std::string& value) {
    std::string escaped;
    for (char c : value)
        escaped += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return "{\"do\": \"" + action + "\", \"" + name + "\": \"" + escaped + "\"}";
}

// Unlike step, this does not escape the script: it must hold no double quote or backslash, which
// is why the scripts below quote with single quotes.
std::string evaluated(const std::string& js, const std::string& file) {
    return "{\"do\": \"eval\", \"js\": \"" + js + "\", \"file\": \"" + file + "\"}";
}

// Runs the steps; each eval step's value is read back from its file.
testsupport::ProgramResult browse(const testsupport::TemporaryDirectory& dir,
                                  const std::vector<std::string>& steps) {
    // Joins the steps to a JSON array. A list longer than its opening bracket already holds a
    // step, so a comma goes first.
    std::string list = "[";
    for (const std::string& s : steps)
        list += (list.size() > 1 ? "," : "") + s;
    testsupport::writeFile(dir.file("steps.json"), list + "]");
    return sheetreview_testing::runBrowserSteps(dir.file("steps.json").string());
}

TEST(ReportPage, OpensWithoutAConsoleErrorAndItsBarsAddUpToTheStudentsGraded) {
    const testsupport::TemporaryDirectory dir;
    // The screenshot goes to a directory of its own rather than the temporary one, and that
    // directory may not exist yet.
    fs::create_directories(SCREENSHOT_DIR);
    const std::string shot = std::string(SCREENSHOT_DIR) + "/report.png";
    const std::string bars = dir.file("bars.json").string();
    const std::string rows = dir.file("rows.json").string();
    const auto run = browse(
        dir, {step("open", "url", exam().url()), step("noErrors", "x", ""),
              evaluated("Array.from(document.querySelectorAll('#histogram rect.bar')).map(b => "
                        "Number(b.getAttribute('data-count')))",
                        bars),
              evaluated("Array.from(document.querySelectorAll('#questions tbody tr')).map(r => "
                        "r.id)",
                        rows),
              step("shot", "file", shot)});
    ASSERT_EQ(run.status, 0) << run.err;
    int sum = 0;
    const std::string counts = readFile(bars);
    // The bars come back as a JSON array, from which the runs of digits are added up: [3, 12]
    // gives 15. The sum is compared with the studenci field of egzamin.csv, row 1 after the
    // header, and with the 150 students generated.
    const std::regex number("\\d+");
    for (auto m = std::sregex_iterator(counts.begin(), counts.end(), number);
         m != std::sregex_iterator(); ++m)
        sum += std::stoi(m->str());
    EXPECT_EQ(std::to_string(sum), exam().csv("egzamin.csv")[1][0]);
    EXPECT_EQ(sum, 150);
    EXPECT_EQ(readFile(rows), "[\"q1\", \"q2\", \"q3\", \"q4\", \"q5\", \"q6\"]");
    EXPECT_GT(fs::file_size(shot), 20000u);
}

TEST(ReportPage, AClickOnAHeadingSortsTheQuestionsWithTheUndefinedLast) {
    const testsupport::TemporaryDirectory dir;
    const std::string order = dir.file("order.json").string();
    // The fourth column holds p, and one click is expected to sort it upwards. The noErrors step
    // comes last so that it also covers errors raised by the click.
    const auto run = browse(
        dir, {step("open", "url", exam().url()),
              step("click", "sel", "#questions th:nth-child(4) button"),
              evaluated("Array.from(document.querySelectorAll('#questions tbody tr')).map(r => "
                        "r.id).join(' ')",
                        order),
              step("noErrors", "x", "")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The order of p in pytania.csv, the cancelled question (no p) last.
    std::vector<std::pair<double, int>> byDifficulty;
    std::string cancelled;
    for (const auto& row : exam().csv("pytania.csv")) {
        if (row[0] == "pytanie")
            continue;
        if (row[1].empty())
            cancelled = " q" + row[0];
        else
            byDifficulty.emplace_back(std::stod(row[1]), std::stoi(row[0]));
    }
    // Pairs sort by p and then by question number, so questions with equal p are expected in exam
    // order: (0.5, 2) comes before (0.5, 4).
    std::sort(byDifficulty.begin(), byDifficulty.end());
    std::string expected;
    for (const auto& [p, q] : byDifficulty)
        expected += (expected.empty() ? "q" : " q") + std::to_string(q);
    // The page's value was saved as JSON, hence the quotes around the expected text. The cancelled
    // question carries its own leading space.
    EXPECT_EQ(readFile(order), "\"" + expected + cancelled + "\"");
    // Makes sure the exam really had a question without p; otherwise the order would be checked
    // without an undefined value in it.
    EXPECT_FALSE(cancelled.empty());
}

// p of pytania.csv as the page prints it: two places and a decimal comma, a dash for none.
std::string printedDifficulty(const std::string& field) {
    if (field.empty())
        return "—";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::stod(field));
    std::string printed = text;
    // "%.2f" gives a point in the C locale, so find succeeds; "0.4567" becomes "0,46".
    printed[printed.find('.')] = ',';
    return printed;
}

TEST(ReportPage, PrintsOnA4PagesWhoseTextHoldsEveryQuestionsRow) {
    const testsupport::TemporaryDirectory dir;
    const std::string pdf = dir.file("raport.pdf").string();
    const auto printed = sheetreview_testing::runChromium(
        {"--no-pdf-header-footer", "--print-to-pdf=" + pdf, exam().url()});
    ASSERT_EQ(printed.status, 0) << printed.err;
    // The page range makes pdfinfo list the size of each page on a numbered line, which is the
    // form the pattern looks for.
    const auto info = testsupport::runProgram("/usr/bin/pdfinfo", {"-f", "1", "-l", "999", pdf});
    ASSERT_EQ(info.status, 0) << info.err;
    const std::regex pageSize("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts");
    int pages = 0;
    for (auto m = std::sregex_iterator(info.out.begin(), info.out.end(), pageSize);
         m != std::sregex_iterator(); ++m, ++pages) {
        // A4 is 210 by 297 mm, or about 595.3 by 841.9 points; the half point allows for rounding
        // by the printer.
        EXPECT_NEAR(std::stod((*m)[1]), 595.3, 0.5) << info.out;
        EXPECT_NEAR(std::stod((*m)[2]), 841.9, 0.5) << info.out;
    }
    // Also catches a pattern that matched nothing, in which case the loop above would have checked
    // no page.
    EXPECT_GT(pages, 1) << info.out;
    // With -layout the cells of a table row stay on one text line, so a single pattern can cover
    // the row.
    const auto text = testsupport::runProgram("/usr/bin/pdftotext", {"-layout", pdf, "-"});
    ASSERT_EQ(text.status, 0) << text.err;
    for (const auto& row : exam().csv("pytania.csv")) {
        if (row[0] == "pytanie")
            continue;
        // A key that differs by variant ("A:B B:C") is printed a variant to a line.
        const std::string key = row[12].substr(0, row[12].find(' '));
        // A row starts after a line feed, or after the form feed pdftotext puts between pages.
        // Then come the number, the key, a 1 and the printed p, with spaces between; for question
        // 3 with key B and p 0.5 that is "3 B 1 0,50 ".
        const std::string line =
            "[\n\f] *" + row[0] + " +" + key + " +1 +" + printedDifficulty(row[1]) + " ";
        EXPECT_TRUE(std::regex_search(text.out, std::regex(line))) << line << "\n" << text.out;
    }
}

TEST(ReportPage, InEnglishSpeaksEnglish) {
    const std::string dom = sheetreview_testing::dumpedDom(exam().url("results"));
    EXPECT_NE(dom.find("<html lang=\"en\">"), std::string::npos);
    for (const char* english : {"Exam report", "Questions", "Standard error of measurement",
                                "The upper and lower groups"})
        EXPECT_NE(dom.find(english), std::string::npos) << english;
    // Searching for Polish words as well finds a text that was left untranslated, which the search
    // for the English ones would miss.
    for (const char* polish : {"Pytania", "Raport egzaminu", "Grupa górna"})
        EXPECT_EQ(dom.find(polish), std::string::npos) << polish;
    // A surname with HTML in it stays text.
    EXPECT_NE(dom.find("Kowalski &amp; &lt;Syn&gt;"), std::string::npos);
}

}  // namespace
