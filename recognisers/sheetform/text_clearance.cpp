#include "recognisers/sheetform/text_clearance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "recognisers/sheetform/print_weights.h"
#include "sheetgeometry/mark_shapes.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

namespace geo = sheetgeometry;
using geo::cutOutHalf;

// Whether the two boxes come closer than `gap` (or overlap).
bool closerThan(const Box& a, const Box& b, double gap) {
    return a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap &&
           b.bottom < a.top + gap;
}

// The cut-out of a field centred at `c`: from c - 48 to c + 47 pixels, that is the paper
// from c - 48 to c + 48.
Box cutOut(geo::Point c) {
    return {c.x - cutOutHalf, c.y - cutOutHalf, c.x + cutOutHalf, c.y + cutOutHalf};
}

// The distance from the box to the ink of the mark, filled in (its largest ink).
double distanceToInk(const Box& box, const geo::Mark& mark) {
    const geo::Shape shape = geo::printedShape(mark.kind, true);
    const double dx = std::max({box.left - mark.centre.x, mark.centre.x - box.right, 0.0});
    const double dy = std::max({box.bottom - mark.centre.y, mark.centre.y - box.top, 0.0});
    if (shape.kind == geo::Shape::Kind::Disk)
        return std::hypot(dx, dy) - shape.outer;
    return std::max(dx, dy) - shape.outer;
}

// The area of the box's part inside the other.
double overlap(const Box& a, const Box& b) {
    const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double height = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return width > 0 && height > 0 ? width * height : 0;
}

// Whether a letter between the marks comes too near one of them, or reaches too far into its
// cut-out.
bool letterTooNear(const Box& ink, const geo::Mark& mark) {
    const Box grown{ink.left - heavyPrint, ink.bottom - heavyPrint, ink.right + heavyPrint,
                    ink.top + heavyPrint};
    return distanceToInk(ink, mark) < markInkClearance ||
           overlap(grown, cutOut(mark.centre)) >= letterAreaLimit;
}

bool offThePage(const Box& ink) {
    return ink.left < pageMargin || ink.bottom < pageMargin ||
           ink.right > geo::pageWidth - pageMargin || ink.top > geo::pageHeight - pageMargin;
}

[[noreturn]] void breaks(const std::string& what, const std::string& rule) {
    throw std::logic_error(what + " " + rule);
}

void checkNearMarks(const PlacedText& text, const std::vector<geo::Mark>& marks) {
    const std::string what = "the text \"" + text.text + "\"";
    const Box& ink = text.ink;
    for (const geo::Mark& mark : marks) {
        const bool tooNear = text.clearance == Clearance::markInk
                                 ? letterTooNear(ink, mark)
                                 : closerThan(ink, cutOut(mark.centre), textClearance);
        if (tooNear)
            breaks(what, "comes near a field or a corner marker");
    }
}

}  // namespace

void checkClearance(const std::vector<PlacedText>& texts) {
    const auto marks = geo::allMarks();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& text = texts[i];
        checkNearMarks(text, marks);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (closerThan(text.ink, texts[j].ink, textGap))
                breaks("the text \"" + text.text + "\"",
                       "comes near the text \"" + texts[j].text + "\"");
        }
        if (offThePage(text.ink))
            breaks("the text \"" + text.text + "\"", "comes near the edge of the page");
    }
}

void checkRules(const std::vector<Box>& rules, const std::vector<PlacedText>& texts) {
    const auto marks = geo::allMarks();
    for (const Box& rule : rules) {
        const std::string what = "a line at " + std::to_string(std::lround(rule.left)) + "," +
                                 std::to_string(std::lround(rule.bottom));
        for (const geo::Mark& mark : marks) {
            if (closerThan(rule, cutOut(mark.centre), 1))
                breaks(what, "comes near a field or a corner marker");
        }
        for (const PlacedText& text : texts) {
            if (closerThan(rule, text.ink, textGap))
                breaks(what, "comes near the text \"" + text.text + "\"");
        }
        if (offThePage(rule))
            breaks(what, "comes near the edge of the page");
    }
}

}  // namespace sheetform
