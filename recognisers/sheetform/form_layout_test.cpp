/*
 * Checks the finished layout by looking at the texts and boxes it returns, without drawing
 * anything. The first tests lay out whole forms with the real fonts and find texts by their exact
 * wording; the next ones add a page's caption and student with pageTexts. The last group feeds
 * hand-made boxes to checkClearance and checkRules, to show that these refuse what is too close
 * and accept what is clear. Coordinates are pixels with y upwards, so a text under another has the
 * smaller y.
 */
#include "recognisers/sheetform/form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "recognisers/sheetform/form_places.h"
#include "recognisers/sheetform/text_clearance.h"
#include "sheetgeometry/mark_shapes.h"
#include "testsupport/case_name.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;

class FormLayoutTest : public ::testing::Test {
  protected:
    // Declared before setter, which is built from it.
    const FormFonts fonts;
    const TextSetter setter{fonts};

    FormLayout layout(Language language, const std::string& title,
                      FormKind kind = FormKind::blank) const {
        return blankFormLayout(setter, wordingFor(language), title, kind);
    }
};

// Compares whole texts, so a search for "A" finds the option letters and not words that contain
// one. The result holds copies and may be empty, so calling front() on it presumes that the text
// is there.
std::vector<PlacedText> named(const std::vector<PlacedText>& texts, const std::string& text) {
    std::vector<PlacedText> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                 [&](const PlacedText& t) { return t.text == text; });
    return found;
}

bool has(const std::vector<PlacedText>& texts, const std::string& text) {
    return !named(texts, text).empty();
}

// The words of every line, joined: what a reader of the column reads.
std::string allText(const std::vector<PlacedText>& texts) {
    std::string joined;
    // The space stands in for the line break, so that a phrase is found even where wrapping has
    // split it over two lines.
    for (const PlacedText& t : texts)
        joined += t.text + " ";
    return joined;
}

TEST_F(FormLayoutTest, CarriesNumbersLettersTitleLabelsAndInstructionsInBothLanguagesAndKinds) {
    for (const Language language : {Language::Polish, Language::English}) {
        for (const FormKind kind : {FormKind::blank, FormKind::perStudent}) {
            const FormWording& wording = wordingFor(language);
            const auto texts = layout(language, "Egzamin – zażółć gęślą jaźń", kind).texts;
            for (int q = 1; q <= geo::questionCount; ++q)
                EXPECT_TRUE(has(texts, std::to_string(q))) << q;
            for (const char* letter : {"A", "B", "C", "D", "E"})
                EXPECT_EQ(named(texts, letter).size(), 4u) << "over and under both halves";
            for (const std::string& label :
                 {std::string("Egzamin – zażółć gęślą jaźń"), wording.instructionsHeading,
                  wording.numbersLabel, wording.nameLabel, wording.albumLabel,
                  wording.signatureLabel})
                EXPECT_TRUE(has(texts, label)) << label;
            const std::string column = allText(texts);
            // In Polish a word of the instructions tells the two kinds of form apart; in English
            // the same phrase is looked for in both.
            const std::string first = kind == FormKind::blank ? "Wpisz" : "Sprawdź";
            EXPECT_NE(column.find(language == Language::Polish ? first : "sign the sheet"),
                      std::string::npos);
            EXPECT_NE(
                column.find(language == Language::Polish ? "o nową kartę" : "for a new sheet,"),
                std::string::npos)
                << "the way out of a mistake: " << column;
        }
    }
}

TEST_F(FormLayoutTest, SetsEveryTextInTypeOfAtLeastEightPointsAndTheTitleInTwelve) {
    for (const FormKind kind : {FormKind::blank, FormKind::perStudent}) {
        const auto texts = layout(Language::Polish, "Egzamin", kind).texts;
        for (const PlacedText& text : texts)
            EXPECT_GE(text.style.size, points(8) - 1e-9) << text.text;
        EXPECT_GE(named(texts, "Egzamin").front().style.size, points(12) - 1e-9);
        EXPECT_GE(named(texts, "26").front().style.size, points(8) - 1e-9);
    }
}

