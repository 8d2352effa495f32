#pragma once
// Cell names such as J12, as zero-based column and row numbers.

#include <string>

namespace office {

struct CellPosition {
    int column = 0;
    int row = 0;
    bool operator==(const CellPosition&) const = default;
};

// Column letters (A to XFD) followed by a row number from 1; throws office::Error otherwise.
CellPosition cellPosition(const std::string& name);

}  // namespace office
