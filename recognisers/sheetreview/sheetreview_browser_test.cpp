// The review page in a real browser: headless Chromium loads it from disk, its DOM is dumped
// and a screenshot is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "recognisers/sheetreview/test_support/headless_chromium.h"
#include "recognisers/sheetreview/test_support/review_fixture.h"
#include "testsupport/program_run.h"
#include "testsupport/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using sheetreview_testing::reviewedDirectory;

// Checks the review page as a real browser shows it, using the directory that reviewedDirectory()
// supplies. pageUrl gives the address, dumpedRows has Chromium dump the DOM, and rowsOf picks it
// apart with regular expressions into Row values keyed by record number. The fragment at the end
// of the address selects the page's filter, so every filter checked costs one more browser run,
// and shownNumbers reduces the result to the rows left visible. The screenshot test leaves the DOM
// aside and judges the page by its pixels.
std::string pageUrl(const std::string& fragment) {
    return "file://" + fs::absolute(reviewedDirectory().review("index.html")).string() + fragment;
}

// Cells keep the order of the table's columns, so the Cell enumerators index them directly.
struct Row {
    std::string classes;
    bool hidden = false;
    std::vector<std::string> cells;  // text of each cell, tags removed
};

// Deletes everything from an opening angle bracket to the next closing one. Character entities are
// left as the dump has them.
std::string textOf(const std::string& html) {
    return std::regex_replace(html, std::regex("<[^>]*>"), "");
}

// The sheet rows of a dumped page, by record number.
std::map<int, Row> rowsOf(const std::string& dom) {
    std::map<int, Row> rows;
    // Expects the class before the id and keeps the remaining attributes as group 3. The lazy body
    // group ends at the first closing tag, and it can span line breaks, which a plain dot would
    // not. Rows without an id of n and digits are passed over.
    const std::regex rowPattern("<tr class=\"([^\"]*)\" id=\"n(\\d+)\"([^>]*)>([\\s\\S]*?)</tr>");
    const std::regex cellPattern("<td[^>]*>([\\s\\S]*?)</td>");
    for (auto m = std::sregex_iterator(dom.begin(), dom.end(), rowPattern);
         m != std::sregex_iterator(); ++m) {
        Row row;
        row.classes = (*m)[1];
        // Looks only at the attributes after the id, so the same word among the classes or in a
        // cell does not count.
        row.hidden = (*m)[3].str().find("hidden") != std::string::npos;
        // A named copy, because the cell iterator keeps pointing into the string it walks; a
        // temporary would be gone after the loop's first statement.
        const std::string body = (*m)[4];
        for (auto c = std::sregex_iterator(body.begin(), body.end(), cellPattern);
             c != std::sregex_iterator(); ++c)
            row.cells.push_back(textOf((*c)[1]));
        // A repeated number replaces the earlier row, so the size of the map counts distinct
        // records.
        rows[std::stoi((*m)[2])] = row;
    }
    return rows;
}

std::map<int, Row> dumpedRows(const std::string& fragment) {
    const testsupport::ProgramResult run =
        sheetreview_testing::runChromium({"--dump-dom", pageUrl(fragment)});
    // A fatal assertion cannot be used in a function that returns a value, so after a failed run
    // whatever was printed is still parsed.
    EXPECT_EQ(run.status, 0) << run.err;
    return rowsOf(run.out);
}

std::set<int> shownNumbers(const std::map<int, Row>& rows) {
    std::set<int> shown;
    for (const auto& [number, row] : rows)
        if (!row.hidden)
            shown.insert(number);
    return shown;
}

// Cells: thumbnail, record, file, status, numbers, marked, ambiguous, doubts, note, image.
enum Cell { record = 1, file, status, numbers, marked, ambiguous, doubts, note };

// A text shorter than the start compares as different; position 0 is valid even for an empty text,
// so nothing is thrown.
bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace

