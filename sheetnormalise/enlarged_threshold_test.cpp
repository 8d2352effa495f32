// The row-by-row thresholding by an enlarged map against Leptonica's own route, which makes the
// full-size threshold picture: same black pixels, on random and adversarial pictures and maps.
#include "sheetnormalise/enlarged_threshold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "sheetnormalise/pix_handle.h"

namespace sheetnormalise {
namespace {

// An 8-bit picture; `kind` 0: noise, 1: one value, 2: only the extremes, 3: values near 128.
PixHandle randomGrey(int width, int height, int kind, std::mt19937& rng) {
    PixHandle pix(pixCreate(width, height, 8));
    std::uniform_int_distribution<int> byte(0, 255);
    const int constant = byte(rng);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int value = byte(rng);
            if (kind == 1)
                value = constant;
            else if (kind == 2)
                value = value < 128 ? 0 : 255;
            else if (kind == 3)
                value = 124 + value % 9;
            pixSetPixel(pix.get(), x, y, static_cast<l_uint32>(value));
        }
    return pix;
}

bool sameSet(const Space2d::Set& a, const Space2d::Set& b) {
    return a.space().width == b.space().width && a.space().rows() == b.space().rows() &&
           std::equal(a.words, a.wordsEnd, b.words, b.wordsEnd);
}

TEST(EnlargedThresholdTest, GivesTheBlackPixelsOfLeptonicasFullSizeThreshold) {
    std::mt19937 rng(2112);
    std::uniform_int_distribution<int> side(4, 300);
    int compared = 0;
    int fourTimes = 0;
    for (int i = 0; i < 600; ++i) {
        int width = side(rng);
        int height = side(rng);
        if (i % 3 == 0) {  // exactly 4 times both ways: Leptonica's own case
            width -= width % 4;
            height -= height % 4;
        }
        // A quarter as the normalisation makes it, or any smaller map.
        int mapWidth = width / 2 / 2;
        int mapHeight = height / 2 / 2;
        if (i % 5 == 4) {
            mapWidth = std::uniform_int_distribution<int>(1, width / 2)(rng);
            mapHeight = std::uniform_int_distribution<int>(1, height / 2)(rng);
        }
        const PixHandle grey = randomGrey(width, height, i % 4, rng);
        const PixHandle map = randomGrey(mapWidth, mapHeight, (i / 4) % 4, rng);
        const PixHandle enlarged(pixScaleToSize(map.get(), width, height));
        const PixHandle reference(enlarged ? pixVarThresholdToBinary(grey.get(), enlarged.get())
                                           : nullptr);
        if (!reference)  // Leptonica's rounding made another size: no reference to compare with
            continue;
        SCOPED_TRACE(testing::Message() << "case " << i << ": " << width << " x " << height
                                        << " by " << mapWidth << " x " << mapHeight);
        ASSERT_TRUE(
            sameSet(thresholdedByEnlargedMap(grey.get(), map.get()), setOfPix(reference.get())));
        ++compared;
        fourTimes += width == 4 * mapWidth && height == 4 * mapHeight;
    }
    EXPECT_GT(compared, 550);
    EXPECT_GT(fourTimes, 150);
}

}  // namespace
}  // namespace sheetnormalise
