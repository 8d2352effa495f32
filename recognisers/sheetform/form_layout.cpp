/*
 * Decides where each text of the form goes and in what style, in page coordinates with y upwards.
 * blankFormTexts gathers the labels and the larger blocks, holds the blocks against the marker
 * bands and then checks the clearance of all of them together. numbersText works on the result of
 * blankFormTexts, placing a page's digits among those texts.
 */
#include "recognisers/sheetform/form_layout.h"

#include <stdexcept>

#include "recognisers/sheetform/text_clearance.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;
using geo::cutOutHalf;
using geo::Point;

constexpr TextStyle labelStyle{Face::Bold, 30};
constexpr TextStyle titleStyle{Face::Bold, 26};
constexpr TextStyle headingStyle{Face::Bold, 23};
constexpr TextStyle bodyStyle{Face::Regular, 22};
constexpr TextStyle numbersStyle{Face::Bold, 26};

// Question numbers and option letters keep this far from the cut-outs of their marks.
constexpr double labelGap = 8;
constexpr double labelWidth = 120;

// The title: centred in the strip between the number fields' cut-outs and the upper
// marker band.
constexpr double titleMiddle = 3000;
// The widest a title may be: one of 90 W's is set smaller to fit, one of 200 is refused.
constexpr double titleWidth = 1880;

// Beside the number fields, right of their cut-outs.
constexpr double numbersLeft = 1600;
constexpr double numbersWidth = 760;
constexpr double numbersHeadingMiddle = 2870;
// The line of the digits, 55 below the heading and 55 above the note. It stays empty on the blank
// form until numbersText fills it.
constexpr double numbersMiddle = 2815;
constexpr double numbersNoteMiddle = 2760;

// The instructions: a column right of the answers, from the top answer row down.
constexpr double columnLeft = 1890;
constexpr double columnWidth = 480;
constexpr double columnTop = 2575;
constexpr double linePitch = 34;
constexpr double paragraphGap = 14;

// Questions count from 0 here and from 1 in print. The right edge of a number is fixed: answer 1A
// at x 400 has its cut-out from 352, so with the gap the number 1 ends at 344.
void addQuestionNumbers(const TextSetter& setter, std::vector<PlacedText>& texts) {
    for (int q = 0; q < geo::questionCount; ++q) {
        const Point first = geo::answerMark(q, 0).centre;
        texts.push_back(setter.place(std::to_string(q + 1), labelStyle, labelWidth, Align::Right,
                                     Rest::InkMiddle, {first.x - cutOutHalf - labelGap, first.y}));
    }
}

// Under the lowest row of each half: no room between rows, whose cut-outs overlap.
void addOptionLetters(const TextSetter& setter, std::vector<PlacedText>& texts) {
    // Counted from 0: with 50 questions these are rows 24 and 49.
    constexpr int lowestRows[] = {geo::questionCount / 2 - 1, geo::questionCount - 1};
    for (const int q : lowestRows) {
        for (int o = 0; o < geo::optionsPerQuestion; ++o) {
            const Point mark = geo::answerMark(q, o).centre;
            // The upper limit for the letter's ink. Placing the middle half of maxTextInkHeight
            // below it keeps even a letter of the full height under the gap.
            const double top = mark.y - cutOutHalf - labelGap;
            texts.push_back(setter.place(std::string(1, static_cast<char>('A' + o)), labelStyle,
                                         labelWidth, Align::Centre, Rest::InkMiddle,
                                         {mark.x, top - maxTextInkHeight / 2}));
        }
    }
}

void addInstructions(const TextSetter& setter, const FormWording& wording,
                     std::vector<PlacedText>& texts) {
    // y runs upwards, so the column is filled by lowering the baseline. It starts a full ink
    // height under columnTop to leave room for the heading. The first line of a paragraph comes 14
    // + 34 = 48 below the line before it, the others 34.
    double baseline = columnTop - maxTextInkHeight;
    texts.push_back(setter.place(wording.instructionsHeading, headingStyle, columnWidth,
                                 Align::Left, Rest::Baseline, {columnLeft, baseline}));
    for (const std::string& paragraph : wording.instructions) {
        baseline -= paragraphGap;
        for (const std::string& line : setter.wrap(paragraph, bodyStyle, columnWidth)) {
            baseline -= linePitch;
            texts.push_back(setter.place(line, bodyStyle, columnWidth, Align::Left, Rest::Baseline,
                                         {columnLeft, baseline}));
        }
    }
}

// The title and the instructions stay out of both marker bands.
void checkBetweenBands(const std::vector<PlacedText>& texts) {
    for (const PlacedText& text : texts) {
        // Ink that just touches the edge of a band already counts as lying in it.
        if (text.ink.bottom <= geo::lowerMarkerBandTop ||
            text.ink.top >= geo::upperMarkerBandBottom) {
            throw std::logic_error("the text \"" + text.text + "\" lies in a marker band");
        }
    }
}

}  // namespace

std::vector<PlacedText> blankFormTexts(const TextSetter& setter, const FormWording& wording,
                                       const std::string& title) {
    // Comes first, so that a title that cannot be printed is refused before anything is placed.
    checkTitle(title);
    std::vector<PlacedText> texts;
    addQuestionNumbers(setter, texts);
    addOptionLetters(setter, texts);
    // Kept apart from the labels until checkBetweenBands has run, as that check is meant for these
    // texts alone.
    std::vector<PlacedText> blocks;
    blocks.push_back(setter.place(title, titleStyle, titleWidth, Align::Centre, Rest::InkMiddle,
                                  {geo::pageWidth / 2.0, titleMiddle}));
    blocks.push_back(setter.place(wording.numbersHeading, headingStyle, numbersWidth, Align::Left,
                                  Rest::InkMiddle, {numbersLeft, numbersHeadingMiddle}));
    blocks.push_back(setter.place(wording.numbersNote, bodyStyle, numbersWidth, Align::Left,
                                  Rest::InkMiddle, {numbersLeft, numbersNoteMiddle}));
    addInstructions(setter, wording, blocks);
    checkBetweenBands(blocks);
    texts.insert(texts.end(), blocks.begin(), blocks.end());
    // Runs on the joined list, so that labels and blocks are also checked against each other.
    checkClearance(texts);
    return texts;
}

PlacedText numbersText(const TextSetter& setter, const SheetNumbers& numbers,
                       const std::vector<PlacedText>& blankTexts) {
    // A copy, so the digits of one page never end up among the texts that the next page is checked
    // against.
    std::vector<PlacedText> texts = blankTexts;
    texts.push_back(setter.place(numbersInDigits(numbers), numbersStyle, numbersWidth, Align::Left,
                                 Rest::InkMiddle, {numbersLeft, numbersMiddle}));
    checkClearance(texts);
    return texts.back();
}

}  // namespace sheetform