TEST(SheetreviewPage, OneRowPerRecordNumberWithItsStatusAndNumbers) {
    ASSERT_EQ(reviewedDirectory().status, 0);
    const std::map<int, Row> rows = dumpedRows("");
    ASSERT_EQ(rows.size(), 6u);
    const std::map<int, std::string> statuses = {{1, "odczytana"}, {2, "odczytana"},
                                                 {3, "odrzucona"}, {4, "brak obrazu"},
                                                 {5, "odrzucona"}, {6, "nieczytelna"}};
    for (const auto& [number, row] : rows) {
        // Fatal, because the checks below index the cells without a bounds check.
        ASSERT_EQ(row.cells.size(), 10u) << "row " << number;
        EXPECT_EQ(row.cells[record], std::to_string(number));
        EXPECT_TRUE(startsWith(row.cells[status], statuses.at(number)))
            << "row " << number << ": " << row.cells[status];
        EXPECT_FALSE(row.hidden) << "row " << number;
    }
    const sheetgen::SheetContent& first = reviewedDirectory().first;
    EXPECT_EQ(rows.at(1).cells[file], "skaner0001.bmp");
    EXPECT_EQ(rows.at(2).cells[file], "skaner0002.png");
    const std::string numbersRead =
        std::to_string(first.numbers[0]) + "; " + std::to_string(first.numbers[1]) + "; " +
        std::to_string(first.numbers[2]) + "; " + std::to_string(first.numbers[3]);
    EXPECT_NE(rows.at(1).cells[numbers].find(numbersRead), std::string::npos)
        << rows.at(1).cells[numbers];
    // The expected counts come from what the generator drew: heavy outlines are to be reported as
    // ambiguous, answers as marked.
    int heavy = 0;
    int filled = 0;
    for (int i = 0; i < sheetgen::answerCount; ++i) {
        heavy += first.heavyOutlines[i];
        filled += first.answers[i];
    }
    EXPECT_EQ(rows.at(1).cells[marked], std::to_string(filled));
    EXPECT_EQ(rows.at(1).cells[ambiguous], std::to_string(heavy));
    EXPECT_NE(rows.at(3).cells[status].find("Wrong image"), std::string::npos);
    EXPECT_NE(rows.at(5).cells[status].find("found 3"), std::string::npos);
    EXPECT_EQ(rows.at(1).cells[note], "") << "its last line in records.txt is what it reads";
    EXPECT_TRUE(startsWith(rows.at(2).cells[note], "różni się od records.txt"));
    EXPECT_NE(rows.at(3).cells[doubts].find("Zasłoń plamę"), std::string::npos)
        << rows.at(3).cells[doubts];
}

TEST(SheetreviewPage, FiltersLeaveOnlyTheSheetsThatNeedALook) {
    // Sheets 1 and 2 carry double marks.
    EXPECT_EQ(shownNumbers(dumpedRows("#doubtful")), (std::set<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(shownNumbers(dumpedRows("#problems")), (std::set<int>{1, 2, 3, 5, 6}))
        << "the older name of the filter";
    // This filter takes in sheet 6, which is unreadable, besides the two refused ones. Sheet 4,
    // which has no image, is in none of the four sets.
    EXPECT_EQ(shownNumbers(dumpedRows("#refused")), (std::set<int>{3, 5, 6}));
    EXPECT_EQ(shownNumbers(dumpedRows("#ambiguous")), (std::set<int>{1}));
}

TEST(SheetreviewPage, ScreenshotIsNotBlank) {
    const testsupport::TemporaryDirectory dir;
    const fs::path shot = dir.file("page.png");
    const testsupport::ProgramResult run =
        sheetreview_testing::screenshot(pageUrl(""), shot, 1200, 900);
    ASSERT_EQ(run.status, 0) << run.err;
    const sheetreview_testing::RgbImage image = sheetreview_testing::readPng(shot);
    ASSERT_EQ(image.width, 1200);
    std::set<unsigned> colours;
    std::size_t dark = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned p = image.pixel(x, y);
            colours.insert(p);
            // Tests the lowest byte of the packed pixel alone; below 128 counts as dark.
            dark += (p & 0xff) < 0x80;
        }
    EXPECT_GT(colours.size(), 20u);
    // At 1200 by 900 pixels this asks for more than 5400 dark ones, half a percent of the page,
    // which an empty or plain background would not give.
    EXPECT_GT(dark, static_cast<std::size_t>(image.width) * image.height / 200);
}
