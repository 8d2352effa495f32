/*
 * Sorts point lists with QuickSort through the Sorter interface and compares the outcome, as plain
 * number pairs, with the expected order. The tabled cases fix the behaviour for tiny inputs and on
 * both sides of the row tolerance. The later tests feed one known order in every permutation or
 * shuffled, and the last calls the range overload directly.
 */
#include "imagecore/sorter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>

#include "testsupport/case_name.h"

namespace imagecore {

namespace {

using Pairs = std::vector<Pair>;

// Pair has no operator==, so the points become std::pair, which EXPECT_EQ can compare. Exact
// comparison of doubles works here because sorting moves values without computing new ones.
std::vector<std::pair<double, double>> values(const Pairs& pairs) {
    std::vector<std::pair<double, double>> result;
    for (const Pair& p : pairs)
        result.emplace_back(p.x, p.y);
    return result;
}

void sortInReadingOrder(Pairs& pairs) {
    QuickSort<Pair> quickSort;
    Sorter<Pair>& sorter = quickSort;
    sorter.sort(pairs);
}

struct SortCase {
    const char* name;
    Pairs input;
    Pairs expected;
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class QuickSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(QuickSortTest, GivesReadingOrder) {
    Pairs pairs = GetParam().input;
    sortInReadingOrder(pairs);
    EXPECT_EQ(values(pairs), values(GetParam().expected));
}

// In CloseRowsFormOneRow, y 100 and 130 differ by 30, so x decides and 5 comes before 10; y 10 is
// 90 or more away from both and goes first. A difference of 40.5 is over the limit, so there y
// decides.
INSTANTIATE_TEST_SUITE_P(
    Centres, QuickSortTest,
    testing::Values(SortCase{"Empty", {}, {}}, SortCase{"One", {{3, 4}}, {{3, 4}}},
                    SortCase{"TwoExchanged", {{5, 100}, {1, 0}}, {{1, 0}, {5, 100}}},
                    SortCase{"CloseRowsFormOneRow",
                             {{10, 100}, {5, 130}, {50, 10}},
                             {{50, 10}, {5, 130}, {10, 100}}},
                    SortCase{"ExactlyFortyIsOneRow", {{20, 0}, {10, 40}}, {{10, 40}, {20, 0}}},
                    SortCase{
                        "FortyAndAHalfAreTwoRows", {{10, 40.5}, {20, 0}}, {{20, 0}, {10, 40.5}}}),
    testsupport::CaseName());

TEST(QuickSortTest, FourCornersInEveryOrder) {
    const Pairs corners = {{100, 100}, {2000, 110}, {90, 3300}, {2010, 3310}};
    // next_permutation stops after the last order in sequence, so the indices must start ascending
    // for all 24 to be tried.
    std::vector<int> order = {0, 1, 2, 3};
    do {
        Pairs pairs;
        for (int i : order)
            pairs.push_back(corners[static_cast<std::size_t>(i)]);
        sortInReadingOrder(pairs);
        EXPECT_EQ(values(pairs), values(corners));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(QuickSortTest, ShuffledGridOfMarksComesOutRowByRow) {
    // Rows 100 pixels apart, each mark up to 15 pixels off its row.
    std::mt19937 random(7);
    // With this jitter, marks of one row differ by at most 30 in y, under the tolerance of 40,
    // while neighbouring rows stay at least 70 apart and neighbouring columns at least 50. The
    // expected order is therefore the only right one.
    std::uniform_real_distribution<double> jitter(-15.0, 15.0);
    Pairs expected;
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 10; ++column)
            expected.push_back({column * 80.0 + jitter(random), row * 100.0 + jitter(random)});
    Pairs pairs = expected;
    std::shuffle(pairs.begin(), pairs.end(), random);
    sortInReadingOrder(pairs);
    EXPECT_EQ(values(pairs), values(expected));
}

TEST(QuickSortTest, SortsAnInclusiveRange) {
    Pairs pairs = {{9, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
    // Both bounds are included: positions 1 to 3 are sorted, while 9 and 0 at the ends stay put
    // although they are out of order.
    QuickSort<Pair>().sort(pairs, 1, 3);
    EXPECT_EQ(values(pairs), values({{9, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 0}}));
}

}  // namespace

}  // namespace imagecore
