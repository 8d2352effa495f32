/*
 * Lays out whole forms in the real font and compares the ink of the texts with the sheet geometry.
 * The clearance rules are then tried on their own with hand-made ink boxes, some that break a rule
 * and some that just keep it.
 */
#include "recognisers/sheetform/form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "recognisers/sheetform/text_clearance.h"
#include "testsupport/case_name.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;

class FormLayout : public ::testing::Test {
  protected:
    const FormFonts fonts;
    // Built from fonts, which therefore has to be declared first.
    const TextSetter setter{fonts};

    std::vector<PlacedText> texts(Language language, const std::string& title) const {
        return blankFormTexts(setter, wordingFor(language), title);
    }
};

bool has(const std::vector<PlacedText>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const PlacedText& t) { return t.text == text; });
}

TEST_F(FormLayout, CarriesQuestionNumbersOptionLettersTitleAndInstructionsInBothLanguages) {
    for (const Language language : {Language::Polish, Language::English}) {
        const auto placed = texts(language, "Egzamin – zażółć gęślą jaźń");
        for (int q = 1; q <= geo::questionCount; ++q)
            EXPECT_TRUE(has(placed, std::to_string(q))) << q;
        // Each letter stands twice, once under the lowest row of each half.
        for (const char* letter : {"A", "B", "C", "D", "E"})
            EXPECT_EQ(std::count_if(placed.begin(), placed.end(),
                                    [&](const PlacedText& t) { return t.text == letter; }),
                      2);
        EXPECT_TRUE(has(placed, "Egzamin – zażółć gęślą jaźń"));
        EXPECT_TRUE(has(placed, wordingFor(language).instructionsHeading));
        EXPECT_TRUE(has(placed, wordingFor(language).numbersHeading));
        // 50 question numbers, 10 letters, the title and two headings make 63 texts. More than 71
        // in all leaves, besides the note on the numbers, at least eight lines of instructions.
        EXPECT_GT(placed.size(), 50u + 10u + 3u + 8u) << "instructions of several lines";
    }
}

TEST_F(FormLayout, QuestionNumbersStandLeftOfTheirRowAndLettersUnderTheirColumn) {
    const auto placed = texts(Language::Polish, "T");
    // blankFormTexts adds the question numbers first, so the text at index 0 is the number 1.
    const PlacedText& first = placed[0];
    const geo::Point mark = geo::answerMark(0, 0).centre;
    EXPECT_LT(first.ink.right, mark.x - geo::cutOutHalf);
    // The bound of 20 catches a number that has drifted too far from its row: with the cut-out
    // starting at 352 the edge must lie between 332 and 352, and the gap of 8 puts it at 344.
    EXPECT_GT(first.ink.right, mark.x - geo::cutOutHalf - 20);
    EXPECT_NEAR((first.ink.top + first.ink.bottom) / 2, mark.y, 0.01);
    // Finds the first of the two C's. The letters under row 24 are added before those under row
    // 49, hence the comparison with answerMark(24, 2).
    const auto letterC = std::find_if(placed.begin(), placed.end(),
                                      [](const PlacedText& t) { return t.text == "C"; });
    ASSERT_NE(letterC, placed.end());
    EXPECT_NEAR((letterC->ink.left + letterC->ink.right) / 2, geo::answerMark(24, 2).centre.x,
                0.01);
}

TEST_F(FormLayout, ALongTitleShrinksToOneLineAndATooLongOneIsRefused) {
    const std::string longTitle(90, 'W');
    const auto placed = texts(Language::Polish, longTitle);
    const auto title = std::find_if(placed.begin(), placed.end(),
                                    [&](const PlacedText& t) { return t.text == longTitle; });
    ASSERT_NE(title, placed.end());
    EXPECT_LT(title->style.size, 26);
    // The limit is the layout's title width of 1880; the thousandth allows for rounding in the
    // scaled size.
    EXPECT_LE(title->ink.right - title->ink.left, 1880.001);
    EXPECT_THROW(texts(Language::Polish, std::string(200, 'W')), std::invalid_argument);
}

