// The run-based component survey against the pixel-by-pixel one: same components in the same
// order, same statistics and points, on random and adversarial images.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "imagecore/test_support/test_images.h"
#include "recognition/component_survey.h"
#include "recognition/pointwise_survey.h"
#include "recognition/test_support/random_images.h"
#include "testsupport/case_name.h"

namespace recognition {

namespace {

using imagecore::makeGrid, imagecore::Pixels, imagecore::pixelsOf;

// Holds its own statistics and pixel list, so a component can still be compared after the survey
// has moved on.
struct Component {
    ComponentStats stats;
    Pixels points;
};

std::vector<Component> byRuns(const Space2d::Set& image) {
    std::vector<Component> found;
    ComponentSurvey survey(image);
    while (survey.next()) {
        // addTo adds to what is there, so each component needs a new set; a shared one would keep
        // the pixels of earlier components.
        Space2d::Set points(image.space, true);
        survey.addTo(points);
        found.push_back({survey.stats(), pixelsOf(points)});
    }
    return found;
}

// The reference side. visited() is read right after each next(), while it stands for the component
// just found.
std::vector<Component> byPixels(const Space2d::Set& image) {
    std::vector<Component> found;
    PointwiseSurvey survey(image);
    while (survey.next())
        found.push_back({survey.stats(), pixelsOf(survey.visited())});
    return found;
}

// Components are compared by index, so a different order of discovery fails too. The sizes are
// asserted first because the loop indexes both lists up to the length of one.
void expectSameSurvey(const Space2d::Set& image) {
    const std::vector<Component> fast = byRuns(image);
    const std::vector<Component> reference = byPixels(image);
    ASSERT_EQ(fast.size(), reference.size());
    for (std::size_t i = 0; i < fast.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "component " << i);
        const ComponentStats& a = fast[i].stats;
        const ComponentStats& b = reference[i].stats;
        EXPECT_EQ(a.n, b.n);
        EXPECT_EQ(a.minX, b.minX);
        EXPECT_EQ(a.maxX, b.maxX);
        EXPECT_EQ(a.minY, b.minY);
        EXPECT_EQ(a.maxY, b.maxY);
        EXPECT_EQ(a.sumX, b.sumX);  // exact: both are sums of whole numbers
        EXPECT_EQ(a.sumY, b.sumY);
        EXPECT_EQ(fast[i].points, reference[i].points);
    }
}

// Widths run from widthFrom to widthTo and heights from 1 to rowsTo, limits included.
struct SurveyCase {
    const char* name;
    int widthFrom;
    int widthTo;
    int rowsTo;
    int images;
    bool dirtyPadding;
};

void PrintTo(const SurveyCase& c, std::ostream* os) {
    *os << c.name;
}

class SurveyDifferentialTest : public testing::TestWithParam<SurveyCase> {};

}  // namespace

TEST_P(SurveyDifferentialTest, RunsGiveTheComponentsOfThePixelByPixelSurvey) {
    const SurveyCase& c = GetParam();
    // The seed differs between the cases but is fixed for each, so a failing image number can be
    // reproduced.
    std::mt19937 rng(20260 + c.widthFrom);
    for (int i = 0; i < c.images; ++i) {
        const int width = std::uniform_int_distribution<int>(c.widthFrom, c.widthTo)(rng);
        const int rows = std::uniform_int_distribution<int>(1, c.rowsTo)(rng);
        Space2d::Set image = random_images::randomImage(makeGrid(width, rows), rng, 6);
        // A width that is a multiple of 32 is left out: its mask would cover the whole last word
        // and set real pixels.
        if (c.dirtyPadding && width % 32 != 0) {
            // Set padding bits, as a BMP file with unclean row ends leaves them.
            const int wordsPerRow = image.space().paddedBitWidth[0] / 32;
            // For width 40 the mask leaves bits 0 to 7 of each row's last word alone and sets
            // random ones among bits 8 to 31. Both surveys must ignore these.
            for (int y = 0; y < rows; ++y)
                image.words[y * wordsPerRow + wordsPerRow - 1] |= rng() & (~0u << (width % 32));
        }
        SCOPED_TRACE(testing::Message() << "image " << i << ", " << width << " x " << rows);
        expectSameSurvey(image);
        // A failed assertion in expectSameSurvey leaves only that function, so the loop has to
        // stop itself after the first differing image.
        if (HasFailure())
            return;
    }
}

// The narrow range starts at width 1, and the padding case spans widths on both sides of 32 and
// 64, so rows of different word counts occur.
INSTANTIATE_TEST_SUITE_P(Images, SurveyDifferentialTest,
                         testing::Values(SurveyCase{"NarrowImages", 1, 40, 40, 1500, false},
                                         SurveyCase{"FieldSizedImages", 90, 100, 100, 1500, false},
                                         SurveyCase{"WideImages", 100, 300, 120, 400, false},
                                         SurveyCase{"ImagesWithSetPaddingBits", 2, 70, 40, 600,
                                                    true}),
                         testsupport::CaseName());

}  // namespace recognition
