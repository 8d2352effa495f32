/*
 * Checks that checkFormsReadBack passes pages that carry their own numbers and refuses pages
 * spoilt by an extra text. The fixture prepares pages, turns a refusal into a string that tests
 * can compare, and reads a page drawn whole, without the check's shortcut of judging only the
 * number block. That whole reading relies on the template which the check leaves set in TestImg,
 * so a test has to run the check first.
 */
#include "recognisers/sheetform/form_self_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "recognisers/sheetform/form_raster.h"
#include "recognisers/sheetform/form_wording.h"
#include "recognition/recognition_result.h"
#include "recognition/test_img.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;
using ::testing::HasSubstr;

class SelfCheck : public ::testing::Test {
  protected:
    // The title has letters outside ASCII, so the drawing is tried with multi-byte UTF-8.
    const FormArtwork artwork{"Egzamin – zażółć gęślą jaźń", Language::Polish};

    PreparedPage page(const SheetNumbers& numbers) const {
        return artwork.prepare(
            {numbers, numbersCaption(wordingFor(Language::Polish), numbers), {}});
    }

    // The page drawn whole and read as sheetread reads a sheet.
    std::string wholeReading(const PreparedPage& p) const {
        const FormRaster raster = FormRaster::wholePage();
        artwork.drawBlank(raster.context());
        artwork.drawPage(raster.context(), p);
        TestImg sheet;
        Space2d::Set set = raster.toSet();
        sheet.swap(set);
        return sheet.readSheet().resultText(recognition::answerPositions);
    }

    // An empty string means the pages passed. Only invalid_argument counts as a refusal; any other
    // exception escapes and fails the test.
    std::string refusal(const std::vector<PreparedPage>& pages) const {
        try {
            checkFormsReadBack(artwork, pages);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "";
    }
};

std::string record(const SheetNumbers& n) {
    // An empty result starting "0;0;0;0;" has its fourth semicolon at index 7, which the search
    // from index 6 finds. What follows from there, the empty answers, is put after the wanted
    // numbers.
    const std::string empty = recognition::recognitionResult(std::vector<int>(279, 0), 250);
    return std::to_string(n[0]) + ";" + std::to_string(n[1]) + ";" + std::to_string(n[2]) + ";" +
           std::to_string(n[3]) + empty.substr(empty.find(';', 6));
}

// What the check takes for granted of a page, beside its number fields, holds: read whole, each
// page gives its numbers and empty answers.
TEST_F(SelfCheck, PassesPagesThatReadWholeWithTheirNumbersAndEmptyAnswers) {
    // A fixed seed, so a failing page comes back on the next run.
    std::mt19937 rng(5);
    // The two extremes come first: no bit set, then all of them, as 511 is nine one bits and 7 is
    // three.
    std::vector<PreparedPage> pages = {page({0, 0, 0, 0}), page({511, 511, 7, 7})};
    for (int p = 0; p < 12; ++p) {
        pages.push_back(page({std::uniform_int_distribution<int>(0, 511)(rng),
                              std::uniform_int_distribution<int>(0, 511)(rng),
                              std::uniform_int_distribution<int>(0, 7)(rng),
                              std::uniform_int_distribution<int>(0, 7)(rng)}));
    }
    // Also sets the template that wholeReading needs below.
    EXPECT_EQ(refusal(pages), "");
    for (const PreparedPage& p : pages)
        EXPECT_EQ(wholeReading(p), record(p.content.numbers));
}

// A text drawn over a number field, as the layout never places one.
TEST_F(SelfCheck, RefusesAPageThatReadsOtherNumbersThanItsOwn) {
    // The blot covers mark 4 of the first number, worth 2^4 = 16, so 0 reads as 16 while the other
    // numbers stay as they were.
    PreparedPage blot = page({0, 3, 0, 0});
    const geo::Point bit = geo::numberMark(0, 4).centre;
    blot.texts.push_back({"█",
                          {Face::Regular, 60, 60},
                          {bit.x - 18, bit.y - 20},
                          {bit.x - 18, bit.y - 20, bit.x + 18, bit.y + 30}});
    // The good page goes first, to show that the message names the page at fault, counting from 1.
    EXPECT_THAT(refusal({page({1, 2, 3, 4}), blot}),
                HasSubstr("page 2 reads as 16; 3; 0; 0 instead of 0; 3; 0; 0"));
}

TEST_F(SelfCheck, RefusesAPageHoldingABlotBesideTheNumberFields) {
    // The number marks stay as prepared, so it is the survey that has to refuse this page;
    // checkPage runs it before reading the numbers.
    PreparedPage blot = page({0, 0, 0, 0});
    // The box, x 1700 to 1950 and y 2740 to 2830, lies within the block that the check draws.
    blot.texts.push_back(
        {"████", {Face::Regular, 100, 100}, {1700, 2740}, {1700, 2740, 1950, 2830}});
    EXPECT_THAT(refusal({blot}), HasSubstr("page 1 holds what a sheet's survey takes for a blot"));
}

}  // namespace
}  // namespace sheetform