TEST_F(FormLayout, ATitleWithTallLettersShrinksToTheLineHeight) {
    const auto placed = texts(Language::Polish, "ŻÓŁĆ ŚĘ Ąjgy ÉÅ");
    const auto title = std::find_if(placed.begin(), placed.end(), [](const PlacedText& t) {
        return t.text == "ŻÓŁĆ ŚĘ Ąjgy ÉÅ";
    });
    ASSERT_NE(title, placed.end());
    EXPECT_LE(title->ink.top - title->ink.bottom, maxTextInkHeight);
    // The lower bound shows that the title was shrunk no further than needed: its ink stays within
    // 1 of the greatest height allowed.
    EXPECT_GT(title->ink.top - title->ink.bottom, maxTextInkHeight - 1);
}

TEST_F(FormLayout, ATitleThatIsNotUtf8IsRefused) {
    // The literal is in two parts because a hex escape takes in every hex digit that follows, and
    // the d would be read as part of \xF3.
    EXPECT_THROW(texts(Language::Polish,
                       "Egzamin \xB3\xF3"
                       "d\xBC"),
                 std::invalid_argument);
}

TEST_F(FormLayout, TheLargestNumbersInDigitsKeepClearOfEverything) {
    const auto placed = texts(Language::English, "Answer sheet");
    // 511 has nine 1 bits and 7 has three, so the marks go up to bit 8 of the first number and bit
    // 2 of the last. These are also the longest digits the line has to hold.
    const PlacedText digits = numbersText(setter, {511, 511, 7, 7}, placed);
    EXPECT_EQ(digits.text, "511; 511; 7; 7");
    // Right of the two upper rows of number marks, above the lowest row.
    EXPECT_GT(digits.ink.left, geo::numberMark(3, 2).centre.x + geo::cutOutHalf);
    EXPECT_GT(digits.ink.bottom, geo::numberMark(0, 8).centre.y + geo::cutOutHalf);
}

// A text of the given ink box.
PlacedText textAt(Box ink) {
    // Text, face and size are the same for every box, so the ink alone decides the outcome of a
    // check.
    return {"x", {Face::Regular, 22}, {ink.left, ink.bottom}, ink};
}

struct ClearanceCase {
    const char* name;
    // A box is given as left, bottom, right, top: {1000, 1000, 1100, 1026.5} is 100 wide and 26.5
    // high.
    std::vector<Box> inks;
};

void PrintTo(const ClearanceCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenClearance : public ::testing::TestWithParam<ClearanceCase> {};

TEST_P(BrokenClearance, IsFound) {
    std::vector<PlacedText> placed;
    for (const Box& ink : GetParam().inks)
        placed.push_back(textAt(ink));
    EXPECT_THROW(checkClearance(placed), std::logic_error);
}

// Answer 1A is centred at (400, 2560): its cut-out reaches x 352 to 448.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenClearance,
    ::testing::Values(ClearanceCase{"inACutOut", {{420, 2550, 440, 2570}}},
                      ClearanceCase{"touchingACutOut", {{320, 2550, 350, 2570}}},
                      ClearanceCase{"nearACornerMarker", {{200, 150, 220, 170}}},
                      ClearanceCase{"higherThanALine", {{1000, 1000, 1100, 1026.5}}},
                      ClearanceCase{"touchingAnotherText",
                                    {{1000, 1000, 1100, 1020}, {1102, 1000, 1200, 1020}}},
                      ClearanceCase{"nearTheEdge", {{1000, 60, 1100, 80}}}),
    testsupport::CaseName());

// Near counterparts of the broken cases: ink ending at 340 is 12 short of the cut-out at 352,
// where 350 was refused; a height of 26 passes, where 26.5 was refused; and a gap of 5 between two
// texts passes, where 2 was refused.
TEST(Clearance, KeepsTextsThatAreClear) {
    EXPECT_NO_THROW(
        checkClearance({textAt({300, 2550, 340, 2570}), textAt({1000, 1000, 1100, 1026}),
                        textAt({1105, 1000, 1200, 1020})}));
}

}  // namespace
}  // namespace sheetform
