// The template survey: its accepted marks, sorted, span the frame of the field table.
#include <cmath>
#include <stdexcept>
#include <string>

#include "imagecore/string_append.h"
#include "recognition/component_survey.h"
#include "recognition/template_check.h"
#include "recognition/template_layout.h"
#include "recognition/test_img.h"

using recognition::appendFieldTable, recognition::checkTemplatePlacement,
    recognition::ComponentStats, recognition::ComponentSurvey, recognition::isTemplateMark,
    recognition::MarkerFrame, recognition::templateMarkCount;

// Surveys this image, collects the centroids of its accepted marks and appends the field table
// built from them. Each check throws before templateMarkers is assigned, so a refused template
// leaves the earlier markers in place.
void TestImg::measureFields(std::vector<Pair>& table) const {
    std::vector<Pair> centres;
    ComponentSurvey survey(*this);
    while (survey.next()) {
        const ComponentStats& mark = survey.stats();
        if (isTemplateMark(mark))
            centres.push_back(Pair{mark.centroidX(), mark.centroidY()});
    }
    // Must come before the fixed indices below, which reach up to 277.
    if (centres.size() != templateMarkCount) {
        std::string text;
        text << "Sheet template refused: it has " << static_cast<int>(centres.size()) << " marks, "
             << templateMarkCount << " are required";
        throw std::runtime_error(text);
    }
    QuickSort<Pair>().sort(centres);

    const MarkerFrame frame(centres[0], centres[1], centres[276]);
    // Written as a negated >= so that a NaN determinant is refused too; `< 1.0` would let it
    // through.
    if (!(std::abs(frame.det()) >= 1.0)) {
        std::string text;
        text << "Sheet template refused: its markers span no frame (det " << frame.det() << ")";
        throw std::runtime_error(text);
    }
    checkTemplatePlacement(centres);
    // After sorting, the corner markers are the first two and the last two of the centres.
    templateMarkers = {centres[0], centres[1], centres[276], centres[277]};
    appendFieldTable(centres, frame, table);
}
