/*
 * Surveys small hand-made images with ComponentSurvey and checks the order, points and statistics
 * of the components it yields. A helper runs the survey to its end and keeps a copy of each
 * result, which the tests compare with values worked out by hand. The cases cover runs that cross
 * a 32-bit word, pixels at the ends of rows and an image that is one single component.
 */
#include "recognition/component_survey.h"

#include <gtest/gtest.h>

#include <vector>

#include "recognition/test_support/test_support.h"

namespace recognition {

namespace {

using imagecore::makeGrid, imagecore::makeImage, imagecore::Pixels, imagecore::pixelsOf;

struct Seen {
    ComponentStats stats;
    Pixels points;
};

std::vector<Seen> survey(const Space2d::Set& image) {
    std::vector<Seen> seen;
    ComponentSurvey components(image);
    while (components.next()) {
        // addTo only adds points, so each component needs a fresh, empty set.
        Space2d::Set points(image.space, true);
        components.addTo(points);
        // The survey reuses its statistics object on the next call of next(), so the values are
        // copied here.
        seen.push_back({components.stats(), pixelsOf(points)});
    }
    return seen;
}

}  // namespace

TEST(ComponentSurveyTest, YieldsComponentsInTheOrderOfTheirLowestPointWithTheirStatistics) {
    // An L of 4 pixels reaching down to row 1, a diagonal neighbour of it, and a bar in row 0.
    const Space2d::Set image = makeImage(
        40, 6, {{5, 1}, {5, 2}, {5, 3}, {6, 3}, {7, 4}, {30, 0}, {31, 0}, {32, 0}, {33, 0}});
    const std::vector<Seen> seen = survey(image);
    ASSERT_EQ(seen.size(), 3u);

    // The bar spans bits 31 and 32, so its run continues from one word into the next.
    EXPECT_EQ(seen[0].points, (Pixels{{30, 0}, {31, 0}, {32, 0}, {33, 0}}));
    EXPECT_EQ(seen[1].points, (Pixels{{5, 1}, {5, 2}, {5, 3}, {6, 3}}));
    EXPECT_EQ(seen[2].points, (Pixels{{7, 4}}));

    const ComponentStats& l = seen[1].stats;
    EXPECT_EQ(l.n, 4);
    EXPECT_EQ(l.minX, 5);
    EXPECT_EQ(l.maxX, 6);
    EXPECT_EQ(l.minY, 1);
    EXPECT_EQ(l.maxY, 3);
    EXPECT_EQ(l.xExt(), 1);
    EXPECT_EQ(l.yExt(), 2);
    // The x sum is 5 + 5 + 5 + 6 = 21 and the y sum 1 + 2 + 3 + 3 = 9, each over 4 pixels.
    EXPECT_DOUBLE_EQ(l.centroidX(), 21.0 / 4);
    EXPECT_DOUBLE_EQ(l.centroidY(), 9.0 / 4);
    EXPECT_EQ(seen[0].stats.xExt(), 3);
    EXPECT_EQ(seen[0].stats.yExt(), 0);
}

TEST(ComponentSurveyTest, LeavesTheImageUnchangedAndCrossesNoEdge) {
    // Pixels at both ends of a row are not neighbours of each other across the edge.
    const Space2d::Set image = makeImage(33, 3, {{0, 1}, {32, 0}, {32, 2}});
    const std::vector<Seen> seen = survey(image);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(image.cardinality(), 3);
}

TEST(ComponentSurveyTest, HandlesAComponentOfTheWholeImage) {
    // 1024 is a multiple of 32, so invert sets no padding bits and the survey goes by runs, not
    // pixel by pixel.
    Space2d::Set image(makeGrid(1024, 1000), true);
    image.invert();
    ComponentSurvey components(image);
    ASSERT_TRUE(components.next());
    EXPECT_EQ(components.stats().n, 1024 * 1000);
    Space2d::Set points(image.space, true);
    components.addTo(points);
    EXPECT_EQ(points.cardinality(), 1024 * 1000);
    EXPECT_FALSE(components.next());
}

}  // namespace recognition
