// The corner markers of a sheet, and the refusal of sheets that cannot be aligned.

#include "recognition/component_survey.h"
#include "recognition/marker_rules.h"
#include "recognition/sheet_reading.h"
#include "recognition/test_img.h"

namespace {

using recognition::BigComponent, recognition::blotThinness, recognition::blotWeight,
    recognition::ComponentStats, recognition::ComponentSurvey, recognition::isCornerMarker,
    recognition::isDenseBlot, recognition::isThinLine, recognition::markerCountRefusal,
    recognition::MarkerMeasures, recognition::MarkerSurvey, recognition::wrongImageRefusal;

}  // namespace

MarkerSurvey TestImg::surveyMarkers() const {
    return surveyMarkers(nullptr);
}

// Judges the components one at a time in survey order. A refusal is returned in the result, not
// thrown, and leaves the markers and lines collected up to then in place.
MarkerSurvey TestImg::surveyMarkers(Set* markerImage) const {
    const MarkerMeasures measures = recognition::markerMeasures();
    MarkerSurvey result;
    std::vector<Pair>& markers = result.markers;
    const Space2d& grid = space();

    ComponentSurvey survey(*this);
    while (survey.next()) {
        const ComponentStats& c = survey.stats();
        if (isDenseBlot(c, measures, grid)) {
            // The last value is the number of markers accepted so far, so it depends on the survey
            // order.
            const BigComponent big{c, measures.bigComponentLimit, blotWeight(c), blotThinness(c),
                                   static_cast<int>(markers.size())};
            if (isThinLine(c)) {
                result.suspectedLines.push_back(big);
            } else {
                result.refusal = wrongImageRefusal(big);
                return result;
            }
        }
        // A tolerated line gets here too but cannot pass: at size 48 it has at least 4608 pixels,
        // while extents below 58 hold at most 58 * 58 = 3364.
        if (isCornerMarker(c, measures)) {
            if (markerImage != nullptr)
                survey.addTo(*markerImage);
            markers.push_back(Pair{c.centroidX(), c.centroidY()});
        }
    }
    if (markers.size() != 4) {
        result.refusal = markerCountRefusal(static_cast<int>(markers.size()));
        return result;
    }
    // Sorted only once there are exactly four; a refused sheet keeps its markers in survey order.
    QuickSort<Pair>().sort(markers);
    return result;
}
