#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheetgeometry/sheet_geometry.h"

namespace sheetform {

// The four numbers pre-printed on one sheet, in the order of the recognition result.
using SheetNumbers = std::array<int, sheetgeometry::numberCount>;

// The most pages one run prints.
inline constexpr int maxPageCount = 10000;

// The largest value number `number` (0..3) can hold: all its marks filled.
int largestNumber(int number);

// Throws std::invalid_argument ("the first number 600 is out of range 0-511")
// when a number does not fit its marks.
void checkNumbers(const SheetNumbers& numbers);

// "A;B;C;D" (blanks around a number allowed). Throws std::invalid_argument for a
// malformed line or a number out of range.
SheetNumbers parseNumbersLine(std::string_view line);

// One page per line of `list` (line ends \n or \r\n). Throws std::invalid_argument
// naming `name` and the line for a malformed line or a number out of range, and
// for a list without lines or with more than maxPageCount.
std::vector<SheetNumbers> readNumbersList(std::istream& list, const std::string& name);

// `pageCount` pages with the same numbers. Throws std::invalid_argument when the page count is
// not 1 to maxPageCount.
std::vector<SheetNumbers> repeatedPages(const SheetNumbers& numbers, int pageCount);

// Throws std::invalid_argument when the page count is not 1 to maxPageCount.
void checkPageCount(long long pageCount);

}  // namespace sheetform
