/*
 * Packs a serial and a variant into four numbers and gets them back, using a check value modulo
 * 509. `encodeSheetCode` splits the serial and lets `checkNumberFor` solve for B;
 * `decodeSheetCode` tests ranges and check before it joins the serial again. Encoding throws on
 * bad input, while decoding returns nullopt, since misread numbers are an expected case there.
 */
#include "recognisers/scoring/sheet_code.h"

#include <stdexcept>

namespace scoring {
namespace {

constexpr int numberLimit = 511;     // nine marks
constexpr int smallNumberLimit = 7;  // three marks
// The weights set the numbers side by side in one value: A in bits 0-8, B in 9-17, C in 18-20 and
// D in 21-23.
constexpr long long weightB = 512;
constexpr long long weightC = 1LL << 18;
constexpr long long weightD = 1LL << 21;
// The inverse of weightB modulo checkModulus: 512 * 170 = 171 * 509 + 1.
constexpr long long inverseOfWeightB = 170;

void checkRange(const char* what, int value, int low, int high) {
    if (value < low || value > high) {
        throw std::invalid_argument(std::string(what) + " " + std::to_string(value) +
                                    " is out of range " + std::to_string(low) + "-" +
                                    std::to_string(high));
    }
}

// `%` takes the sign of the value in C++, so -170 gives -170 and is lifted to 339.
long long modulo(long long value) {
    const long long rest = value % checkModulus;
    return rest < 0 ? rest + checkModulus : rest;
}

}  // namespace

int checkNumberFor(int a, int c, int d) {
    checkRange("the first number", a, 0, numberLimit);
    checkRange("the third number", c, 0, smallNumberLimit);
    checkRange("the fourth number", d, 0, smallNumberLimit);
    // Solves W = 1 for B. For A = 2 and C = D = 0 this is (1 - 2) * 170 = -170, so B = 339, and 2
    // + 512 * 339 = 173570 is 1 modulo 509.
    return static_cast<int>(modulo((1 - a - weightC * c - weightD * d) * inverseOfWeightB));
}

SheetNumbers encodeSheetCode(SheetCode code) {
    checkRange("serial", code.serial, 1, largestSerial);
    checkRange("variant", code.variant, 0, variantCount - 1);
    const int a = code.serial % 512;
    const int d = code.serial / 512;
    return {a, checkNumberFor(a, code.variant, d), code.variant, d};
}

std::optional<SheetCode> decodeSheetCode(const SheetNumbers& numbers) {
    const auto [a, b, c, d] = numbers;
    // The ranges are needed besides the check, which cannot tell B from B + 509.
    const bool inRange = a >= 0 && a <= numberLimit && b >= 0 && b < checkModulus && c >= 0 &&
                         c <= smallNumberLimit && d >= 0 && d <= smallNumberLimit;
    if (!inRange || modulo(a + weightB * b + weightC * c + weightD * d) != 1) {
        return std::nullopt;
    }
    const int serial = a + 512 * d;
    // A = D = 0 can pass the check, but serial 0 is never issued.
    if (serial < 1) {
        return std::nullopt;
    }
    return SheetCode{serial, c};
}

char variantLetter(int variant) {
    checkRange("variant", variant, 0, variantCount - 1);
    return static_cast<char>('A' + variant);
}

std::string sheetCodeText(SheetCode code) {
    return "Karta nr " + std::to_string(code.serial) + ", wariant " + variantLetter(code.variant);
}

}  // namespace scoring
