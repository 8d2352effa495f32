/*
 * Draws the frame as filled boxes centred on its edges, with y growing upwards: the top and the
 * sides whole, then the lower edge in pieces between the letters.
 */
#include "recognisers/sheetform/number_frame.h"

#include <algorithm>

#include "recognisers/sheetform/form_places.h"

namespace sheetform {

void addNumberFrame(const std::vector<PlacedText>& texts, std::vector<Box>& rules) {
    using namespace places;
    const double half = frameLine / 2;
    rules.push_back({frameLeft - half, frameTop - half, frameRight + half, frameTop + half});
    // The sides run half a line past both horizontal edges, which fills the corners; the lower
    // pieces therefore start and end at the sides' inner faces.
    rules.push_back({frameLeft - half, frameBottom - half, frameLeft + half, frameTop + half});
    rules.push_back({frameRight - half, frameBottom - half, frameRight + half, frameTop + half});
    std::vector<Box> letters;
    for (const PlacedText& text : texts) {
        if (text.clearance == Clearance::markInk)
            letters.push_back(text.ink);
    }
    // The pieces are laid from left to right, each starting where the last letter ended, so the
    // letters must be in that order whatever the order of `texts`.
    std::sort(letters.begin(), letters.end(),
              [](const Box& a, const Box& b) { return a.left < b.left; });
    double from = frameLeft + half;
    for (const Box& letter : letters) {
        rules.push_back(
            {from, frameBottom - half, letter.left - frameLetterGap, frameBottom + half});
        from = letter.right + frameLetterGap;
    }
    // Closes the edge after the last letter; without letters it is the whole lower edge.
    rules.push_back({from, frameBottom - half, frameRight - half, frameBottom + half});
}

}  // namespace sheetform
