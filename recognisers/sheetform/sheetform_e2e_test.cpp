// sheetform as a program: the PDF as poppler sees it, its pages read back through sheetread,
// and the command lines it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/sheet_numbers.h"
#include "recognisers/sheetform/test_support/field_centres.h"
#include "recognisers/sheetform/test_support/pen_strokes.h"
#include "recognisers/sheetform/test_support/poppler_pages.h"
#include "recognisers/sheetform/test_support/protocol_files.h"
#include "recognisers/sheetform/test_support/sheet_maps.h"
#include "recognisers/sheetform/test_support/sheet_reading.h"
#include "recognition/test_support/test_support.h"
#include "testsupport/case_name.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/special_files.h"
#include "testsupport/temporary_directory.h"
#include "tools/sheetgen/image_writers.h"

namespace {

namespace fs = std::filesystem;
using sheetform::SheetNumbers;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

// TOOL_DIR is a macro that must be defined when this test is compiled. toolDir stands before the
// path built from it, because objects in one file are initialised in order.
const fs::path toolDir = TOOL_DIR;
// This shares its name with the namespace. `sheetform::` still finds the namespace, as the lookup
// of a name before :: ignores variables.
const fs::path sheetform = toolDir / "sheetform";

// The text of a page as one line: pdftotext ends every printed line.
std::string oneLine(std::string text) {
    // A phrase may be broken over two printed lines; with blanks for the line ends a plain find
    // still matches it.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A word as pdftotext -bbox-layout places it, with its type size: poppler makes a word's box
// the font size times the font's ascent plus descent from its descriptor.
struct Word {
    // As it stands in the XML output: character entities are not decoded.
    std::string text;
    // The height of the box divided by the em height: a box 13.968 points high in a font with
    // ascent plus descent of 1.164 em gives 12 points.
    double size;  // points
};

// The one ascent plus descent (in em) of every font of the PDF.
double ascentPlusDescent(const std::string& pdf) {
    // Searches the raw bytes of the PDF, so the font descriptors must be stored uncompressed with
    // /Descent directly after /Ascent.
    const std::regex metrics(R"re(/Ascent (-?\d+)\s+/Descent (-?\d+))re");
    // A set drops repeated sums, so a size of 1 means that the fonts agree.
    std::set<int> sums;
    // The descent is a negative number below the baseline, so subtracting it adds its depth: 900
    // and -200 give 1100.
    for (auto m = std::sregex_iterator(pdf.begin(), pdf.end(), metrics);
         m != std::sregex_iterator(); ++m)
        sums.insert(std::stoi((*m)[1]) - std::stoi((*m)[2]));
    EXPECT_EQ(sums.size(), 1u) << "the faces of one family share their metrics";
    // PDF font metrics are in thousandths of an em. When no descriptor was found the expectation
    // above has already failed, and 1 avoids dereferencing the end of an empty set and a later
    // division by zero.
    return sums.empty() ? 1 : *sums.begin() / 1000.0;
}

// The lines of the page, each its words in order.
std::vector<std::vector<Word>> linesOfPage(const std::string& bboxLayout, double emHeight) {
    // [\s\S] is used because a dot does not match a line end in this regex grammar, and the lazy
    // *? stops at the first closing tag instead of running on to the last line of the page.
    const std::regex line(R"re(<line [^>]*>([\s\S]*?)</line>)re");
    // Group 1 is the top of the box, group 2 the bottom and group 3 the text; y grows downwards,
    // so the height is group 2 minus group 1.
    const std::regex word(
        R"re(<word xMin="[-0-9.]+" yMin="([-0-9.]+)" xMax="[-0-9.]+" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<std::vector<Word>> lines;
    for (auto l = std::sregex_iterator(bboxLayout.begin(), bboxLayout.end(), line);
         l != std::sregex_iterator(); ++l) {
        // The regex iterators below point into this string, so it needs a name that lives as long
        // as the inner loop; a temporary would be gone too early.
        const std::string words = (*l)[1].str();
        lines.emplace_back();
        for (auto m = std::sregex_iterator(words.begin(), words.end(), word);
             m != std::sregex_iterator(); ++m)
            lines.back().push_back(
                {(*m)[3].str(), (std::stod((*m)[2].str()) - std::stod((*m)[1].str())) / emHeight});
    }
    return lines;
}

// Puts single blanks between the words, so that a printed line can be compared with a title as
// given on the command line.
std::string joined(const std::vector<Word>& line) {
    std::string text;
    for (const Word& w : line)
        text += (text.empty() ? "" : " ") + w.text;
    return text;
}

// Gives a test its own temporary directory and runs the programs in it, so arguments can be bare
// file names and a listing of the directory shows exactly what a run left behind.
class SheetformRun : public ::testing::Test {
  protected:
    // Must stay above `dir`, which is initialised from it: members are initialised in the order of
    // their declaration.
    const testsupport::TemporaryDirectory work;
    const fs::path dir = work.path();

    // Runs sheetform in the directory; expects success and the output's path on stdout.
    void sheetformOk(const std::vector<std::string>& args) const {
        // args[1] has to be the output name, as in {"forms", "a.pdf", ...}. The ASSERT below
        // leaves only this helper, so the calling test goes on after a failed run.
        const auto run = runProgram(sheetform, args, dir);
        ASSERT_EQ(run.status, 0) << run.err;
        // Exactly one line is expected. A run that also reports a map prints two and must be
        // checked by its own test.
        EXPECT_EQ(run.out, (dir / args[1]).string() + "\n");
        EXPECT_EQ(run.err, "");
    }

    // Runs a program from /usr/bin and returns its stdout. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::string tool(const std::string& program, const std::vector<std::string>& args) const {
        const auto run = runProgram("/usr/bin/" + program, args, dir);
        EXPECT_EQ(run.status, 0) << program << ": " << run.err;
        return run.out;
    }

    // The blank page of a PDF, rendered by poppler at 300 dpi and thresholded, as wzorzec.bmp.
    void templateFromBlankPage(const fs::path& pdf, int page) const {
        // The first and last page are the same, so files[0] is the page asked for.
        const auto files = sheetform_test::renderPages(pdf, dir / "blank", page, page);
        sheetgen::writeBmp(sheetform_test::readPnm(files[0]), (dir / "wzorzec.bmp").string());
    }
};

TEST_F(SheetformRun, WritesAnA4VectorPdfWithTheTitleInstructionsAndNumbersInDejaVuSans) {
    sheetformOk({"forms", "egzamin.pdf", "--numbers", "12;300;5;7", "--pages", "3", "--title",
                 "Egzamin z fizyki – Łódź, zażółć gęślą jaźń"});
    const std::string info = tool("pdfinfo", {"egzamin.pdf"});
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    // 595.2 by 841.92 points is 2480 by 3508 pixels at 300 dpi (595.2 / 72 * 300 = 2480), so a
    // rendering at that resolution has whole pixels.
    EXPECT_NE(info.find("Page size:       595.2 x 841.92 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Egzamin z fizyki – Łódź, zażółć gęślą jaźń"),
              std::string::npos);
    const std::string fonts = tool("pdffonts", {"egzamin.pdf"});
    // The blank after the name keeps DejaVuSans-Bold from satisfying the check for the regular
    // face.
    EXPECT_NE(fonts.find("DejaVuSans "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVuSans-Bold "), std::string::npos) << fonts;
    // pdffonts prints yes or no for embedding, subsetting and the Unicode map; a "no" in one of
    // these columns makes the find succeed and the test fail.
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "every font embedded: " << fonts;
    const std::string images = tool("pdfimages", {"-list", "egzamin.pdf"});
    // pdfimages -list prints two heading lines even when there is nothing to list, so two line
    // ends mean no pictures.
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << "no pictures: " << images;
    // The last of the three pages is read, which shows that the text is not confined to the first.
    const std::string text = oneLine(tool("pdftotext", {"-f", "3", "-l", "3", "egzamin.pdf", "-"}));
    for (const char* expected :
         {"Egzamin z fizyki – Łódź, zażółć gęślą jaźń", "Jak wypełnić kartę", "pogrubiona obwódka",
          "Numer karty – wypełnia komputer, nie zaznaczaj", "Numery karty: 12; 300; 5; 7",
          "Imię i nazwisko", "Nr albumu", "Podpis", "o nową kartę", "50"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
    }
}

// No --title is given, so "Answer sheet" is the title the program supplies itself.
TEST_F(SheetformRun, WritesEnglishOnRequest) {
    sheetformOk({"forms", "exam.pdf", "--english"});
    const std::string text = oneLine(tool("pdftotext", {"exam.pdf", "-"}));
    for (const char* expected :
         {"Answer sheet", "How to fill in this sheet", "cannot be erased or cancelled",
          "the invigilator for a new sheet",
          "Sheet number – filled in by the computer, do not mark", "Signature"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
}

// args[1] must name the PDF, because the test opens that file after the run.
struct TypeCase {
    const char* name;
    std::vector<std::string> args;  // with --students, of the protocol of forty students
    std::string title;
    std::string picture;  // the first page, kept among the test outputs
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

// SheetformRun already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TypeSizes : public SheetformRun, public ::testing::WithParamInterface<TypeCase> {};

// Read back from the PDF by poppler: the title at 12 points or more, every other word (labels,
// instructions, question numbers, option letters, the numbers) at 8 or more.
TEST_P(TypeSizes, AreAtLeastEightPointsAndTwelveForTheTitle) {
    const TypeCase& c = GetParam();
    // Written for each case, though only the one with --students names it.
    sheetform_test::writeProtocol(dir / "protokol.txt", sheetform_test::fortyStudents());
    // Only the status is checked here; sheetformOk would also demand a single path on stdout.
    ASSERT_EQ(runProgram(sheetform, c.args, dir).status, 0);
    const fs::path pdf = dir / c.args[1];
    const auto lines =
        linesOfPage(tool("pdftotext", {"-bbox-layout", "-f", "1", "-l", "1", pdf.string(), "-"}),
                    ascentPlusDescent(readFile(pdf)));
    // If the patterns matched nothing, the loop below would check nothing and pass, so a page with
    // too few lines stops the test.
    ASSERT_GT(lines.size(), 100u);
    std::map<std::string, double> smallest;
    int titles = 0;
    for (const auto& line : lines) {
        // A line counts as the title only when the whole of it matches, so a title broken over two
        // lines is not counted and fails the check of `titles` below.
        const bool title = joined(line) == c.title;
        titles += title;
        for (const Word& w : line) {
            // The limits lie 0.005 below 12 and 8 points to leave room for rounding in the printed
            // coordinates.
            EXPECT_GE(w.size, title ? 11.995 : 7.995) << w.text;
            // The kind only sorts the recorded sizes: "50" falls under digits, while "12;" falls
            // under words because of its semicolon.
            const std::string kind = title ? "title"
                                     : std::all_of(w.text.begin(), w.text.end(), ::isdigit)
                                         ? "digits"
                                         : "words";
            // The right side of an assignment is evaluated first, so count sees the map before
            // smallest[kind] on the left inserts a zero. Without the test of count, min would keep
            // that zero for good.
            smallest[kind] = smallest.count(kind) ? std::min(smallest[kind], w.size) : w.size;
        }
    }
    EXPECT_EQ(titles, 1);
    // Puts the smallest size of each kind into the test report, so the margin above the limits can
    // be seen when the test passes.
    for (const auto& [kind, size] : smallest)
        RecordProperty("smallest_" + kind + "_pt", std::to_string(size));
    // This directory lies outside the temporary one, so the picture outlives the test. With
    // -singlefile pdftoppm adds .png to the name but no page number.
    fs::create_directories(TEST_OUTPUT_DIR);
    tool("pdftoppm", {"-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile", pdf.string(),
                      (fs::path(TEST_OUTPUT_DIR) / c.picture).string()});
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TypeSizes,
    ::testing::Values(
        TypeCase{"blankPolish",
                 {"forms", "pusta.pdf", "--title", "Egzamin z fizyki – Łódź, zażółć gęślą jaźń"},
                 "Egzamin z fizyki – Łódź, zażółć gęślą jaźń",
                 "blank-page-1"},
        TypeCase{
            "blankEnglish", {"forms", "blank.pdf", "--english"}, "Answer sheet", "english-page-1"},
        // Page 1 names Anna Adamczyk; the PDF holds all forty.
        TypeCase{"perStudentPolish",
                 {"forms", "karty.pdf", "--students", "protokol.txt", "--variants", "2"},
                 "Karta odpowiedzi",
                 "per-student-page-1"}),
    testsupport::CaseName());

// The template that sheetform draws and the blank page of its PDF as poppler renders it give
// the same field table.
TEST_F(SheetformRun, TemplateAndRasterisedPdfGiveTheSameFieldTable) {
    // Both outputs get the same title, so that they differ only in how the page was drawn.
    sheetformOk({"template", "drawn.bmp", "--title", "Egzamin"});
    sheetformOk({"forms", "blank.pdf", "--title", "Egzamin"});
    templateFromBlankPage(dir / "blank.pdf", 1);
    // 300 is the resolution at which templateFromBlankPage renders; it is set before the centres
    // of either image are looked for.
    recognition::setMeasures(300);
    const auto drawn = sheetform_test::fieldCentres(dir / "drawn.bmp");
    const auto rendered = sheetform_test::fieldCentres(dir / "wzorzec.bmp");
    // These are ASSERTs because the shift compares the two tables with each other and means
    // nothing when their lengths differ.
    ASSERT_EQ(drawn.size(), 274u);
    ASSERT_EQ(rendered.size(), drawn.size());
    const double shift = sheetform_test::largestShift(rendered, drawn);
    // One pixel at 300 dpi is about 0.085 mm (25.4 / 300).
    EXPECT_LE(shift, 1.0);
    RecordProperty("largest_shift_px", std::to_string(shift));
}

// Pages rendered by poppler, filled in with fills, crosses and heavy outlines, read exactly
// what was drawn and the numbers printed, against the blank page as the template.
TEST_F(SheetformRun, FilledPagesReadBackExactlyTheAnswersDrawnAndTheNumbersPrinted) {
    // The values exercise the marks bit by bit: none and all filled, the lowest and highest bit
    // alone (1 and 256), all but the highest (255), and alternating bits, 170 being 010101010 and
    // 341 being 101010101. The set 0;0;0;0 must stay first, because its page serves as the
    // template.
    const std::vector<SheetNumbers> numbers = {{0, 0, 0, 0},   {511, 511, 7, 7}, {12, 300, 5, 7},
                                               {1, 256, 0, 7}, {255, 0, 7, 1},   {170, 341, 2, 5}};
    std::string list;
    for (const SheetNumbers& n : numbers)
        list += sheetform::numbersInDigits(n) + "\n";
    writeFile(dir / "lista.txt", list);
    sheetformOk({"forms", "klasa.pdf", "--numbers-file", "lista.txt"});
    // Page 1 carries 0;0;0;0, so none of its number marks is filled and it can stand for a blank
    // sheet.
    templateFromBlankPage(dir / "klasa.pdf", 1);

    const auto pages =
        sheetform_test::renderPages(dir / "klasa.pdf", dir / "pages", 1, numbers.size());
    // The fixed seed gives the same random sequence in every run, so a failure can be repeated.
    std::mt19937 rng(11);
    std::vector<std::string> expected;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto strokes = sheetform_test::randomStrokes(rng);
        sheetgen::BitRaster page = sheetform_test::readPnm(pages[p]);
        // The strokes go onto the rendered page in memory, so the PDF and its rendering on disk
        // stay unmarked.
        sheetform_test::paintStrokes(page, strokes);
        // Sheets are numbered from 1, while `pages` and `numbers` are indexed from 0.
        sheetform_test::writeSheet(dir, static_cast<int>(p) + 1, page);
        expected.push_back(sheetform_test::expectedReading(numbers[p], strokes));
    }
    // Comparing whole vectors also catches a missing sheet or a changed order, not just a wrong
    // reading.
    EXPECT_EQ(sheetform_test::readSheets(toolDir, dir, static_cast<int>(pages.size())), expected);
}

// Serials 1 to 100 in three variants: A = serial mod 512, D = serial div 512, C = the variant
// (page i: i mod 3), B the check; the map beside the PDF lists them in page order.
TEST_F(SheetformRun, HundredCodedPagesReadBackWithTheNumbersOfTheirMap) {
    constexpr int pageCount = 100;
    // Called directly, since sheetformOk accepts one path on stdout and this run prints two, the
    // PDF and its map.
    const auto run = runProgram(
        sheetform, {"forms", "seria.pdf", "--serial", "--pages", "100", "--variants", "3"}, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, (dir / "seria.pdf").string() + "\n" + (dir / "seria.csv").string() + "\n");
    const auto map = sheetform_test::readMapLines(dir / "seria.csv");
    // An ASSERT, because the loop below indexes the map by page and must not run past a shorter
    // one.
    ASSERT_EQ(map.size(), static_cast<std::size_t>(pageCount));
    // The template is drawn separately because page 1 here has serial 1 and so carries a filled
    // number mark, unlike the blank first page used in the test above.
    sheetformOk({"template", "wzorzec.bmp"});
    const auto pages = sheetform_test::renderPages(dir / "seria.pdf", dir / "pages", 1, pageCount);
    std::vector<std::string> expected;
    for (int p = 0; p < pageCount; ++p) {
        sheetform_test::writeSheet(dir, p + 1, sheetform_test::readPnm(pages[p]));
        // The rendering is no longer needed once its sheet is written, so its space is freed as
        // the loop goes on.
        fs::remove(pages[p]);
        const sheetform_test::MapLine& line = map[p];
        const int serial = p + 1;
        // Up to serial 100 the first number is the serial itself and the fourth is 0; serial 513
        // would give 1 and 1. The second number has no formula here: it is taken from the map and
        // must be read back from the page.
        EXPECT_EQ(line.numbers[0], serial % 512);
        EXPECT_EQ(line.numbers[2], p % 3);
        EXPECT_EQ(line.numbers[3], serial / 512);
        EXPECT_EQ(line.variant, p % 3);
        EXPECT_EQ(line.album, "");
        // No strokes are passed, since these pages are read without answers.
        expected.push_back(sheetform_test::expectedReading(line.numbers, {}));
    }
    EXPECT_EQ(sheetform_test::readSheets(toolDir, dir, pageCount), expected);
}

// `message` leaves out the "sheetform: " in front and the line end, which the test adds.
struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* list;  // lista.txt, when not null
    // In the cases below 2 goes with a refused option, text, number or list, and 1 with a file
    // that cannot be read or created.
    int status;
    std::string message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadCommandLine : public SheetformRun, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadCommandLine, GivesTheMessageAndStatusAndLeavesNoFile) {
    const BadCase& c = GetParam();
    // A null `list` writes no file, while "" writes an empty one; the emptyList case depends on
    // the difference.
    if (c.list)
        writeFile(dir / "lista.txt", c.list);
    const auto run = runProgram(sheetform, c.args, dir);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, "sheetform: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
    // The whole directory is listed rather than looking for the output name, so a temporary file
    // left under another name fails the test too.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, c.list ? std::vector<std::string>{"lista.txt"} : std::vector<std::string>{});
}

// For serialsPastTheLargest, ten pages from 4090 end at 4090 + 10 - 1 = 4099. The largest serial
// is 4095 = 7 * 512 + 511, where the fourth number, the serial div 512, reaches its limit of 7.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BadCommandLine,
    ::testing::Values(
        BadCase{"firstNumberOutOfRange",
                {"forms", "a.pdf", "--numbers", "512;0;0;0"},
                nullptr,
                2,
                "the first number 512 is out of range 0-511"},
        BadCase{"serialsPastTheLargest",
                {"forms", "a.pdf", "--serial", "--serial-from", "4090", "--pages", "10"},
                nullptr,
                2,
                "the serials 4090-4099 would pass the largest, 4095"},
        BadCase{"titleReadAsABlot",
                {"forms", "a.pdf", "--title", "████████████"},
                nullptr,
                2,
                "the text \"████████████\" cannot be printed: as drawn, a part of it would be read "
                "as a blot that refuses the sheet"},
        BadCase{"templateTitleReadAsABlot",
                {"template", "wzorzec.bmp", "--title", "████████████"},
                nullptr,
                2,
                "the text \"████████████\" cannot be printed: as drawn, a part of it would be read "
                "as a blot that refuses the sheet"},
        BadCase{"pageCountZero",
                {"forms", "a.pdf", "--pages", "0"},
                nullptr,
                2,
                "the page count must be at least 1"},
        BadCase{"malformedListLine",
                {"forms", "a.pdf", "--numbers-file", "lista.txt"},
                "1;2;3;4\n1;2;x;4\n",
                2,
                "lista.txt line 2: malformed line \"1;2;x;4\" (expected four numbers A;B;C;D)"},
        BadCase{"listNumberOutOfRange",
                {"forms", "a.pdf", "--numbers-file", "lista.txt"},
                "1;2;3;4\n1;2;3;4\n1;600;3;4\n",
                2,
                "lista.txt line 3: the second number 600 is out of range 0-511"},
        BadCase{"emptyList",
                {"forms", "a.pdf", "--numbers-file", "lista.txt"},
                "",
                2,
                "lista.txt has no lines: there is no page to print"},
        BadCase{"missingList",
                {"forms", "a.pdf", "--numbers-file", "brak.txt"},
                nullptr,
                1,
                "cannot read brak.txt"},
        BadCase{"unknownOption",
                {"forms", "a.pdf", "--colour", "red"},
                nullptr,
                2,
                "unknown option: --colour"},
        BadCase{"titleTooLong",
                {"forms", "a.pdf", "--title", std::string(300, 'W')},
                nullptr,
                2,
                std::string("\"").append(300, 'W').append("\" is too long to print on one line")},
        BadCase{"templateNotBmp",
                {"template", "wzorzec.png"},
                nullptr,
                2,
                "the template is a BMP file: its name must end in .bmp"},
        BadCase{"outputInAMissingDirectory",
                {"forms", "brak/a.pdf"},
                nullptr,
                1,
                "cannot create a file beside brak/a.pdf: No such file or directory"}),
    testsupport::CaseName());

TEST_F(SheetformRun, RefusesASymbolicLinkAtTheOutputName) {
    writeFile(dir / "cel.pdf", "kept");
    // The link points to an existing file, so a program that simply opened the output name would
    // overwrite cel.pdf.
    fs::create_symlink(dir / "cel.pdf", dir / "egzamin.pdf");
    const auto run = runProgram(sheetform, {"forms", "egzamin.pdf"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "sheetform: Cannot write egzamin.pdf: it is a symbolic link\n");
    EXPECT_TRUE(fs::is_symlink(dir / "egzamin.pdf"));
    // Shows that nothing was written through the link.
    EXPECT_EQ(readFile(dir / "cel.pdf"), "kept");
    // The link and its target are the two entries; a third would be a leftover temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// A device node or FIFO at the output name is refused with its kind and left as it was.
class SpecialFileAtTheOutput : public SheetformRun,
                               public ::testing::WithParamInterface<testsupport::SpecialAtOutput> {
};

TEST_P(SpecialFileAtTheOutput, IsRefusedWithItsKindAndLeftUntouched) {
    const testsupport::SpecialAtOutput& c = GetParam();
    // Making a device node needs privileges the test may not have, so such a case is skipped
    // rather than failed.
    if (!testsupport::makeSpecialFile(dir / c.output, c.kind))
        GTEST_SKIP() << "cannot make " << c.described << " here (device nodes need root)";
    // Taken before the run, so that the comparison below notices an entry that was deleted and
    // made again under the same name.
    const testsupport::EntryIdentity before = testsupport::identityOf(dir / c.output);
    // The extension chooses the command: mynull.pdf is given to forms, wzorzec.bmp to template.
    const std::string command = fs::path(c.output).extension() == ".pdf" ? "forms" : "template";
    const auto run = runProgram(sheetform, {command, c.output}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "sheetform: Cannot write " + std::string(c.output) + ": it is " + c.described + "\n");
    EXPECT_EQ(testsupport::identityOf(dir / c.output), before);
    EXPECT_EQ(testsupport::namesIn(dir), std::vector<std::string>{c.output});
}

// Both commands meet both kinds of file. A plain open of a FIFO for writing waits for a reader, so
// a program that opened the output before looking at its kind would hang in the FIFO cases.
INSTANTIATE_TEST_SUITE_P(
    Outputs, SpecialFileAtTheOutput,
    ::testing::Values(testsupport::SpecialAtOutput{"deviceAtTheForms", "mynull.pdf",
                                                   testsupport::SpecialFile::characterDevice,
                                                   "a character device"},
                      testsupport::SpecialAtOutput{"fifoAtTheForms", "egzamin.pdf",
                                                   testsupport::SpecialFile::fifo, "a FIFO"},
                      testsupport::SpecialAtOutput{"deviceAtTheTemplate", "wzorzec.bmp",
                                                   testsupport::SpecialFile::characterDevice,
                                                   "a character device"},
                      testsupport::SpecialAtOutput{"fifoAtTheTemplate", "wzorzec.bmp",
                                                   testsupport::SpecialFile::fifo, "a FIFO"}),
    testsupport::CaseName());

// A FIFO named as the numbers file is refused at once; nothing waits for a writer.
TEST_F(SheetformRun, RefusesANumbersFileThatIsAFifoAtOnce) {
    // A FIFO needs no special rights, unlike a device node, so failing to make one is an error
    // here and not a reason to skip.
    ASSERT_TRUE(testsupport::makeSpecialFile(dir / "lista.txt", testsupport::SpecialFile::fifo));
    // timeout ends a run that hangs after 10 seconds and then returns 124, so the status 1
    // expected below can only come from a run that ended by itself.
    const auto run =
        runProgram("/usr/bin/timeout",
                   {"10", sheetform, "forms", "a.pdf", "--numbers-file", "lista.txt"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "sheetform: cannot read lista.txt: not a regular file\n");
    EXPECT_EQ(testsupport::namesIn(dir), std::vector<std::string>{"lista.txt"});
}

// A file-size limit set in a plain shell: the write fails with a message instead of SIGXFSZ
// ending the program halfway through its temporary file.
TEST_F(SheetformRun, PastTheFileSizeLimitFailsWithAMessageAndLeavesNoFile) {
    // prlimit sets the limit of 2000 bytes and then becomes sheetform, so the status and signal
    // seen here are those of sheetform.
    const auto run =
        runProgram("/usr/bin/prlimit",
                   {"--fsize=2000", "--", sheetform, "forms", "a.pdf", "--pages", "3"}, dir);
    // A signal of 0 means that the program ended by exiting; unhandled, SIGXFSZ would end it
    // before it could report or tidy up.
    EXPECT_EQ(run.signal, 0) << "ended by SIG" << sigabbrev_np(run.signal);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("sheetform: cannot write a.pdf")) << run.err;
    // The message has to name the output the user asked for, not the hidden file that is written
    // beside it first.
    EXPECT_EQ(run.err.find(".a.pdf."), std::string::npos) << "names the temporary file";
    EXPECT_EQ(testsupport::namesIn(dir), std::vector<std::string>{});
}

TEST_F(SheetformRun, ReplacesAnEarlierFileWhole) {
    // Three bytes of old content are enough to tell whether the file was replaced, as the new one
    // must begin with the PDF header.
    writeFile(dir / "egzamin.pdf", "old");
    sheetformOk({"forms", "egzamin.pdf", "--pages", "2"});
    EXPECT_TRUE(readFile(dir / "egzamin.pdf").starts_with("%PDF-"));
    // A single entry means that neither a temporary file nor a copy of the old one stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
