// The corner markers of a sheet, and the refusal of sheets that cannot be aligned.
#include <iostream>
#include <string>

#include "component_survey.h"
#include "log_stream.h"
#include "rounding.h"
#include "scan_exception.h"
#include "string_append.h"
#include "test_img.h"

namespace {

struct MarkerMeasures {
    int bigComponentLimit;
    int markerMinimum;
    int markerMaximumExtent;
};

MarkerMeasures markerMeasures() {
    const int size = TestImg::markerSize;
    return {rounded(2.0 * size * size), rounded(size * 0.75 * size), rounded(size * 1.2)};
}

std::string blotReport(const ComponentStats& c, int limit, double weight, double thinness) {
    std::string text;
    text << "  Big component found: " << c.n << ".\n"
         << "  xSize is " << c.xExt() << " ySize is " << c.yExt() << ".\n"
         << "  Enclosing box is [" << c.minX << "," << c.maxX << "]x[" << c.minY << "," << c.maxY
         << "].\n"
         << "  Limit is: " << limit << ".\n"
         << "  Weight is: " << weight << ".\n"
         << "  Thinnes is: " << thinness << ".\n";
    return text;
}

}  // namespace

void TestImg::extractMarkers(Set& markerImage, std::vector<Pair>& markers) const {
    const MarkerMeasures measures = markerMeasures();
    markerImage.clearAll();
    int markerCount = 0;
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
                std::string report = blotReport(c, measures.bigComponentLimit, weight, thinness);
                if (thinness < 0.02 || thinness > 50) {
                    report << "  Line suspected. Processing with fingers crossed. " << markerCount;
                    out << report << std::endl;
                } else {
                    report << "  Wrong image. Skipping scan nr " << markerCount;
                    std::cout << report << std::endl;
                    out << report << std::endl;
                    throw ScanException(report);
                }
            }
        }
        const double centreY = c.centroidY();
        if (c.n >= measures.markerMinimum && c.xExt() < measures.markerMaximumExtent &&
            c.yExt() < measures.markerMaximumExtent &&
            (centreY <= lowerYMarkerLimit || centreY >= upperYMarkerLimit)) {
            markerImage += survey.visited();
            markers.push_back(Pair{c.centroidX(), centreY});
            ++markerCount;
        }
    }
    if (markers.size() != 4) {
        std::string text;
        text << "Incorrect number of markers: required 4 markers, found " << markerCount;
        std::cout << text << std::endl;
        throw ScanException(text);
    }
    QuickSort<Pair>().sort(markers);
}
