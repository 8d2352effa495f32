/*
 * Places the texts and lines of the form and checks them. blankFormLayout gathers the texts in one
 * list, adds the lines and runs the checks over the whole; pageTexts later places one page's
 * caption and student against that result. Positions are in pixels with y upwards, so moving down
 * the page means subtracting. A broken rule throws, so a layout that is returned has passed its
 * checks.
 */
#include "recognisers/sheetform/form_layout.h"

#include <stdexcept>

#include "recognisers/sheetform/form_places.h"
#include "recognisers/sheetform/number_frame.h"
#include "recognisers/sheetform/student_block.h"
#include "recognisers/sheetform/text_clearance.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;
using geo::cutOutHalf;
using geo::Point;
using namespace places;

void addQuestionNumbers(const TextSetter& setter, std::vector<PlacedText>& texts) {
    for (int q = 0; q < geo::questionCount; ++q) {
        const Point first = geo::answerMark(q, 0).centre;
        // The number's right edge is kept labelGap away from the cut-out of the row's first mark,
        // and its ink is centred on the row. Questions count from 0 inside and from 1 in print.
        texts.push_back(setter.place(std::to_string(q + 1), questionStyle, labelWidth, Align::Right,
                                     Rest::InkMiddle, {first.x - cutOutHalf - labelGap, first.y}));
    }
}

std::string letter(int option) {
    // Option 0 is "A" and option 4 is "E"; the letters are consecutive in ASCII.
    return std::string(1, static_cast<char>('A' + option));
}

// Under the lowest row of each half, clear of the cut-outs; over the top row of each half,
// between the rings and the number block (Clearance::markInk).
void addOptionLetters(const TextSetter& setter, std::vector<PlacedText>& texts) {
    // The first and last rows of the two halves: with 50 questions, rows 0 and 25 head them and
    // rows 24 and 49 close them.
    constexpr int topRows[] = {0, geo::questionCount / 2};
    constexpr int lowestRows[] = {geo::questionCount / 2 - 1, geo::questionCount - 1};
    for (const int q : topRows) {
        for (int o = 0; o < geo::optionsPerQuestion; ++o) {
            const Point mark = geo::answerMark(q, o).centre;
            PlacedText text = setter.place(letter(o), questionStyle, labelWidth, Align::Centre,
                                           Rest::InkMiddle, {mark.x, topLettersMiddle});
            // Must be set before checkClearance sees the text. A letter here reaches into the
            // cut-outs of the marks, so the default clearance would refuse it; it is held to the
            // marks' ink instead.
            text.clearance = Clearance::markInk;
            texts.push_back(text);
        }
    }
    for (const int q : lowestRows) {
        for (int o = 0; o < geo::optionsPerQuestion; ++o) {
            const Point mark = geo::answerMark(q, o).centre;
            texts.push_back(setter.place(letter(o), questionStyle, labelWidth, Align::Centre,
                                         Rest::InkTop, {mark.x, mark.y - cutOutHalf - labelGap}));
        }
    }
}

// The heading and the lines of the paragraphs down the column.
void addInstructions(const TextSetter& setter, const FormWording& wording, FormKind kind,
                     std::vector<PlacedText>& texts) {
    const double pitch = bodyStyle.size * linePitch;
    texts.push_back(setter.place(wording.instructionsHeading, headingStyle, columnWidth,
                                 Align::Left, Rest::InkTop, {columnLeft, instructionsTop}));
    // The walk down the column starts from the heading's baseline. A paragraph's first line lies
    // paragraphGap plus one pitch below the line before it, the other lines one pitch.
    double baseline = texts.back().origin.y;
    for (const std::string& paragraph : instructionParagraphs(wording, kind)) {
        baseline -= paragraphGap;
        for (const std::string& line : setter.wrap(paragraph, bodyStyle, columnWidth)) {
            baseline -= pitch;
            texts.push_back(setter.place(line, bodyStyle, columnWidth, Align::Left, Rest::Baseline,
                                         {columnLeft, baseline}));
        }
    }
    // The last text is the lowest one, and the heading ensures there is one. This is a logic_error
    // because the column depends on the built-in wording and the kind of form, not on the caller's
    // title.
    if (texts.back().ink.bottom < columnBottom)
        throw std::logic_error("the instructions run past the foot of their column");
}

// The title, the label of the number block and the instructions stay out of both marker bands.
void checkBetweenBands(const std::vector<PlacedText>& texts) {
    for (const PlacedText& text : texts) {
        if (text.ink.top >= geo::upperMarkerBandBottom)
            throw std::logic_error("the text \"" + text.text + "\" lies in the upper marker band");
    }
}

}  // namespace

FormLayout blankFormLayout(const TextSetter& setter, const FormWording& wording,
                           const std::string& title, FormKind kind) {
    // Refused before anything is placed, so that a bad title is reported as the caller's error.
    checkTitle(title);
    FormLayout layout;
    std::vector<PlacedText>& texts = layout.texts;
    addQuestionNumbers(setter, texts);
    addOptionLetters(setter, texts);
    texts.push_back(setter.place(title, titleStyle, titleWidth, Align::Centre, Rest::InkMiddle,
                                 {geo::pageWidth / 2.0, titleMiddle}));
    texts.push_back(setter.place(wording.numbersLabel, labelStyle, numbersLabelWidth, Align::Left,
                                 Rest::InkMiddle, {numbersLabelLeft, numbersLabelMiddle}));
    // Takes the whole layout because it adds lines to write on as well as texts; the texts land in
    // the same list.
    addStudentLabels(setter, wording, kind, layout);
    addInstructions(setter, wording, kind, texts);
    checkBetweenBands(texts);
    // Comes after the texts because the frame's lower edge is broken about the option letters
    // already placed.
    addNumberFrame(texts, layout.rules);
    checkClearance(texts);
    checkRules(layout.rules, texts);
    return layout;
}

std::vector<PlacedText> pageTexts(const TextSetter& setter, const PageContent& page,
                                  const FormLayout& blank) {
    // Kept apart from the blank form's texts, as these alone are returned. The caption comes
    // first, then the student's texts.
    std::vector<PlacedText> added;
    if (!page.caption.empty())
        added.push_back(setter.place(page.caption, captionStyle, captionWidth, Align::Left,
                                     Rest::InkMiddle, {captionLeft, captionMiddle}));
    if (page.student)
        addStudent(setter, *page.student, added);
    // The added texts must keep clear of the blank form's as well as of one another, so the joined
    // list is checked.
    std::vector<PlacedText> all = blank.texts;
    all.insert(all.end(), added.begin(), added.end());
    checkClearance(all);
    // The blank form's own texts were already checked against its lines in blankFormLayout.
    checkRules(blank.rules, added);
    return added;
}

}  // namespace sheetform