TEST_F(FormLayoutTest, PutsQuestionNumbersLeftOfTheirRowAndLettersOverAndUnderTheirColumns) {
    const auto texts = layout(Language::Polish, "T").texts;
    // Copied, because the vector it comes from is gone at the end of the statement.
    const PlacedText first = named(texts, "1").front();
    const geo::Point mark = geo::answerMark(0, 0).centre;
    EXPECT_LT(first.ink.right, mark.x - geo::cutOutHalf);
    // The number must also stay near its row: its ink ends less than 20 pixels left of the
    // cut-out.
    EXPECT_GT(first.ink.right, mark.x - geo::cutOutHalf - 20);
    EXPECT_NEAR((first.ink.top + first.ink.bottom) / 2, mark.y, 0.01);
    // C over and under both halves: centred on its column, over the top row's rings and under
    // the number block's lowest row, or under the lowest answer row's cut-out.
    const double topRing = geo::answerMark(0, 2).centre.y + geo::emptyCircle.outer;
    // The lower edge of a box in the number block, which the letters over the answers must stay
    // under.
    const double numberRow = geo::numberMark(1, 6).centre.y - geo::filledBox.outer;
    int over = 0;
    int under = 0;
    for (const PlacedText& c : named(texts, "C")) {
        const double x = (c.ink.left + c.ink.right) / 2;
        // The letter may stand on column C of either half; questions 0 and 25 serve as samples of
        // the two.
        EXPECT_TRUE(std::abs(x - geo::answerMark(0, 2).centre.x) < 0.01 ||
                    std::abs(x - geo::answerMark(25, 2).centre.x) < 0.01)
            << x;
        if (c.ink.bottom > topRing && c.ink.top < numberRow)
            ++over;
        // Row 24 is the lowest of the first half, so what lies under its cut-out lies under the
        // answers. The four letters must split evenly, two over and two under.
        if (c.ink.top < geo::answerMark(24, 2).centre.y - geo::cutOutHalf)
            ++under;
    }
    EXPECT_EQ(over, 2);
    EXPECT_EQ(under, 2);
}

TEST_F(FormLayoutTest, FramesTheNumberBlockWithALowerEdgeBrokenAboutTheLetters) {
    const FormLayout form = layout(Language::Polish, "T");
    std::vector<Box> lower;
    for (const Box& rule : form.rules) {
        // Answer 1A is centred at y 2560, so this picks the lines lying between 2600 and 2620,
        // where the frame's lower edge runs.
        if (rule.top < geo::answerMark(0, 0).centre.y + 60 && rule.bottom > 2600)
            lower.push_back(rule);
    }
    // Left and right of the letters, between the letters of a half and between the halves.
    EXPECT_EQ(lower.size(), 11u);
    for (const Box& edge : lower) {
        EXPECT_GT(edge.bottom, geo::answerMark(0, 0).centre.y + geo::cutOutHalf);
        EXPECT_LT(edge.top, geo::numberMark(0, 0).centre.y - geo::cutOutHalf);
    }
    EXPECT_NO_THROW(checkRules(form.rules, form.texts));
}

TEST_F(FormLayoutTest, GivesABlankFormLinesToWriteOnAndAPerStudentFormOnlyTheSignatureLine) {
    const auto lines = [](const FormLayout& form) {
        return std::count_if(form.rules.begin(), form.rules.end(), [](const Box& rule) {
            // Counts the lines in the column from its left edge and below the top of the student's
            // block, which leaves out lines elsewhere on the form. A blank form has one each for
            // name, album number and signature.
            return rule.left >= places::columnLeft - 1e-9 && rule.top < places::studentTop;
        });
    };
    EXPECT_EQ(lines(layout(Language::Polish, "T", FormKind::blank)), 3);
    EXPECT_EQ(lines(layout(Language::Polish, "T", FormKind::perStudent)), 1);
}

