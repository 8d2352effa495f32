// The word-wise erosion, dilation and component counts against the point-wise ones of NbSet.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <sstream>

#include "nbset.h"
#include "row_morphology.h"
#include "run_components.h"
#include "test_images.h"

namespace {

struct ImageCase {
    int width;
    int rows;
    double density;
    unsigned seed;
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.width << "x" << c.rows << " seed " << c.seed;
}

// Random ink of the given density.
NbSet2d randomImage(const ImageCase& c) {
    NbSet2d image(makeGrid(c.width, c.rows), true);
    std::mt19937 rng(c.seed);
    std::bernoulli_distribution ink(c.density);
    for (int y = 0; y < c.rows; ++y)
        for (int x = 0; x < c.width; ++x)
            if (ink(rng))
                image.insert(image.space().pointAt(x, y));
    return image;
}

class RowMorphologyTest : public testing::TestWithParam<ImageCase> {};

}  // namespace

TEST_P(RowMorphologyTest, ErosionAndDilationMatchTheNeighbourhoodOperations) {
    for (int n : {1, 2, 5}) {
        NbSet2d pointwise = randomImage(GetParam());
        Space2d::Set rowwise(pointwise);
        pointwise.erode(n, 1);
        erodeRows(rowwise, n);
        EXPECT_EQ(pixelsOf(rowwise), pixelsOf(pointwise)) << "erode " << n;

        pointwise = randomImage(GetParam());
        rowwise = pointwise;
        pointwise.dilate(n, 1);
        dilateRows(rowwise, n);
        EXPECT_EQ(pixelsOf(rowwise), pixelsOf(pointwise)) << "dilate " << n;
    }
}

TEST_P(RowMorphologyTest, RunComponentsCountLikeTheNeighbourhoodOperations) {
    const NbSet2d image = randomImage(GetParam());
    for (int minSize : {1, 3, 10}) {
        EXPECT_EQ(RunComponents(image, false).count(minSize), image.numberOfComponents(minSize))
            << minSize;
        if (GetParam().width % 32 == 0) {  // the complement of whole words has no padding points
            EXPECT_EQ(RunComponents(image, true).count(minSize),
                      image.numberOfInvComponents(minSize))
                << minSize;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, RowMorphologyTest,
    testing::Values(ImageCase{96, 96, 0.5, 1}, ImageCase{96, 96, 0.3, 2}, ImageCase{96, 96, 0.7, 3},
                    ImageCase{64, 20, 0.5, 4}, ImageCase{33, 7, 0.5, 5}, ImageCase{1, 9, 0.5, 6},
                    ImageCase{40, 1, 0.6, 7}, ImageCase{80, 30, 0.5, 8}, ImageCase{65, 12, 0.4, 9}),
    [](const testing::TestParamInfo<ImageCase>& info) {
        std::ostringstream name;
        name << "W" << info.param.width << "H" << info.param.rows << "Seed" << info.param.seed;
        return name.str();
    });
