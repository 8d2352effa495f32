/*
 * Checks the sheet code against a second, separately written form of the check, over the full
 * range of codes where that is feasible. `allCodes` supplies the valid codes and
 * `singleMisreadings` the numbers that one wrongly read mark makes of them; applied twice, it
 * gives two wrong marks. The remaining tests cover the edges of the ranges and the exact error
 * messages.
 */
#include "recognisers/scoring/sheet_code.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "testsupport/case_name.h"

namespace scoring {
namespace {

// Marks in A, B, C and D, 24 in total. Each mark stands for one bit of its number.
constexpr std::array<int, 4> marksOfNumber = {9, 9, 3, 3};

// The check as the sheet's numbers define it, written out apart from the library.
bool passesCheck(const SheetNumbers& n) {
    const long long w = n[0] + 512LL * n[1] + (1LL << 18) * n[2] + (1LL << 21) * n[3];
    // The remainder of a negative value is negative, so 509 is added before the second `%`.
    return ((w % 509) + 509) % 509 == 1;
}

// Every number that one mark of `numbers` gives when it is misread: 0 read as 1 or -1, 1 read
// as 0 or -1.
std::vector<SheetNumbers> singleMisreadings(const SheetNumbers& numbers) {
    std::vector<SheetNumbers> misread;
    for (int number = 0; number < 4; ++number) {
        for (int mark = 0; mark < marksOfNumber[number]; ++mark) {
            const int value = (numbers[number] >> mark) & 1;
            for (int reading : {1, 0, -1}) {
                if (reading == value) {
                    continue;
                }
                SheetNumbers changed = numbers;
                // The number moves by the difference in reading times the weight of the mark. A
                // filled mark 3 read as -1 changes it by -2 * 8 = -16.
                changed[number] += (reading - value) * (1 << mark);
                misread.push_back(changed);
            }
        }
    }
    return misread;
}

// 4095 serials with 8 variants each, 32760 codes.
std::vector<SheetCode> allCodes() {
    std::vector<SheetCode> codes;
    for (int serial = 1; serial <= largestSerial; ++serial) {
        for (int variant = 0; variant < variantCount; ++variant) {
            codes.push_back({serial, variant});
        }
    }
    return codes;
}

TEST(SheetCode, EveryCodeEncodesToNumbersThatPassTheCheckAndDecodeBack) {
    for (const SheetCode& code : allCodes()) {
        const SheetNumbers numbers = encodeSheetCode(code);
        ASSERT_TRUE(passesCheck(numbers)) << code.serial << "/" << code.variant;
        // Checked apart from decoding, because an encoder and a decoder that both swapped two
        // numbers would still agree with each other.
        EXPECT_EQ(numbers[0] + 512 * numbers[3], code.serial);
        EXPECT_EQ(numbers[2], code.variant);
        EXPECT_LE(numbers[1], 508);
        EXPECT_EQ(decodeSheetCode(numbers), code);
    }
}

TEST(SheetCode, TheFirstSerialOfVariantAHasTheCheckNumberZero) {
    // W = 1 + 512 * 0 is 1 modulo 509 already.
    EXPECT_EQ(encodeSheetCode({1, 0}), (SheetNumbers{1, 0, 0, 0}));
}

TEST(SheetCode, NoSingleMisreadMarkTurnsAValidCodeIntoAnotherValidOne) {
    int tried = 0;
    for (const SheetCode& code : allCodes()) {
        for (const SheetNumbers& misread : singleMisreadings(encodeSheetCode(code))) {
            ++tried;
            ASSERT_EQ(decodeSheetCode(misread), std::nullopt)
                << code.serial << "/" << code.variant << " misread as " << misread[0] << ";"
                << misread[1] << ";" << misread[2] << ";" << misread[3];
        }
    }
    // Each of the 24 marks has two wrong readings, so 32760 * 48 = 1572480 cases must have run.
    // Without this count an empty loop would pass.
    EXPECT_EQ(tried, largestSerial * variantCount * 24 * 2);
}

TEST(SheetCode, NoTwoMisreadMarksTurnASampleOfCodesIntoValidOnes) {
    // Steps of 97 give 43 serials, and the remainder by 8 varies the variant along with them:
    // serials 1, 98 and 195 get variants 1, 2 and 3. Each code has 48 * 48 = 2304 pairs; over the
    // full range that would be more than 75 million.
    for (int serial = 1; serial <= largestSerial; serial += 97) {
        const SheetCode code{serial, serial % variantCount};
        for (const SheetNumbers& once : singleMisreadings(encodeSheetCode(code))) {
            for (const SheetNumbers& twice : singleMisreadings(once)) {
                // Compared by numbers, so a pair of changes that cancel out is not taken for an
                // undetected error.
                if (twice == encodeSheetCode(code)) {
                    continue;  // the second misreading undid the first
                }
                ASSERT_EQ(decodeSheetCode(twice), std::nullopt) << serial;
            }
        }
    }
}

struct InvalidCase {
    const char* name;
    SheetNumbers numbers;
};

// Lets GoogleTest show the case name when a case fails.
void PrintTo(const InvalidCase& c, std::ostream* os) {
    *os << c.name;
}

class InvalidNumbers : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidNumbers, DecodeToNoSheet) {
    EXPECT_EQ(decodeSheetCode(GetParam().numbers), std::nullopt);
}

// Several cases pass the check and fail by range alone. With B = 509 or -509 the weighted sum
// stays 1 modulo 509, so only the limits on B refuse them. With no mark filled the sum is 0, which
// fails the check itself.
INSTANTIATE_TEST_SUITE_P(
    Numbers, InvalidNumbers,
    ::testing::Values(InvalidCase{"noNumbersPrinted", {0, 0, 0, 0}},
                      // 512 * 170 is 1 modulo 509, so the check alone would pass serial 0.
                      InvalidCase{"serialZeroThatPassesTheCheck", {0, 170, 0, 0}},
                      InvalidCase{"checkNumberAboveTheModulus", {1, 509, 0, 0}},
                      InvalidCase{"negativeFirstNumber", {-1, 0, 0, 0}},
                      InvalidCase{"negativeCheckNumber", {1, -509, 0, 0}},
                      InvalidCase{"thirdNumberTooLarge", {1, 0, 8, 0}},
                      InvalidCase{"fourthNumberTooLarge", {1, 0, 0, 8}},
                      InvalidCase{"allMarksFilled", {511, 511, 7, 7}}),
    testsupport::CaseName());

TEST(SheetCode, CodesOutOfRangeAreRefusedWithTheirValue) {
    const std::vector<std::pair<SheetCode, std::string>> cases = {
        {{0, 0}, "serial 0 is out of range 1-4095"},
        {{4096, 0}, "serial 4096 is out of range 1-4095"},
        {{1, 8}, "variant 8 is out of range 0-7"},
        {{1, -1}, "variant -1 is out of range 0-7"},
    };
    for (const auto& [code, message] : cases) {
        // Caught by hand because the message is compared too, and it has to name the value and the
        // allowed range.
        try {
            encodeSheetCode(code);
            ADD_FAILURE() << "accepted " << code.serial << "/" << code.variant;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // 512 is one above the largest value that nine marks can hold.
    EXPECT_THROW(checkNumberFor(512, 0, 0), std::invalid_argument);
}

TEST(SheetCode, VariantsAreShownAsLettersFromA) {
    EXPECT_EQ(variantLetter(0), 'A');
    EXPECT_EQ(variantLetter(1), 'B');
    // 7 is the last variant, so 8 below is the first value to be refused.
    EXPECT_EQ(variantLetter(7), 'H');
    EXPECT_THROW(variantLetter(8), std::invalid_argument);
    EXPECT_EQ(sheetCodeText({7, 1}), "Karta nr 7, wariant B");
}

}  // namespace
}  // namespace scoring
