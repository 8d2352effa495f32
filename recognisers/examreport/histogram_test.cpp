/*
 * Checks how binsOf chooses widths and counts totals, and how decimalText rounds. The bin cases
 * are written in points; the test turns them into units for the call and the width back into
 * points to compare.
 */
#include "recognisers/examreport/histogram.h"

#include <gtest/gtest.h>

#include <numeric>

#include "testsupport/case_name.h"

namespace examreport {
namespace {

using scoring::Points;

// The totals of a case must include its maximum, because the test expects the last bar to be
// filled.
struct BinCase {
    const char* name;
    double maximum;
    std::vector<double> totals;
    double width;  // points
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const BinCase& c, std::ostream* os) {
    *os << c.name;
}

class Histogram : public ::testing::TestWithParam<BinCase> {};

TEST_P(Histogram, CountsEveryTotalInTheBarOfItsPointsWithTheMaximumInTheLast) {
    const BinCase& c = GetParam();
    std::vector<long long> totals;
    for (double t : c.totals)
        totals.push_back(static_cast<long long>(t * Points::unitsPerPoint));
    const Bins bins = binsOf(totals, {static_cast<long long>(c.maximum * Points::unitsPerPoint)});
    EXPECT_DOUBLE_EQ(static_cast<double>(bins.width) / Points::unitsPerPoint, c.width);
    EXPECT_LE(bins.counts.size(), static_cast<std::size_t>(largestBinCount));
    // The sum shows that no total is lost or counted twice.
    EXPECT_EQ(std::accumulate(bins.counts.begin(), bins.counts.end(), 0),
              static_cast<int>(c.totals.size()));
    for (double t : c.totals) {
        // The bar is worked out again in points: 199.5 / 5 falls in bar 39 and 200 / 5 in bar 40,
        // the last.
        const auto bar = static_cast<std::size_t>(t / c.width);
        EXPECT_GT(bins.counts[std::min(bar, bins.counts.size() - 1)], 0) << t;
    }
    EXPECT_GT(bins.counts.back(), 0) << "the maximum's bar";
}

// The last case needs exactly 60 bars, the largest number allowed.
INSTANTIATE_TEST_SUITE_P(Exams, Histogram,
                         ::testing::Values(BinCase{"wholePointsOfASmallExam", 6, {0, 1, 3, 6}, 1},
                                           BinCase{"halvesOfASmallExam", 6, {0.5, 2.25, 6}, 0.25},
                                           BinCase{"fiftyPoints", 50, {0, 25, 49, 50}, 1},
                                           BinCase{"twoHundredPoints", 200, {0, 199.5, 200}, 5},
                                           BinCase{"aQuarterOfAPoint", 14.75, {14.75, 0.25}, 0.25}),
                         testsupport::CaseName());

TEST(DecimalText, RoundsWithTheLanguagesSeparatorAndNeverWritesMinusZero) {
    // As a double 0.735 lies slightly below its decimal value, so plain two-digit formatting would
    // give 0.73.
    EXPECT_EQ(decimalText(0.735, 2, Language::polish), "0,74");
    EXPECT_EQ(decimalText(0.735, 2, Language::english), "0.74");
    EXPECT_EQ(decimalText(-0.001, 2, Language::polish), "0,00");
    EXPECT_EQ(decimalText(-1.5, 1, Language::english), "-1.5");
    EXPECT_EQ(decimalText(12, 0, Language::polish), "12");
}

}  // namespace
}  // namespace examreport
