// Each student's marked sheet, checked by its pixels: generated sheets of known answers are read
// by sheetread and scored by sheetscore, and the picture of each shows a wrong mark in red and a
// right one in green at the option's place, a right option left empty outlined in green.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "recognisers/examreport/marked_sheet.h"
#include "recognisers/scoring/sheet_code.h"
#include "recognisers/scoring/sheet_map.h"
#include "recognisers/sheetpicture/sheet_canvas.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "sheetgeometry/sheet_geometry.h"
#include "testsupport/files.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::runProgram;

const fs::path tools(TOOL_DIR);

// Question 1 (key A) marked B, question 2 (key B) marked B, question 3 cancelled and marked C,
// question 4 (key CD, all or nothing) marked C alone.
constexpr const char* key = "pytania = 4\nanulowane = 3\nwariant 0 = A B C CD\n";
const std::string marked = "B B C C";

std::string answersOf(const std::string& questions) {
    std::string answers(sheetgeometry::questionCount * 5, '0');
    for (std::size_t q = 0; q < questions.size(); q += 2)
        answers[q / 2 * 5 + (questions[q] - 'A')] = '1';
    return answers;
}

struct MarkedExam {
    MarkedExam() {
        EXPECT_EQ(runProgram(tools / "sheetgen", {"template", "wzorzec.bmp"}, dir.path()).status,
                  0);
        const std::vector<scoring::StudentSheet> students = {{{1, 0}, {"100001", "Żak", "Ewa"}},
                                                             {{2, 0}, {"12/34", "Lis", "Jan"}}};
        for (int n = 1; n <= 2; ++n) {
            const scoring::SheetNumbers numbers = scoring::encodeSheetCode({n, 0});
            const std::string list = std::to_string(numbers[0]) + "," + std::to_string(numbers[1]) +
                                     "," + std::to_string(numbers[2]) + "," +
                                     std::to_string(numbers[3]);
            const auto drawn =
                runProgram(tools / "sheetgen",
                           {"sheet", "skaner000" + std::to_string(n) + ".png", "--answers",
                            answersOf(marked), "--numbers", list, "--clean"},
                           dir.path());
            EXPECT_EQ(drawn.status, 0) << drawn.err;
        }
        scoring::writeSheetMap(dir.file("karty.csv").string(), students);
        testsupport::writeFile(dir.file("lastRecordNumber.txt"), "2\n");
        testsupport::writeFile(dir.file("klucz.txt"), key);
        const auto read = runProgram(tools / "sheetread", {TOOL_DIR}, dir.path());
        EXPECT_EQ(read.status, 0) << read.out;
        scored = runProgram(tools / "sheetscore", {"--key", "klucz.txt", "--map", "karty.csv"},
                            dir.path());
    }
    testsupport::TemporaryDirectory dir;
    testsupport::ProgramResult scored;
};

const MarkedExam& exam() {
    static const MarkedExam made;
    return made;
}

// How many pixels of the colour lie on the outline of the option's square (a band two pixels
// either side of it, which no neighbour's square reaches).
int colourAround(const sheetreview_testing::RgbImage& image, int question, int option,
                 unsigned colour) {
    const sheetgeometry::Point centre = sheetgeometry::answerMark(question, option).centre;
    const int cx = sheetpicture::imageX(centre.x);
    const int cy = sheetpicture::imageY(centre.y, sheetgeometry::pageHeight);
    const int half = examreport::markHalf;
    int count = 0;
    for (int y = cy - half - 2; y <= cy + half + 2; ++y) {
        for (int x = cx - half - 2; x <= cx + half + 2; ++x) {
            const int distance = std::max(std::abs(x - cx), std::abs(y - cy));
            count += distance >= half - 2 && image.pixel(x, y) == colour;
        }
    }
    return count;
}

