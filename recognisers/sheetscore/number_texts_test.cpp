#include "recognisers/sheetscore/number_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace sheetscore {
namespace {

std::string written(NumberTexts& texts, long long value) {
    char out[NumberTexts::room];
    return std::string(out, texts.write(out, value));
}

// Remembered texts are only ever those of their own number, however the numbers meet in the
// table: runs of neighbours, round values, the extremes and random ones, each asked again later.
TEST(NumberTexts, GiveEveryNumbersOwnTextWhateverWasAskedBefore) {
    std::vector<long long> values;
    for (long long v = -3000; v <= 3000; ++v)
        values.push_back(v);
    for (long long v = 0; v < 2000; ++v)
        values.push_back(v * 10000);
    values.push_back(std::numeric_limits<long long>::min());
    values.push_back(std::numeric_limits<long long>::max());
    std::mt19937_64 random(3);
    for (int i = 0; i < 5000; ++i)
        values.push_back(static_cast<long long>(random()));
    NumberTexts texts;
    for (int pass = 0; pass < 2; ++pass) {
        for (const long long value : values)
            ASSERT_EQ(written(texts, value), scoring::tenThousandthsText(value, ',')) << value;
        std::shuffle(values.begin(), values.end(), random);
    }
}

}  // namespace
}  // namespace sheetscore
