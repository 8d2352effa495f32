/*
 * Buffers cell contents and properties and sends them in batches. Values and formulas sit in two
 * maps keyed by sheet, row and column; a cell is in at most one of them, because putting one kind
 * erases the other. Flushing cuts each map into rectangles and makes one call for each, then
 * applies each pending property to all its ranges at once. The put methods also remember the
 * sheet, which sending needs later.
 */
#include "workbooks/office/pending_writes.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>

#include <algorithm>

namespace office {

using namespace com::sun::star;

namespace {

// Content is Any for values and OUString for formulas. Bounds are inclusive, and each entry of
// rows holds lastColumn - firstColumn + 1 cells.
template <class Content>
struct Block {
    sal_Int16 sheet;
    int firstRow;
    int lastRow;
    int firstColumn;
    int lastColumn;
    std::vector<std::vector<Content>> rows;
};

// Runs of neighbouring cells in a row, and runs over the same columns in
// consecutive rows joined into one block.
template <class Content>
std::vector<Block<Content>> blocks(
    const std::map<std::tuple<sal_Int16, int, int>, Content>& cells) {
    std::vector<Block<Content>> blocks;
    // No step in the loop header: the inner loop consumes at least the cell it starts on.
    for (auto cell = cells.begin(); cell != cells.end();) {
        // Named copies, not structured bindings: clang 14 cannot capture those in the lambda.
        const sal_Int16 sheet = std::get<0>(cell->first);
        const int row = std::get<1>(cell->first);
        const int firstColumn = std::get<2>(cell->first);
        std::vector<Content> run;
        int column = firstColumn;
        // The map's order puts neighbours in a row next to each other, so a run ends at the first
        // gap, new row or new sheet.
        for (; cell != cells.end() && cell->first == std::tuple(sheet, row, column);
             ++cell, ++column)
            run.push_back(cell->second);
        const int lastColumn = column - 1;
        // With B2:C2 already a block, a run B3:C3 extends it to B2:C3, while B3:D3 starts a block
        // of its own. Runs in a row do not overlap, so at most one block can match.
        auto above = std::find_if(blocks.begin(), blocks.end(), [&](const Block<Content>& block) {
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

// Copies the cells into the nested sequences UNO expects, one inner sequence for each row.
template <class Content>
uno::Sequence<uno::Sequence<Content>> rowsOf(const Block<Content>& block) {
    uno::Sequence<uno::Sequence<Content>> rows(static_cast<sal_Int32>(block.rows.size()));
    for (std::size_t row = 0; row < block.rows.size(); ++row)
        rows.getArray()[row] = uno::Sequence<Content>(
            block.rows[row].data(), static_cast<sal_Int32>(block.rows[row].size()));
    return rows;
}

}  // namespace

// The document serves only to create the range collection for properties; contents go through the
// sheets that the put methods hand over.
PendingWrites::PendingWrites(uno::Reference<frame::XModel> document)
    : document_(std::move(document)) {}

void PendingWrites::putValue(const uno::Reference<table::XCellRange>& sheet, sal_Int16 sheetIndex,
                             CellPosition cell, const uno::Any& value) {
    sheets_.emplace(sheetIndex, sheet);
    // The last write wins. Without this, an older formula would be sent after the value and
    // overwrite it.
    formulas_.erase({sheetIndex, cell.row, cell.column});
    values_[{sheetIndex, cell.row, cell.column}] = value;
}

void PendingWrites::putFormula(const uno::Reference<table::XCellRange>& sheet, sal_Int16 sheetIndex,
                               CellPosition cell, const rtl::OUString& formula) {
    sheets_.emplace(sheetIndex, sheet);
    values_.erase({sheetIndex, cell.row, cell.column});
    formulas_[{sheetIndex, cell.row, cell.column}] = formula;
}

void PendingWrites::forget(sal_Int16 sheetIndex, CellPosition first, CellPosition last) {
    // Pending properties are left alone; only contents are dropped.
    for (int row = first.row; row <= last.row; ++row)
        for (int column = first.column; column <= last.column; ++column) {
            values_.erase({sheetIndex, row, column});
            formulas_.erase({sheetIndex, row, column});
        }
}

void PendingWrites::setProperty(sal_Int16 sheetIndex, CellPosition first, CellPosition last,
                                const std::string& name, const uno::Any& value,
                                const std::string& valueKey) {
    auto pending = std::find_if(properties_.begin(), properties_.end(),
                                [&](const Property& property) { return property.name == name; });
    // One entry holds one value for all its ranges, so another value needs a new entry. Sending
    // first keeps the order of writes: if A1:B2 is pending as bold and B2 is then set to normal,
    // B2 ends up normal. The key alone is compared, so different values must come with different
    // keys.
    if (pending != properties_.end() && pending->valueKey != valueKey) {
        flush();
        // The flush emptied the vector, which left the old iterator invalid.
        pending = properties_.end();
    }
    if (pending == properties_.end())
        pending = properties_.insert(properties_.end(), Property{name, valueKey, value, {}});
    // The address takes the column before the row, the reverse of the map keys.
    pending->ranges.emplace_back(sheetIndex, first.column, first.row, last.column, last.row);
}

void PendingWrites::flush() {
    // Values and formulas never share a cell, so their order does not matter.
    flushValues();
    flushFormulas();
    flushProperties();
}

// Sends the cells block by block, each through the given interface of its range.
template <class Interface, class Content, class Send>
void PendingWrites::sendBlocks(std::map<Key, Content>& cells, Send send) {
    // An empty map gives no blocks and so no calls. The map is cleared before the first call, so a
    // failure does not leave its cells queued.
    const auto toSend = blocks(cells);
    cells.clear();
    for (const auto& block : toSend)
        send(uno::Reference<Interface>(
                 sheets_.at(block.sheet)
                     ->getCellRangeByPosition(block.firstColumn, block.firstRow, block.lastColumn,
                                              block.lastRow),
                 uno::UNO_QUERY_THROW),
             rowsOf(block));
}

void PendingWrites::flushValues() {
    sendBlocks<sheet::XCellRangeData>(
        values_, [](const auto& range, const auto& rows) { range->setDataArray(rows); });
}

void PendingWrites::flushFormulas() {
    // setFormulaArray parses its strings, while setDataArray stores strings as plain text, hence
    // the two maps.
    sendBlocks<sheet::XCellRangeFormula>(
        formulas_, [](const auto& range, const auto& rows) { range->setFormulaArray(rows); });
}

void PendingWrites::flushProperties() {
    const std::vector<Property> toSend = std::move(properties_);
    // A moved-from vector has no guaranteed contents, so it is cleared explicitly.
    properties_.clear();
    for (const Property& property : toSend) {
        // This collection can hold ranges from several sheets, which lets a single property call
        // cover them all.
        const uno::Reference<sheet::XSheetCellRangeContainer> cells(
            uno::Reference<lang::XMultiServiceFactory>(document_, uno::UNO_QUERY_THROW)
                ->createInstance("com.sun.star.sheet.SheetCellRanges"),
            uno::UNO_QUERY_THROW);
        // The false keeps the ranges as given instead of merging them.
        cells->addRangeAddresses(
            uno::Sequence<table::CellRangeAddress>(property.ranges.data(),
                                                   static_cast<sal_Int32>(property.ranges.size())),
            false);
        uno::Reference<beans::XPropertySet>(cells, uno::UNO_QUERY_THROW)
            ->setPropertyValue(rtl::OUString::createFromAscii(property.name.c_str()),
                               property.value);
    }
}

}  // namespace office