TEST_F(FormLayoutTest, ALongTitleFitsOneLineAndATooLongOneIsRefused) {
    const std::string longTitle =
        "Egzamin z fizyki doświadczalnej – Wydział Fizyki, termin poprawkowy 2027";
    // Searching for the whole title shows that it was set as one text and not wrapped.
    const auto title = named(layout(Language::Polish, longTitle).texts, longTitle);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_LE(title.front().ink.right - title.front().ink.left, places::titleWidth + 1e-9);
    EXPECT_THROW(layout(Language::Polish, std::string(200, 'W')), std::invalid_argument);
}

TEST_F(FormLayoutTest, ATitleThatIsNotUtf8IsRefused) {
    // The bytes are not UTF-8: \xB3 is a continuation byte with no lead byte before it. The
    // literal is split because a hex escape takes in all hex digits that follow, and the "d" would
    // be read as part of \xF3.
    EXPECT_THROW(layout(Language::Polish,
                        "Egzamin \xB3\xF3"
                        "d\xBC"),
                 std::invalid_argument);
}

TEST_F(FormLayoutTest, TheLargestNumbersCaptionStandsInTheFrameClearOfEverything) {
    const FormLayout form = layout(Language::English, "Answer sheet");
    // 511 has nine 1 bits and 7 has three, so the caption is at its widest. No student is given,
    // and the caption is therefore the one text added.
    const PageContent page{
        {511, 511, 7, 7}, numbersCaption(wordingFor(Language::English), {511, 511, 7, 7}), {}};
    const auto texts = pageTexts(setter, page, form);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Sheet numbers: 511; 511; 7; 7");
    EXPECT_GE(texts[0].style.size, points(8));
    // Right of the cut-out of the fourth number's bit 2, the mark the caption stands beside.
    EXPECT_GT(texts[0].ink.left, geo::numberMark(3, 2).centre.x + geo::cutOutHalf);
    EXPECT_LT(texts[0].ink.right, places::frameRight);
}

struct NameCase {
    const char* name;
    scoring::Student student;
    std::vector<std::string> lines;  // the name's lines, in order
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface because FormLayoutTest already derives from testing::Test; TestWithParam
// would bring in a second such base.
class PrintedName : public FormLayoutTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PrintedName, StandsWholeUnderItsLabelWithTheAlbumNumber) {
    const NameCase& c = GetParam();
    const FormLayout form = layout(Language::Polish, "T", FormKind::perStudent);
    const auto texts = pageTexts(setter, {{1, 2, 3, 4}, "Karta nr 1, wariant A", c.student}, form);
    // The caption comes first and the album number last, with the name's lines between them from
    // index 1. A name of three lines thus makes five texts. The ASSERT protects the indexing
    // below.
    ASSERT_EQ(texts.size(), c.lines.size() + 2);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(texts[1 + i].text, c.lines[i]);
        EXPECT_GE(texts[1 + i].style.size, points(8) - 1e-9);
        // Compared exactly, because one size is chosen for the whole name and not one per line.
        EXPECT_EQ(texts[1 + i].style.size, texts[1].style.size) << "one size for the name";
    }
    EXPECT_EQ(texts.back().text, c.student.album);
    const PlacedText label = named(form.texts, "Imię i nazwisko").front();
    EXPECT_LT(texts[1].ink.top, label.ink.bottom);
}

// The second name does not fit one line. It breaks at the space between first names and surname
// and again after the hyphen, which stays at the end of its line.
INSTANTIATE_TEST_SUITE_P(
    Students, PrintedName,
    ::testing::Values(NameCase{"short", {"123456", "Nowak", "Anna"}, {"Anna Nowak"}},
                      NameCase{"twoFirstNamesAndADoubleSurname",
                               {"654321", "Brzęczyszczykiewicz-Żółtowska", "Maria Magdalena"},
                               {"Maria Magdalena", "Brzęczyszczykiewicz-", "Żółtowska"}}),
    testsupport::CaseName());

TEST_F(FormLayoutTest, ANameTooLongForThreeLinesIsRefused) {
    const FormLayout form = layout(Language::Polish, "T", FormKind::perStudent);
    // The surname is one run of wide letters with no space or hyphen to break at.
    const scoring::Student student{"1", std::string(60, 'W'), "Jan"};
    EXPECT_THROW(pageTexts(setter, {{}, "Karta", student}, form), std::invalid_argument);
}

