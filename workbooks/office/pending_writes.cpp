/*
 * Sends cell writes to the spreadsheet engine, either at once or gathered into fewer calls. In the
 * batched mode the put and set methods record what is wanted, in maps ordered by sheet, row and
 * column and in a list of properties, and flush() turns these into rectangles and sends values,
 * formulas, properties and column visibility, in that order whatever order they came in. Sheet
 * handles are remembered by index when a write is recorded and looked up again on sending. One by
 * one, a write goes straight out and leaves nothing for flush().
 */
#include "workbooks/office/pending_writes.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>

#include <algorithm>
#include <iterator>

namespace office {

using namespace com::sun::star;

namespace {

// A filled rectangle with inclusive bounds: rows[r][c] belongs to the cell at firstRow + r,
// firstColumn + c, and a row holds lastColumn - firstColumn + 1 entries.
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
    // The map is ordered by sheet, row and column, so runs come out left to right and top to
    // bottom. The cells (5,1), (5,2), (6,1), (6,2), (6,4) give a run 1-2 in row 5, a run 1-2 in
    // row 6 that joins it, and a block of its own for column 4.
    for (auto cell = cells.begin(); cell != cells.end();) {
        // Named copies, not structured bindings: clang 14 cannot capture those in the lambda.
        const sal_Int16 sheet = std::get<0>(cell->first);
        const int row = std::get<1>(cell->first);
        const int firstColumn = std::get<2>(cell->first);
        std::vector<Content> run;
        int column = firstColumn;
        for (; cell != cells.end() && cell->first == std::tuple(sheet, row, column);
             ++cell, ++column)
            run.push_back(cell->second);
        const int lastColumn = column - 1;
        // Both column bounds must match, or the block would no longer be a rectangle: a run 1-3
        // below a block 1-2 starts a new block.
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

// Not usable for Block<bool>, as std::vector<bool> has no data().
template <class Content>
uno::Sequence<uno::Sequence<Content>> rowsOf(const Block<Content>& block) {
    uno::Sequence<uno::Sequence<Content>> rows(static_cast<sal_Int32>(block.rows.size()));
    for (std::size_t row = 0; row < block.rows.size(); ++row)
        rows.getArray()[row] = uno::Sequence<Content>(
            block.rows[row].data(), static_cast<sal_Int32>(block.rows[row].size()));
    return rows;
}

// One by one, the cells' own range takes each value, formula or property.
template <class Content>
uno::Sequence<uno::Sequence<Content>> oneCell(const Content& content) {
    // The array interfaces take rows of cells even for one cell, so the content is wrapped as a 1
    // by 1 table.
    const uno::Sequence<Content> row(&content, 1);
    return uno::Sequence<uno::Sequence<Content>>(&row, 1);
}

uno::Reference<table::XCellRange> cellsOf(const PendingWrites::Sheet& sheet, CellPosition first,
                                          CellPosition last) {
    return sheet->getCellRangeByPosition(first.column, first.row, last.column, last.row);
}

// Clearing with these flags removes the content but leaves formatting and notes alone.
constexpr sal_Int32 contentFlags = sheet::CellFlags::VALUE | sheet::CellFlags::DATETIME |
                                   sheet::CellFlags::STRING | sheet::CellFlags::FORMULA;

void sendValue(const PendingWrites::Sheet& sheet, CellPosition cell, const uno::Any& value) {
    if (!value.hasValue()) {
        uno::Reference<sheet::XSheetOperation>(cellsOf(sheet, cell, cell), uno::UNO_QUERY_THROW)
            ->clearContents(contentFlags);
        return;
    }
    uno::Reference<sheet::XCellRangeData>(cellsOf(sheet, cell, cell), uno::UNO_QUERY_THROW)
        ->setDataArray(oneCell(value));
}

void sendFormula(const PendingWrites::Sheet& sheet, CellPosition cell,
                 const rtl::OUString& formula) {
    uno::Reference<sheet::XCellRangeFormula>(cellsOf(sheet, cell, cell), uno::UNO_QUERY_THROW)
        ->setFormulaArray(oneCell(formula));
}

// Row 0 stands in for the whole column, because getColumns() gives the full columns that the range
// touches.
void sendColumnsVisible(const PendingWrites::Sheet& sheet, int firstColumn, int lastColumn,
                        bool visible) {
    uno::Reference<beans::XPropertySet>(
        uno::Reference<table::XColumnRowRange>(
            cellsOf(sheet, CellPosition{firstColumn, 0}, CellPosition{lastColumn, 0}),
            uno::UNO_QUERY_THROW)
            ->getColumns(),
        uno::UNO_QUERY_THROW)
        ->setPropertyValue("IsVisible", uno::Any(visible));
}

// The cells of the ranges as few rectangles, built as the blocks of values are.
std::vector<table::CellRangeAddress> rectangles(
    const std::vector<table::CellRangeAddress>& ranges) {
    // Going through single cells merges overlaps and duplicates, and makes the result depend on
    // the set of cells alone, so flushProperties() can compare two results with ==. The map gets
    // one entry per cell, so the cost grows with the area.
    std::map<std::tuple<sal_Int16, int, int>, bool> cells;
    for (const table::CellRangeAddress& range : ranges)
        for (sal_Int32 row = range.StartRow; row <= range.EndRow; ++row)
            for (sal_Int32 column = range.StartColumn; column <= range.EndColumn; ++column)
                cells[{range.Sheet, row, column}] = true;
    std::vector<table::CellRangeAddress> covering;
    for (const Block<bool>& block : blocks(cells))
        covering.emplace_back(block.sheet, block.firstColumn, block.firstRow, block.lastColumn,
                              block.lastRow);
    return covering;
}

// Bounds are inclusive, so a shared edge counts: columns 0-2 and 2-4 overlap in column 2, while
// 0-2 and 3-4 do not.
bool overlap(const table::CellRangeAddress& a, const table::CellRangeAddress& b) {
    return a.Sheet == b.Sheet && a.StartColumn <= b.EndColumn && b.StartColumn <= a.EndColumn &&
           a.StartRow <= b.EndRow && b.StartRow <= a.EndRow;
}

}  // namespace

// Throws if the document does not offer a service factory, which cellsOfGroup() needs to create a
// container of ranges.
PendingWrites::PendingWrites(uno::Reference<frame::XModel> document, Sending sending)
    : factory_(document, uno::UNO_QUERY_THROW), sending_(sending) {}

// A cell of a block that holds the empty text is left empty.
void PendingWrites::putValue(const Sheet& sheet, sal_Int16 sheetIndex, CellPosition cell,
                             const uno::Any& value) {
    if (sending_ == Sending::OneByOne) {
        sendValue(sheet, cell, value);
        return;
    }
    // emplace keeps the handle first stored for an index; a later one for the same index is
    // ignored.
    sheets_.emplace(sheetIndex, sheet);
    // A cell waits either as a value or as a formula. flush() sends formulas after values, so an
    // older formula left here would overwrite the newer value.
    formulas_.erase({sheetIndex, cell.row, cell.column});
    values_[{sheetIndex, cell.row, cell.column}] =
        value.hasValue() ? value : uno::Any(rtl::OUString());
}

void PendingWrites::putFormula(const Sheet& sheet, sal_Int16 sheetIndex, CellPosition cell,
                               const rtl::OUString& formula) {
    if (sending_ == Sending::OneByOne) {
        sendFormula(sheet, cell, formula);
        return;
    }
    sheets_.emplace(sheetIndex, sheet);
    values_.erase({sheetIndex, cell.row, cell.column});
    formulas_[{sheetIndex, cell.row, cell.column}] = formula;
}

void PendingWrites::setProperty(const Sheet& sheet, sal_Int16 sheetIndex, CellPosition first,
                                CellPosition last, const std::string& name, const uno::Any& value,
                                const std::string& valueKey) {
    if (sending_ == Sending::OneByOne) {
        uno::Reference<beans::XPropertySet>(cellsOf(sheet, first, last), uno::UNO_QUERY_THROW)
            ->setPropertyValue(rtl::OUString::createFromAscii(name.c_str()), value);
        return;
    }
    sheets_.emplace(sheetIndex, sheet);
    const table::CellRangeAddress range(sheetIndex, first.column, first.row, last.column, last.row);
    // The returned reference points into properties_ and holds only until that vector grows or is
    // cleared, so it is used at once.
    pendingProperty(range, name, value, valueKey).ranges.push_back(range);
}

void PendingWrites::setColumnsVisible(const Sheet& sheet, sal_Int16 sheetIndex, int firstColumn,
                                      int lastColumn, bool visible) {
    if (sending_ == Sending::OneByOne) {
        sendColumnsVisible(sheet, firstColumn, lastColumn, visible);
        return;
    }
    sheets_.emplace(sheetIndex, sheet);
    // There is one entry per column, so a later call overrides an earlier one for the columns they
    // share.
    for (int column = firstColumn; column <= lastColumn; ++column)
        columnsVisible_[{sheetIndex, column}] = visible;
}

// Neighbouring columns of a sheet that are both shown or both hidden go together.
void PendingWrites::flushColumns() {
    const std::map<std::pair<sal_Int16, int>, bool> toSend = std::move(columnsVisible_);
    // A moved-from map is valid but its content is unspecified, so it is cleared explicitly.
    columnsVisible_.clear();
    // With columns 2, 3 and 4 hidden and 5 shown, the first run stops at 5 and sends 2-4, then 5
    // goes out alone. A gap or another sheet also ends a run.
    for (auto run = toSend.begin(); run != toSend.end();) {
        auto end = std::next(run);
        while (end != toSend.end() && end->first.first == run->first.first &&
               end->first.second == std::prev(end)->first.second + 1 && end->second == run->second)
            ++end;
        sendColumnsVisible(sheets_.at(run->first.first), run->first.second,
                           std::prev(end)->first.second, run->second);
        run = end;
    }
}

// The pending entry for the property value; what another value of the property waits to be
// set on first is sent first, so that the cells end with the value set last.
PendingWrites::Property& PendingWrites::pendingProperty(const table::CellRangeAddress& range,
                                                        const std::string& name,
                                                        const uno::Any& value,
                                                        const std::string& valueKey) {
    // Values are told apart by valueKey, so equal keys must mean equal values: a second value
    // under a known key is dropped in favour of the first. If one value waits for columns 0-2 and
    // another of the same name arrives for columns 2-4 of the same rows, everything pending is
    // sent first. Two values for cells that do not overlap can wait side by side.
    const bool overwritten =
        std::any_of(properties_.begin(), properties_.end(), [&](const Property& property) {
            return property.name == name && property.valueKey != valueKey &&
                   std::any_of(property.ranges.begin(), property.ranges.end(),
                               [&](const auto& pending) { return overlap(pending, range); });
        });
    if (overwritten)
        flush();
    // After a flush the list is empty and this finds nothing, so a new entry is made.
    const auto same =
        std::find_if(properties_.begin(), properties_.end(), [&](const Property& property) {
            return property.name == name && property.valueKey == valueKey;
        });
    if (same != properties_.end())
        return *same;
    return properties_.emplace_back(Property{name, valueKey, value, {}});
}

void PendingWrites::flush() {
    flushValues();
    flushFormulas();
    flushProperties();
    flushColumns();
}

// Sends the cells block by block, each through the given interface of its range.
template <class Interface, class Content, class Send>
void PendingWrites::sendBlocks(std::map<Key, Content>& cells, Send send) {
    // The blocks hold copies, so the map can be emptied before sending. If a call throws, the
    // blocks after it are not kept for a later flush.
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
    sendBlocks<sheet::XCellRangeFormula>(
        formulas_, [](const auto& range, const auto& rows) { range->setFormulaArray(rows); });
}

// Properties waiting for the same cells are set together, one call for all of them.
void PendingWrites::flushProperties() {
    std::vector<PropertyGroup> groups;
    for (const Property& property : properties_) {
        const std::vector<table::CellRangeAddress> cells = rectangles(property.ranges);
        // emplace on a map keeps an existing key, so a property whose name the group already has
        // must start another group instead of being lost.
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const PropertyGroup& g) {
            return g.ranges == cells && !g.values.contains(property.name);
        });
        PropertyGroup& group =
            same != groups.end() ? *same : groups.emplace_back(PropertyGroup{cells, {}});
        group.values.emplace(property.name, property.value);
    }
    properties_.clear();
    for (const PropertyGroup& group : groups)
        sendGroup(group);
}

