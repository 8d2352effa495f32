/*
 * Parses a cell name in one pass, letters as a base-26 number without a zero digit and then
 * decimal digits, and returns both less one. J12 gives column 9 and row 11.
 */
#include "workbooks/office/cell_address.h"

#include "workbooks/office/office.h"

namespace office {
namespace {

constexpr int maxColumns = 16384;
constexpr int maxRows = 1048576;

}  // namespace

CellPosition cellPosition(const std::string& name) {
    std::size_t i = 0;
    long column = 0;
    // Stopping once the limit is passed keeps a long name from overflowing the number.
    while (i < name.size() && name[i] >= 'A' && name[i] <= 'Z' && column <= maxColumns)
        column = column * 26 + (name[i++] - 'A' + 1);
    const std::size_t digits = i;
    long row = 0;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && row <= maxRows)
        row = row * 10 + (name[i++] - '0');
    // The i == digits test must precede name[digits], which it keeps within the digits.
    if (digits == 0 || i == digits || i != name.size() || name[digits] == '0' ||
        column > maxColumns || row > maxRows)
        throw Error("not a cell name: " + name);
    return {static_cast<int>(column - 1), static_cast<int>(row - 1)};
}

}  // namespace office