// A text of the given ink box.
PlacedText textAt(Box ink, Clearance clearance = Clearance::cutOuts) {
    // A box is written left, bottom, right, top. The text's origin is put at the lower left corner
    // of its ink, so a test can choose the box without measuring a font.
    return {"x", {Face::Regular, 22, 22}, {ink.left, ink.bottom}, ink, clearance};
}

// One arrangement that breaks a rule, either among the texts or between lines and what they must
// avoid.
struct ClearanceCase {
    const char* name;
    std::vector<PlacedText> texts;
    std::vector<Box> rules;
};

void PrintTo(const ClearanceCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenClearance : public ::testing::TestWithParam<ClearanceCase> {};

// Being near is enough to be refused. The text "touchingACutOut" ends at x 350, 2 pixels short of
// the cut-out at 352, and the two texts of "touchingAnotherText" are 5 pixels apart.
TEST_P(BrokenClearance, IsFound) {
    const ClearanceCase& c = GetParam();
    // Both checks stand in one statement, so the case passes whichever of them throws.
    EXPECT_THROW(
        {
            checkClearance(c.texts);
            checkRules(c.rules, c.texts);
        },
        std::logic_error);
}

// Answer 1A is centred at (400, 2560): its cut-out reaches x 352 to 448 and y 2512 to 2608; the
// number mark over it, a box of the second number at (450, 2660), has its cut-out from y 2612
// and its ink from 2638.
INSTANTIATE_TEST_SUITE_P(
    TextsAndLines, BrokenClearance,
    ::testing::Values(
        ClearanceCase{"inACutOut", {textAt({420, 2550, 440, 2570})}, {}},
        ClearanceCase{"touchingACutOut", {textAt({320, 2550, 350, 2570})}, {}},
        ClearanceCase{"nearACornerMarker", {textAt({200, 150, 220, 170})}, {}},
        ClearanceCase{"touchingAnotherText",
                      {textAt({1000, 1000, 1100, 1020}), textAt({1105, 1000, 1200, 1020})},
                      {}},
        ClearanceCase{"nearTheEdge", {textAt({1000, 60, 1100, 80})}, {}},
        ClearanceCase{"letterNearARing", {textAt({388, 2585, 412, 2613}, Clearance::markInk)}, {}},
        ClearanceCase{"letterNearABox", {textAt({438, 2600, 462, 2628}, Clearance::markInk)}, {}},
        ClearanceCase{
            "letterAlongACutOutsEdge", {textAt({852, 2612, 948, 2624}, Clearance::markInk)}, {}},
        ClearanceCase{"lineInACutOut", {}, {{200, 2607, 2300, 2609}}},
        ClearanceCase{
            "lineNearAText", {textAt({1000, 1000, 1100, 1020})}, {{990, 1022, 1200, 1024}}},
        ClearanceCase{"lineOffThePage", {}, {{1000, 3420, 1200, 3422}}}),
    testsupport::CaseName());

TEST(Clearance, KeepsTextsAndLinesThatAreClear) {
    // Near counterparts of the refused cases: the second and third texts are 7 pixels apart, from
    // 1100 to 1107, where 5 is too close. The last one reaches from y 2595 into 1A's cut-out,
    // which ends at 2608, and is accepted because markInk holds it to the ink alone.
    const std::vector<PlacedText> texts = {
        textAt({300, 2550, 340, 2570}), textAt({1000, 1000, 1100, 1026}),
        textAt({1107, 1000, 1200, 1020}), textAt({388, 2595, 412, 2622}, Clearance::markInk)};
    EXPECT_NO_THROW(checkClearance(texts));
    // The first line, from y 2609 to 2611, fits the gap between the cut-outs that end at 2608 and
    // begin at 2612, and stops 8 pixels short of the letter at x 388. The second keeps 14 pixels
    // above the text that ends at 1026.
    EXPECT_NO_THROW(checkRules({{200, 2609, 380, 2611}, {1000, 1040, 1200, 1042}}, texts));
}

}  // namespace
}  // namespace sheetform
