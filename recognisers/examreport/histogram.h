// The histogram of the students' points, with the grade thresholds drawn on it, as inline SVG.
#pragma once

#include <string>
#include <vector>

#include "recognisers/examreport/report_text.h"
#include "recognisers/scoring/answer_key.h"

namespace examreport {

// Bars of `width` point units each: bar k holds the points from k * width up to (k + 1) *
// width, the last bar also the maximum.
struct Bins {
    long long width = 0;
    std::vector<int> counts;
};

// At most `largestBinCount` bars of a round width (a quarter, half, 1, 2, 5, 10, 20, 50 ...
// points; a point at least when every total is whole) over 0 to `maximum`; every total counted
// in one bar.
Bins binsOf(const std::vector<long long>& totals, scoring::Points maximum);
inline constexpr int largestBinCount = 60;

// The chart: one <rect class="bar" data-count=N> per bar, a line and the grade per threshold.
std::string histogramSvg(const Bins& bins, scoring::Points maximum, const scoring::AnswerKey& key,
                         Language language);

}  // namespace examreport
