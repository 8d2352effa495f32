/*
 * Judges printed ink by the recognisers' own rules. firstMarkLike takes a small raster apart into
 * components, moves the measurements of each to page pixels and hands them to takenForMark, whose
 * answer is the wording for the first rule that matches. The search ends at the first such
 * component.
 */
#include "recognisers/sheetform/mark_likeness.h"

#include "recognition/component_survey.h"
#include "recognition/marker_rules.h"
#include "recognition/template_layout.h"
#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {
namespace {

using recognition::ComponentStats;

// The component in page pixels, from a raster whose first pixel is page pixel (x0, y0).
ComponentStats onThePage(ComponentStats c, int x0, int y0) {
    c.minX += x0;
    c.maxX += x0;
    c.minY += y0;
    c.maxY += y0;
    // A sum over n pixels moves by n times the offset: 10 pixels shifted by 200 add 2000. The
    // product is taken in double, so a large component cannot overflow an int.
    c.sumX += static_cast<double>(c.n) * x0;
    c.sumY += static_cast<double>(c.n) * y0;
    return c;
}

}  // namespace

const char* takenForMark(const ComponentStats& c, Surveys surveys) {
    static const int size[2] = {sheetgeometry::pageWidth, sheetgeometry::pageHeight};
    static const Space2d page(size);
    const recognition::MarkerMeasures measures = recognition::markerMeasures();
    // Only this rule depends on `surveys`. The order of the tests decides the wording when a
    // component meets several.
    if (surveys == Surveys::templateAndSheet && recognition::isTemplateMark(c))
        return "a circle, box or marker of the template";
    if (recognition::isCornerMarker(c, measures))
        return "a corner marker";
    if (recognition::isDenseBlot(c, measures, page))
        return "a blot that refuses the sheet";
    return nullptr;
}

std::optional<std::string> firstMarkLike(const Space2d::Set& picture, int x0, int y0,
                                         Surveys surveys) {
    recognition::ComponentSurvey survey(picture);
    while (survey.next()) {
        const ComponentStats c = onThePage(survey.stats(), x0, y0);
        if (const char* mark = takenForMark(c, surveys))
            return std::string(mark);
    }
    return std::nullopt;
}

}  // namespace sheetform
