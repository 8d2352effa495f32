// The code that the four pre-printed numbers of a coded sheet carry: its serial, its variant and
// a check value, so that a misread number mark gives numbers that are no sheet's code.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace scoring {

// The four numbers of a sheet in the order of the recognition result: A (9 marks), B (9 boxes),
// C (3 marks), D (3 marks). A mark read as ambiguous (-1) enters its number with its sign.
using SheetNumbers = std::array<int, 4>;

inline constexpr int largestSerial = 4095;
inline constexpr int variantCount = 8;
// The check value is taken modulo this prime; B is never above checkModulus - 1.
inline constexpr int checkModulus = 509;

// Serial 1..largestSerial (0 is never issued) and variant 0..variantCount-1.
struct SheetCode {
    int serial = 0;
    int variant = 0;
    bool operator==(const SheetCode&) const = default;
};

// B for the other three numbers: with W = A + 512 B + 2^18 C + 2^21 D, the B in 0..508 that
// makes W mod 509 = 1. Throws std::invalid_argument when A, C or D is out of its range.
int checkNumberFor(int a, int c, int d);

// A = serial mod 512, B = the check value, C = variant, D = serial div 512. Throws
// std::invalid_argument ("serial 0 is out of range 1-4095") for a code out of range.
SheetNumbers encodeSheetCode(SheetCode code);

// The code of valid numbers; nullopt when a number is out of its range or the check fails.
std::optional<SheetCode> decodeSheetCode(const SheetNumbers& numbers);

// The variant as people see it: 'A' for 0, 'B' for 1 ... Throws std::invalid_argument out of range.
char variantLetter(int variant);

// "Karta nr 7, wariant B".
std::string sheetCodeText(SheetCode code);

}  // namespace scoring
