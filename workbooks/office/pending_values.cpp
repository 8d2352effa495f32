/*
 * Collects cell values in a map ordered by sheet, row and column, and sends them as rectangles so
 * that many cells cost few engine calls. A later put to the same cell replaces the earlier value,
 * and forget removes values before they are sent. Flushing relies on the map's order to find
 * neighbours and on the sheet reference remembered by put.
 */
#include "pending_values.h"

#include <algorithm>

#include <com/sun/star/sheet/XCellRangeData.hpp>

namespace office {

using namespace com::sun::star;

void PendingValues::put(const uno::Reference<table::XCellRange>& sheet, sal_Int16 sheetIndex,
                        CellPosition cell, const uno::Any& value) {
    // emplace keeps the reference already stored for this index.
    sheets_.emplace(sheetIndex, sheet);
    values_[{sheetIndex, cell.row, cell.column}] = value;
}

void PendingValues::forget(sal_Int16 sheetIndex, CellPosition first, CellPosition last) {
    // Both corners are included. Erasing a cell with nothing pending does nothing.
    for (int row = first.row; row <= last.row; ++row)
        for (int column = first.column; column <= last.column; ++column)
            values_.erase({sheetIndex, row, column});
}

// Runs of neighbouring cells in a row, and runs over the same columns in
// consecutive rows joined into one block.
std::vector<PendingValues::Block> PendingValues::blocks() const {
    std::vector<Block> blocks;
    // The inner loop moves the iterator on, always by at least one cell. Columns 2, 3 and 5 of one
    // row give the runs 2 to 3 and 5 to 5.
    for (auto value = values_.begin(); value != values_.end();) {
        const sal_Int16 sheet = std::get<0>(value->first);
        const int row = std::get<1>(value->first);
        const int firstColumn = std::get<2>(value->first);
        std::vector<uno::Any> run;
        int column = firstColumn;
        for (; value != values_.end() && value->first == std::tuple(sheet, row, column);
             ++value, ++column)
            run.push_back(value->second);
        const int lastColumn = column - 1;
        // Rows come in ascending order, so a block can only grow downwards. Both column bounds
        // must match, or the result would not be a rectangle.
        auto above = std::find_if(blocks.begin(), blocks.end(), [&](const Block& block) {
            return block.sheet == sheet && block.lastRow == row - 1 &&
                   block.firstColumn == firstColumn && block.lastColumn == lastColumn;
        });
        if (above != blocks.end()) {
            above->lastRow = row;
            above->rows.push_back(std::move(run));
        } else {
            blocks.push_back({sheet, row, row, firstColumn, lastColumn, {std::move(run)}});
        }
    }
    return blocks;
}

void PendingValues::flush() {
    const std::vector<Block> toSend = blocks();
    // Emptied before sending, so values are not sent again if a call throws.
    values_.clear();
    for (const Block& block : toSend) {
        uno::Sequence<uno::Sequence<uno::Any>> data(static_cast<sal_Int32>(block.rows.size()));
        for (std::size_t row = 0; row < block.rows.size(); ++row)
            data.getArray()[row] = uno::Sequence<uno::Any>(
                block.rows[row].data(), static_cast<sal_Int32>(block.rows[row].size()));
        // The range has exactly the size of the data, which setDataArray requires.
        uno::Reference<sheet::XCellRangeData>(
            sheets_.at(block.sheet)
                ->getCellRangeByPosition(block.firstColumn, block.firstRow, block.lastColumn,
                                         block.lastRow),
            uno::UNO_QUERY_THROW)
            ->setDataArray(data);
    }
}

}  // namespace office
