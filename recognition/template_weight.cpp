/*
 * Explains in one sentence why a picture makes a poor template, by counting ring-sized components
 * whose pixel count lies outside the circle limits. One pass over the component survey tallies
 * heavy and light rings with their extremes, and the tally then becomes either a message or empty
 * text. The limits are TestImg's class-wide measures, so these must be set before the call.
 */
#include "recognition/template_weight.h"

#include <algorithm>
#include <cstdlib>

#include "recognition/component_survey.h"
#include "recognition/template_layout.h"

namespace recognition {
namespace {

// The answer and number rings of a form, of which most must look so before the hint is given.
constexpr int ringsOfAForm = 265;
// Integer division: 265 / 2 gives 132, and 132 rings on one side are enough.
constexpr int enoughRings = ringsOfAForm / 2;
// A ring printed heavily or lightly grows or shrinks by a few pixels across.
constexpr int sizeSlack = 3;

struct Rings {
    int heavy = 0;
    int light = 0;
    int heaviest = 0;
    int lightest = 0;
};

Rings ringsOutsideTheCircleCard(const TestImg& picture) {
    Rings rings;
    // Starts at the limit because each light ring lies below it, so std::min settles on a real
    // count.
    rings.lightest = TestImg::minCircleCard;
    ComponentSurvey survey(picture);
    while (survey.next()) {
        const ComponentStats& c = survey.stats();
        // At 300 dpi this admits extents from 30 to 42 that differ by at most 2.
        const bool ringLike = std::abs(c.xExt() - c.yExt()) <= TestImg::squareDisplacement &&
                              c.xExt() >= TestImg::minCircleSize - sizeSlack &&
                              c.xExt() <= TestImg::maxCircleSize + sizeSlack;
        if (!ringLike || isTemplateMark(c))
            continue;
        // At 300 dpi heavy means 316 to 699 pixels and light 126 to 249; from 700 on the box range
        // begins.
        if (c.n > TestImg::maxCircleCard && c.n < TestImg::minBoxCard) {
            ++rings.heavy;
            rings.heaviest = std::max(rings.heaviest, c.n);
        } else if (c.n < TestImg::minCircleCard && c.n > TestImg::minCircleCard / 2) {
            ++rings.light;
            rings.lightest = std::min(rings.lightest, c.n);
        }
    }
    return rings;
}

}  // namespace

std::string ringWeightHint(const TestImg& picture) {
    const Rings rings = ringsOutsideTheCircleCard(picture);
    const auto hint = [](int count, const char* than, int limit, const char* extreme, int most,
                         const char* weight, const char* print) {
        return std::to_string(count) + " of the template's rings have " + than + " " +
               std::to_string(limit) + " pixels (" + extreme + " " + std::to_string(most) +
               "), too " + weight +
               " for the template survey: the blank form was printed or "
               "scanned too " +
               print +
               " to serve as the template; draw one instead with: "
               "sheetform template wzorzec.bmp";
    };
    // Heavy is tested first, so it wins should both tallies reach the limit.
    if (rings.heavy >= enoughRings)
        return hint(rings.heavy, "more than", TestImg::maxCircleCard, "up to", rings.heaviest,
                    "heavy", "dark");
    if (rings.light >= enoughRings)
        return hint(rings.light, "fewer than", TestImg::minCircleCard, "down to", rings.lightest,
                    "light", "light");
    return {};
}

}  // namespace recognition
