/*
 * Sorts totals into bars of a round width and draws them as SVG text. binsOf gets the width from
 * roundWidth and counts the totals; histogramSvg places those bars and the grade thresholds on one
 * horizontal scale. Points stay integer units, unitsPerPoint to the point, until a label is
 * written. The scale runs to the end of the last bar, which lies beyond the maximum.
 */
#include "recognisers/examreport/histogram.h"

#include <algorithm>
#include <cstdio>

#include "recognisers/common/html_text.h"

namespace examreport {
namespace {

constexpr int chartWidth = 760;
constexpr int chartHeight = 280;
constexpr int left = 44;
constexpr int right = 16;
constexpr int top = 28;
constexpr int bottom = 36;

// Whole points get bars of a point at least.
long long roundWidth(long long maximum, bool whole) {
    const long long unit = scoring::Points::unitsPerPoint;
    for (const long long width : {unit / 4, unit / 2}) {
        // Counts the bars as binsOf will make them: a maximum of 14.75 points in quarters gives 59
        // + 1 = 60 and just fits, while 15 points would give 61 and move on to halves.
        if (!whole && maximum / width + 1 <= largestBinCount)
            return width;
    }
    // Tries 1, 2, 5, 10, 20, 50 ... points until the bars fit: 200 points would need 201, then
    // 101, then 41 bars, so the width is 5.
    for (long long scale = unit;; scale *= 10) {
        for (const long long step : {1, 2, 5}) {
            if (maximum / (step * scale) + 1 <= largestBinCount)
                return step * scale;
        }
    }
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Whole points are shown without decimals, others with two, as in 7 and 7.25.
std::string pointsLabel(long long units, Language language) {
    const long long unit = scoring::Points::unitsPerPoint;
    return decimalText(static_cast<double>(units) / unit, units % unit == 0 ? 0 : 2, language);
}

}  // namespace

Bins binsOf(const std::vector<long long>& totals, scoring::Points maximum) {
    Bins bins;
    // An empty list counts as whole, so an exam without totals gets bars of at least a point.
    const bool whole = std::all_of(totals.begin(), totals.end(), [](long long t) {
        return t % scoring::Points::unitsPerPoint == 0;
    });
    bins.width = roundWidth(std::max<long long>(maximum.units, 1), whole);
    // The added bar takes the maximum itself: 6 points at width 1 make bars 0 to 6. A maximum of 0
    // or less still leaves one bar, which the clamp below and histogramSvg rely on.
    bins.counts.assign(std::max<long long>(maximum.units, 0) / bins.width + 1, 0);
    for (long long t : totals) {
        // A negative total goes into the first bar and one above the maximum into the last, so no
        // total is dropped.
        const long long k = std::clamp<long long>(t / bins.width, 0, bins.counts.size() - 1);
        ++bins.counts[k];
    }
    return bins;
}

std::string histogramSvg(const Bins& bins, scoring::Points maximum, const scoring::AnswerKey& key,
                         Language language) {
    using recognisers::in;
    // At least 1, so that the bar heights are not divided by zero when there are no totals. The
    // bins must hold at least one bar, as max_element is dereferenced.
    const int most = std::max(1, *std::max_element(bins.counts.begin(), bins.counts.end()));
    const double plotWidth = chartWidth - left - right;
    const double plotHeight = chartHeight - top - bottom;
    const double barWidth = plotWidth / static_cast<double>(bins.counts.size());
    const double spanUnits = static_cast<double>(bins.width) * bins.counts.size();
    std::string svg = "<svg id=\"histogram\" viewBox=\"0 0 " + std::to_string(chartWidth) + " " +
                      std::to_string(chartHeight) + "\" role=\"img\">\n";
    svg += "<line class=\"axis\" x1=\"" + std::to_string(left) + "\" y1=\"" +
           number(top + plotHeight) + "\" x2=\"" + number(left + plotWidth) + "\" y2=\"" +
           number(top + plotHeight) + "\"/>\n";
    svg += "<text class=\"tick\" x=\"" + std::to_string(left - 6) + "\" y=\"" +
           std::to_string(top + 4) + "\" text-anchor=\"end\">" + std::to_string(most) + "</text>\n";
    // Rounded up so that at most 15 bars are labelled: 7 bars are labelled one by one, 16 bars
    // every second one.
    const std::size_t labelEvery = (bins.counts.size() + 14) / 15;
    for (std::size_t k = 0; k < bins.counts.size(); ++k) {
        const double x = left + barWidth * static_cast<double>(k);
        const double h = plotHeight * bins.counts[k] / most;
        const long long from = bins.width * static_cast<long long>(k);
        // The half unit at the left and the width less 1 leave a gap of one unit between
        // neighbouring bars.
        svg += "<rect class=\"bar\" data-count=\"" + std::to_string(bins.counts[k]) + "\" x=\"" +
               number(x + 0.5) + "\" y=\"" + number(top + plotHeight - h) + "\" width=\"" +
               number(std::max(barWidth - 1, 0.5)) + "\" height=\"" + number(h) + "\"><title>" +
               pointsLabel(from, language) + "–" + pointsLabel(from + bins.width, language) +
               in(language, {" pkt: ", " points: "}) + std::to_string(bins.counts[k]) +
               "</title></rect>\n";
        if (k % labelEvery == 0)
            svg += "<text class=\"tick\" x=\"" + number(x + barWidth / 2) + "\" y=\"" +
                   number(top + plotHeight + 14) + "\" text-anchor=\"middle\">" +
                   pointsLabel(from, language) + "</text>\n";
    }
    for (const scoring::GradeThreshold& t : key.thresholds) {
        // A threshold of 50 percent is 500000 ten-thousandths, and 500000 / 1e6 gives half the
        // maximum.
        const double at = static_cast<double>(maximum.units) * t.from.tenThousandths / 1e6;
        // Divided by the bars' span, not the maximum, to line up with the bars: 25 of 50 points
        // over 51 bars gives 44 + 700 * 25 / 51 = 387.1, the left edge of bar 25.
        const double x = left + plotWidth * at / spanUnits;
        svg += "<line class=\"threshold\" x1=\"" + number(x) + "\" y1=\"" +
               std::to_string(top - 14) + "\" x2=\"" + number(x) + "\" y2=\"" +
               number(top + plotHeight) + "\"/>\n<text class=\"grade\" x=\"" + number(x + 3) +
               "\" y=\"" + std::to_string(top - 4) + "\">" + recognisers::escaped(t.grade) +
               "</text>\n";
    }
    svg += "<text class=\"tick\" x=\"" + number(left + plotWidth / 2) + "\" y=\"" +
           std::to_string(chartHeight - 4) + "\" text-anchor=\"middle\">" +
           in(language, {"punkty", "points"}) + "</text>\n</svg>\n";
    return svg;
}

}  // namespace examreport
