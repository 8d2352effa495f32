/*
 * Checks the conversions and comparisons of points at the values where they could go wrong: the
 * limits of parsing, rounding in both directions, the ends of the long long range and totals one
 * unit short of a threshold. Parsing runs as a table of named cases, the rest as plain tests.
 * Expected amounts are mostly written as fractions of one point's units, so they follow the unit
 * size.
 */
#include "recognisers/scoring/points.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "testsupport/case_name.h"

namespace scoring {
namespace {

constexpr long long unit = Points::unitsPerPoint;

struct ParseCase {
    const char* name;
    const char* text;
    // Empty when the text must be refused.
    std::optional<long long> units;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase; a failure then shows the case's name instead of raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class WrittenPoints : public ::testing::TestWithParam<ParseCase> {};

TEST_P(WrittenPoints, ReadExactlyOrNotAtAll) {
    const ParseCase& c = GetParam();
    const auto points = parsePoints(c.text, 1000);
    // Refused texts return here, since the has_value assertion below would fail for them.
    if (!c.units) {
        EXPECT_EQ(points, std::nullopt);
        return;
    }
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(points->units, *c.units);
}

// "1000" and "1000.0001" lie on either side of the limit of 1000 passed above. A fifth decimal
// place is refused, not rounded away.
INSTANTIATE_TEST_SUITE_P(Texts, WrittenPoints,
                         ::testing::Values(ParseCase{"whole", "2", 2 * unit},
                                           ParseCase{"zero", "0", 0},
                                           ParseCase{"decimalPoint", "0.25", unit / 4},
                                           ParseCase{"decimalComma", "1,5", unit * 3 / 2},
                                           ParseCase{"fourPlaces", "0.0001", unit / 10000},
                                           ParseCase{"largest", "1000", 1000 * unit},
                                           ParseCase{"fivePlaces", "0.00001", std::nullopt},
                                           ParseCase{"aboveLargest", "1000.0001", std::nullopt},
                                           ParseCase{"negative", "-1", std::nullopt},
                                           ParseCase{"pointWithoutDecimals", "1.", std::nullopt},
                                           ParseCase{"decimalsWithoutWhole", ".5", std::nullopt},
                                           ParseCase{"letters", "1a", std::nullopt},
                                           ParseCase{"empty", "", std::nullopt}),
                         testsupport::CaseName());

TEST(PointsText, RoundsToFourPlacesAndDropsTrailingZeros) {
    EXPECT_EQ(pointsText(Points::whole(3), ','), "3");
    EXPECT_EQ(pointsText(Points{unit / 4}, ','), "0,25");
    EXPECT_EQ(pointsText(Points{-unit / 4}, ','), "-0,25");
    // A third is 200000 units: (200000 + 30) / 60 gives 3333. Two thirds, 400000 units, gives
    // 6667, and its negative must round to the same digits.
    EXPECT_EQ(pointsText(Points{unit / 3}, ','), "0,3333");
    EXPECT_EQ(pointsText(Points{unit * 2 / 3}, '.'), "0.6667");
    EXPECT_EQ(pointsText(Points{-unit * 2 / 3}, ','), "-0,6667");
    EXPECT_EQ(pointsText(Points{}, ','), "0");
}

TEST(PointsText, OfTheLargestNumbersFitsItsLongestLength) {
    // This value has no positive counterpart in long long, so it exercises the unsigned magnitude
    // as well as the full text length.
    const long long least = std::numeric_limits<long long>::min();
    EXPECT_EQ(tenThousandthsText(least, ','), "-922337203685477,5808");
    EXPECT_EQ(tenThousandthsText(least, ',').size(), longestTenThousandthsText);
    EXPECT_EQ(tenThousandthsText(std::numeric_limits<long long>::max(), ','),
              "922337203685477,5807");
}

// The percentage as the results table writes it: its hundredths as ten-thousandths.
std::string percentText(Points total, Points maximum) {
    // Times 100 turns hundredths into ten-thousandths: 6666 becomes 666600, and the writer drops
    // the two zeros added, giving "66,66".
    return tenThousandthsText(percentHundredths(total, maximum) * 100, ',');
}

TEST(PercentText, IsCutNotRoundedSoItNeverShowsAThresholdNotReached) {
    // 99.999...% must not show as 100.
    EXPECT_EQ(percentText(Points{3 * unit - 1}, Points::whole(3)), "99,99");
    EXPECT_EQ(percentText(Points::whole(2), Points::whole(3)), "66,66");
    EXPECT_EQ(percentText(Points::whole(1), Points::whole(2)), "50");
    EXPECT_EQ(percentText(Points{unit / 4}, Points::whole(1)), "25");
}

TEST(Reaches, ComparesThePercentageExactly) {
    // 50 percent in ten-thousandths of a percent.
    const Percent half{500000};
    EXPECT_TRUE(reaches(Points::whole(1), Points::whole(2), half));
    // One unit short must fail: 599999 * 1000000 is less than 500000 * 1200000. The cases around
    // it are exact equality, which counts as reached.
    EXPECT_FALSE(reaches(Points{unit - 1}, Points::whole(2), half));
    EXPECT_TRUE(reaches(Points::whole(50), Points::whole(50), Percent{1000000}));
    EXPECT_EQ(parsePercent("66.6667"), Percent{666667});
    EXPECT_EQ(parsePercent("100.0001"), std::nullopt);
    // Percentages take only a point, though parsePoints accepts a comma too.
    EXPECT_EQ(parsePercent("50,5"), std::nullopt);
}

}  // namespace
}  // namespace scoring
