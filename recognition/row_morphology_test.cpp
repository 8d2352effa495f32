// The word-wise erosion, dilation and component counts against the point-wise ones of NbSet.
#include "recognition/row_morphology.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <sstream>

#include "imagecore/nbset.h"
#include "imagecore/test_support/neighbourhood_operations.h"
#include "imagecore/test_support/test_images.h"
#include "recognition/run_components.h"

namespace recognition {

namespace {

using imagecore::makeGrid, imagecore::pixelsOf;

// One generated image. The seed fixes every pixel, so building the same case twice gives the same
// image; the erosion and dilation test relies on that.
struct ImageCase {
    int width;
    int rows;
    double density;
    unsigned seed;
};

// gtest finds this by argument-dependent lookup and prints it when a case fails. Density is left
// out; the seed already tells the listed cases apart.
void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.width << "x" << c.rows << " seed " << c.seed;
}

// Random ink of the given density.
NbSet2d randomImage(const ImageCase& c) {
    NbSet2d image(makeGrid(c.width, c.rows), true);
    std::mt19937 rng(c.seed);
    std::bernoulli_distribution ink(c.density);
    // One draw per pixel in a fixed order, so the image depends on nothing but the case.
    for (int y = 0; y < c.rows; ++y)
        for (int x = 0; x < c.width; ++x)
            if (ink(rng))
                image.insert(image.space().pointAt(x, y));
    return image;
}

// The clear pixels of image together with its border pixels, as a set of its own.
NbSet2d clearOrOnTheBorder(const NbSet2d& image) {
    const Space2d& grid = image.space();
    NbSet2d result(makeGrid(grid.width, grid.paddedBitWidth[1]), true);
    for (int y = 0; y < grid.paddedBitWidth[1]; ++y)
        for (int x = 0; x < grid.width; ++x) {
            // In an image one pixel wide or one row high every pixel is border: 40x1 gives a full
            // row, one component of 40 pixels.
            const bool border =
                x == 0 || y == 0 || x == grid.width - 1 || y == grid.paddedBitWidth[1] - 1;
            // Each set is asked through its own grid, because the result has a grid separate from
            // the image's.
            if (border || !image.contains(grid.pointAt(x, y)))
                result.insert(result.space().pointAt(x, y));
        }
    return result;
}

class RowMorphologyTest : public testing::TestWithParam<ImageCase> {};

}  // namespace

TEST_P(RowMorphologyTest, ErosionAndDilationMatchTheNeighbourhoodOperations) {
    for (int n : {1, 2, 5}) {
        NbSet2d pointwise = randomImage(GetParam());
        // Copied before the erosion below, which changes pointwise in place.
        Space2d::Set rowwise(pointwise);
        imagecore::erode(pointwise, n, 1);
        erodeRows(rowwise, n);
        EXPECT_EQ(pixelsOf(rowwise), pixelsOf(pointwise)) << "erode " << n;

        // The erosion used up the image, so the same seed makes it again.
        pointwise = randomImage(GetParam());
        rowwise = pointwise;
        imagecore::dilate(pointwise, n, 1);
        dilateRows(rowwise, n);
        EXPECT_EQ(pixelsOf(rowwise), pixelsOf(pointwise)) << "dilate " << n;
    }
}

TEST_P(RowMorphologyTest, RunComponentsCountLikeTheNeighbourhoodOperations) {
    const NbSet2d image = randomImage(GetParam());
    for (int minSize : {1, 3, 10}) {
        EXPECT_EQ(RunComponents(image, RunComponents::Pixels::set).count(minSize),
                  imagecore::numberOfComponents(image, minSize))
            << minSize;
        // Widths 96 and 64 get here; 33, 1, 40, 80 and 65 leave a partly used last word.
        if (GetParam().width % 32 == 0) {  // the complement of whole words has no padding points
            EXPECT_EQ(RunComponents(image, RunComponents::Pixels::clear).count(minSize),
                      imagecore::numberOfInvComponents(image, minSize))
                << minSize;
        }
        EXPECT_EQ(RunComponents(image, RunComponents::Pixels::clearOrOnTheBorder).count(minSize),
                  imagecore::numberOfComponents(clearOrOnTheBorder(image), minSize))
            << "with the border, " << minSize;
    }
}

// Widths 96, 80 and 65 fill three words and take scanRows' fixed-size path; the others take the
// general one. 40x1 has a first row that is also the last. At density 0.03 a 40-pixel row is blank
// about three times in ten (0.97^40), so equal neighbouring rows, which are stacked, are likely.
INSTANTIATE_TEST_SUITE_P(Images, RowMorphologyTest,
                         testing::Values(ImageCase{96, 96, 0.5, 1}, ImageCase{96, 96, 0.3, 2},
                                         ImageCase{96, 96, 0.7, 3}, ImageCase{64, 20, 0.5, 4},
                                         ImageCase{33, 7, 0.5, 5}, ImageCase{1, 9, 0.5, 6},
                                         ImageCase{40, 1, 0.6, 7}, ImageCase{80, 30, 0.5, 8},
                                         ImageCase{65, 12, 0.4, 9}, ImageCase{40, 12, 0.03, 10}),
                         [](const testing::TestParamInfo<ImageCase>& info) {
                             // gtest wants unique names of letters, digits and underscores, as in
                             // W96H96Seed1. Without the seed the three 96x96 cases would collide.
                             std::ostringstream name;
                             name << "W" << info.param.width << "H" << info.param.rows << "Seed"
                                  << info.param.seed;
                             return name.str();
                         });

TEST(RunComponentsWithTheBorder, CountEqualRowsNextToTheBorderRowsWithTheirOwnPixels) {
    // Upright bars make every row alike, the first and last ones too.
    for (const int width : {64, 96, 40}) {
        NbSet2d image(makeGrid(width, 6), true);
        for (int y = 0; y < 6; ++y)
            for (const int x : {10, 11, 12, 30})
                image.insert(image.space().pointAt(x, y));
        const NbSet2d reference = clearOrOnTheBorder(image);
        // Agreement at every threshold means the component sizes agree, not just their number. At
        // width 64 the filled border rows join all clear stretches into one component of 64 * 6 -
        // 4 * 4 = 368 pixels, so the count is 1 up to 368 and 0 above.
        for (int minSize = 1; minSize <= width * 6; ++minSize)
            ASSERT_EQ(
                RunComponents(image, RunComponents::Pixels::clearOrOnTheBorder).count(minSize),
                imagecore::numberOfComponents(reference, minSize))
                << width << " wide, at least " << minSize << " pixels";
    }
}

}  // namespace recognition
