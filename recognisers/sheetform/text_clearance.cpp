#include "recognisers/sheetform/text_clearance.h"

#include <stdexcept>

#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

using sheetgeometry::cutOutHalf;

// Whether the two boxes come closer than `gap` (or overlap).
bool closerThan(const Box& a, const Box& b, double gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap &&
           b.bottom < a.top + gap;
}

// The cut-out of a field centred at `c`: from c - 48 to c + 47 pixels, that is the paper
// from c - 48 to c + 48.
Box cutOut(sheetgeometry::Point c) {
    return {c.x - cutOutHalf, c.y - cutOutHalf, c.x + cutOutHalf, c.y + cutOutHalf};
}

void breaks(const PlacedText& text, const std::string& rule) {
    throw std::logic_error("the text \"" + text.text + "\" " + rule);
}

}  // namespace

void checkClearance(const std::vector<PlacedText>& texts) {
    const auto marks = sheetgeometry::allMarks();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& text = texts[i];
        const Box& ink = text.ink;
        if (ink.top - ink.bottom > maxTextInkHeight + 1e-9)
            breaks(text, "is higher than a text line may be");
        for (const sheetgeometry::Mark& mark : marks) {
            if (closerThan(ink, cutOut(mark.centre), textClearance))
                breaks(text, "comes near a field or a corner marker");
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (closerThan(ink, texts[j].ink, textClearance))
                breaks(text, "comes near the text \"" + texts[j].text + "\"");
        }
        if (ink.left < pageMargin || ink.bottom < pageMargin ||
            ink.right > sheetgeometry::pageWidth - pageMargin ||
            ink.top > sheetgeometry::pageHeight - pageMargin) {
            breaks(text, "comes near the edge of the page");
        }
    }
}

}  // namespace sheetform