TEST(MarkedSheet, ShowsAWrongMarkInRedAndARightOneInGreenAtTheirOptions) {
    ASSERT_EQ(exam().scored.status, 0) << exam().scored.err;
    const auto image =
        sheetreview_testing::readPng(exam().dir.file("wyniki/raport/karty/100001.png"));
    using examreport::cancelledColour;
    using examreport::rightColour;
    using examreport::wrongColour;
    const int ring = 4 * 2 * examreport::markHalf;  // about a square's outline, one pixel wide
    struct Expected {
        int question, option;
        unsigned colour;
        int least;
    };
    for (const Expected& e :
         {Expected{0, 1, wrongColour, ring}, Expected{0, 0, rightColour, ring / 2},
          Expected{1, 1, rightColour, ring}, Expected{2, 2, cancelledColour, ring},
          Expected{3, 2, rightColour, ring}, Expected{3, 3, rightColour, ring / 2}}) {
        EXPECT_GE(colourAround(image, e.question, e.option, e.colour), e.least)
            << "question " << e.question + 1 << " option " << char('A' + e.option);
    }
    for (const Expected& e : {Expected{0, 1, rightColour, 0}, Expected{1, 1, wrongColour, 0},
                              Expected{1, 0, wrongColour, 0}, Expected{1, 0, rightColour, 0},
                              Expected{2, 2, wrongColour, 0}, Expected{3, 4, rightColour, 0}}) {
        EXPECT_EQ(colourAround(image, e.question, e.option, e.colour), 0)
            << "question " << e.question + 1 << " option " << char('A' + e.option);
    }
}

TEST(MarkedSheet, IsNamedByTheAlbumNumberOrByTheSheetWhenTheAlbumIsNoSafeName) {
    ASSERT_EQ(exam().scored.status, 0) << exam().scored.err;
    const fs::path sheets = exam().dir.file("wyniki/raport/karty");
    EXPECT_TRUE(fs::exists(sheets / "100001.png"));
    EXPECT_TRUE(fs::exists(sheets / "skaner0002.png")) << "album 12/34 names no file";
    EXPECT_EQ(std::distance(fs::directory_iterator(sheets), {}), 2);
    const std::string page = testsupport::readFile(exam().dir.file("wyniki/raport/index.html"));
    EXPECT_NE(page.find("href=\"karty/100001.png\""), std::string::npos);
    EXPECT_NE(page.find("href=\"karty/skaner0002.png\""), std::string::npos);
}

TEST(MarkedSheet, IsLeftOutWithAWarningWhenTheTemplateIsMissing) {
    const testsupport::TemporaryDirectory dir;
    for (const char* name : {"klucz.txt", "karty.csv", "records.txt"})
        fs::copy_file(exam().dir.file(name), dir.file(name));
    const auto scored =
        runProgram(tools / "sheetscore", {"--key", "klucz.txt", "--map", "karty.csv"}, dir.path());
    EXPECT_EQ(scored.status, 0) << scored.err;
    EXPECT_NE(scored.err.find("karty z kluczem nie powstały"), std::string::npos) << scored.err;
    EXPECT_TRUE(fs::exists(dir.file("wyniki/raport/index.html")));
    EXPECT_FALSE(fs::exists(dir.file("wyniki/raport/karty")));
}

}  // namespace

namespace {

TEST(MarkedSheet, WithCopiesPdfEveryMarkedSheetIsOneA4Page) {
    ASSERT_EQ(exam().scored.status, 0) << exam().scored.err;
    const auto scored =
        runProgram(tools / "sheetscore",
                   {"--key", "klucz.txt", "--map", "karty.csv", "--out", "kopie", "--copies-pdf"},
                   exam().dir.path());
    ASSERT_EQ(scored.status, 0) << scored.err;
    const auto info =
        runProgram("/usr/bin/pdfinfo",
                   {"-f", "1", "-l", "9", exam().dir.file("kopie/raport/kopie.pdf").string()});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Pages:           2"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Page    1 size:  595.276 x 841.89 pts (A4)"), std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("Page    2 size:  595.276 x 841.89 pts (A4)"), std::string::npos)
        << info.out;
}

}  // namespace