// One rectangle of cells is its own range; more are collected in a container of ranges.
uno::Reference<uno::XInterface> PendingWrites::cellsOfGroup(const PropertyGroup& group) const {
    if (group.ranges.size() == 1) {
        const table::CellRangeAddress& range = group.ranges.front();
        return cellsOf(sheets_.at(range.Sheet), CellPosition{range.StartColumn, range.StartRow},
                       CellPosition{range.EndColumn, range.EndRow});
    }
    // The addresses carry their sheet index, so one container can span several sheets. The false
    // below keeps the rectangles as given instead of merging them.
    const uno::Reference<sheet::XSheetCellRangeContainer> cells(
        factory_->createInstance("com.sun.star.sheet.SheetCellRanges"), uno::UNO_QUERY_THROW);
    cells->addRangeAddresses(uno::Sequence<table::CellRangeAddress>(
                                 group.ranges.data(), static_cast<sal_Int32>(group.ranges.size())),
                             false);
    return cells;
}

// The names go in ascending order, as the interface asks.
void PendingWrites::sendGroup(const PropertyGroup& group) {
    const uno::Reference<uno::XInterface> cells = cellsOfGroup(group);
    uno::Sequence<rtl::OUString> names(static_cast<sal_Int32>(group.values.size()));
    uno::Sequence<uno::Any> values(static_cast<sal_Int32>(group.values.size()));
    sal_Int32 i = 0;
    // The map iterates by name, so names and values stay paired by index and ascending:
    // CellBackColor comes before CharWeight. createFromAscii expects plain ASCII names.
    for (const auto& [name, value] : group.values) {
        names.getArray()[i] = rtl::OUString::createFromAscii(name.c_str());
        values.getArray()[i++] = value;
    }
    uno::Reference<beans::XMultiPropertySet>(cells, uno::UNO_QUERY_THROW)
        ->setPropertyValues(names, values);
}

}  // namespace office
