// The corner markers of a sheet, and the refusal of sheets that cannot be aligned.

#include "recognition/component_survey.h"
#include "recognition/rounding.h"
#include "recognition/sheet_reading.h"
#include "recognition/test_img.h"

namespace {

using recognition::BigComponent, recognition::ComponentStats, recognition::ComponentSurvey,
    recognition::markerCountRefusal, recognition::MarkerSurvey, recognition::rounded,
    recognition::wrongImageRefusal;

struct MarkerMeasures {
    int bigComponentLimit;
    int markerMinimum;
    int markerMaximumExtent;
};

MarkerMeasures markerMeasures() {
    const int size = TestImg::markerSize;
    return {rounded(2.0 * size * size), rounded(size * 0.75 * size), rounded(size * 1.2)};
}

}  // namespace

MarkerSurvey TestImg::surveyMarkers(Set& markerImage) const {
    markerImage.clearAll();
    return surveyMarkers(&markerImage);
}

MarkerSurvey TestImg::surveyMarkers() const {
    return surveyMarkers(nullptr);
}

MarkerSurvey TestImg::surveyMarkers(Set* markerImage) const {
    const MarkerMeasures measures = markerMeasures();
    MarkerSurvey result;
    std::vector<Pair>& markers = result.markers;
    const Space2d& grid = space();

    ComponentSurvey survey(*this);
    while (survey.next()) {
        const ComponentStats& c = survey.stats();
        if (c.n >= measures.bigComponentLimit) {
            const double weight =
                c.n / (static_cast<double>(c.xExt()) * static_cast<double>(c.yExt()));
            const double thinness = static_cast<double>(c.xExt()) / static_cast<double>(c.yExt());
            if (c.xExt() < grid.paddedBitWidth[0] / 2 && c.yExt() < grid.paddedBitWidth[1] / 2 &&
                weight > 0.3) {
                const BigComponent big{c, measures.bigComponentLimit, weight, thinness,
                                       static_cast<int>(markers.size())};
                if (thinness < 0.02 || thinness > 50) {
                    result.suspectedLines.push_back(big);
                } else {
                    result.refusal = wrongImageRefusal(big);
                    return result;
                }
            }
        }
        const double centreY = c.centroidY();
        if (c.n >= measures.markerMinimum && c.xExt() < measures.markerMaximumExtent &&
            c.yExt() < measures.markerMaximumExtent &&
            (centreY <= lowerYMarkerLimit || centreY >= upperYMarkerLimit)) {
            if (markerImage != nullptr)
                survey.addTo(*markerImage);
            markers.push_back(Pair{c.centroidX(), centreY});
        }
    }
    if (markers.size() != 4) {
        result.refusal = markerCountRefusal(static_cast<int>(markers.size()));
        return result;
    }
    QuickSort<Pair>().sort(markers);
    return result;
}
