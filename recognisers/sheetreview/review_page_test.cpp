/*
 * Checks the HTML of finished pages made from rows that are filled in by hand, so no image or
 * recogniser is needed. One helper supplies a recognised row and another a refused one, reviewPage
 * renders them, and the tests search the result for pieces of text. Those pieces are spelled out
 * with their tags, so a change of wording or of the elements around it has to be repeated here.
 */
#include "recognisers/sheetreview/review_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recognisers/scoring/sheet_code.h"
#include "recognisers/sheetreview/sheet_doubts.h"

namespace sheetreview {
namespace {

// The number has to be a single digit for the file name to keep four digits: 1 gives
// skaner0001.bmp. The code is stored encoded, as numbers, so the page has to work it out again.
SheetRow codedSheet(int number, scoring::SheetCode code) {
    SheetRow row;
    row.number = row.lastNumber = number;
    row.file = "skaner000" + std::to_string(number) + ".bmp";
    row.status = SheetStatus::recognised;
    row.numbers = scoring::encodeSheetCode(code);
    row.answers.assign(sheetQuestions * optionsPerQuestion, 0);
    row.answers[0] = 1;
    return row;
}

SheetRow blottedSheet(int number) {
    SheetRow row;
    row.number = row.lastNumber = number;
    row.file = "skaner0009.bmp";
    row.status = SheetStatus::refused;
    row.refusal = recognition::RefusalKind::wrongImage;
    row.markersFound = 2;
    row.error = "Big component found: 9989.\nWrong image. Skipping scan nr 9";
    return row;
}

bool has(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

TEST(ReviewPage, IsPolishByDefaultAndEnglishOnRequest) {
    // The second value of the code is the variant counted from 0: 1 is shown as B, and 0 as A.
    const std::vector<SheetRow> rows = {codedSheet(1, {7, 1})};
    PageSettings settings;
    settings.title = "/egzamin";
    const std::string polish = reviewPage(rows, settings);
    EXPECT_TRUE(has(polish, "<html lang=\"pl\">"));
    EXPECT_TRUE(has(polish, "<h1>Przegląd kart</h1>"));
    EXPECT_TRUE(has(polish, "<th>zaznaczone</th>"));
    EXPECT_FALSE(has(polish, "1st"));
    settings.language = Language::english;
    const std::string english = reviewPage(rows, settings);
    EXPECT_TRUE(has(english, "<html lang=\"en\">"));
    EXPECT_TRUE(has(english, "<h1>Sheet review</h1>"));
    EXPECT_TRUE(has(english, "Sheet no. 7, variant B"));
}

TEST(ReviewPage, NamesASheetByItsCodeAndTheStudentOfTheMap) {
    scoring::SheetMap map;
    map.add({{{{7, 1}, {"123456", "Kowalska", "Zofia"}}, "karty.csv", 2}});
    // Sheet 7 is in the map and sheet 8 is not, which covers both the student's line and the note
    // that takes its place.
    std::vector<SheetRow> rows = {codedSheet(1, {7, 1}), codedSheet(2, {8, 0})};
    PageSettings settings;
    settings.map = &map;
    const std::string page = reviewPage(rows, settings);
    EXPECT_TRUE(has(page,
                    "Karta nr 7, wariant B<br><span class=\"student\">Kowalska Zofia "
                    "(123456)</span>"));
    EXPECT_TRUE(has(page,
                    "Karta nr 8, wariant A<br><span class=\"student\">nie ma jej w mapie "
                    "kart</span>"));
}

TEST(ReviewPage, ARefusedSheetSaysWhyAndWhatToDoAboveTheRecognisersText) {
    std::vector<SheetRow> rows = {blottedSheet(9)};
    // Fills in the doubts of the rows. The page derives its advice from them, so without this call
    // the next step checked below would not appear.
    findDoubts(rows, ExamQuestions{});
    PageSettings settings;
    const std::string page = reviewPage(rows, settings);
    const std::size_t reason = page.find("Na karcie jest duża czarna plama");
    const std::size_t ownText = page.find("Big component found: 9989.");
    ASSERT_NE(reason, std::string::npos);
    ASSERT_NE(ownText, std::string::npos);
    EXPECT_LT(reason, ownText);
    EXPECT_TRUE(has(page,
                    "Zasłoń plamę białą kartką lub korektorem i zeskanuj kartę ponownie, "
                    "albo wpisz jej odpowiedzi na stronie „sheetreview --serve”."));
    EXPECT_FALSE(has(page, "markers found")) << "a blot stops the count of the markers";
    // The same rows again with only the place changed: the advice now points to this page instead
    // of naming the command that serves it.
    settings.where = Where::servedPage;
    EXPECT_TRUE(has(reviewPage(rows, settings), "albo wpisz jej odpowiedzi tutaj."));
}

}  // namespace
}  // namespace sheetreview
