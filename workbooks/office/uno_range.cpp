/*
 * Translates operations on a rectangle of cells into UNO values and properties. Setters mostly
 * queue their work in the document's pending writes, which all ranges of that document share, so
 * the engine may not have it yet. Reading a value and fitting rows need the engine's real state,
 * so both flush that queue first and then talk to the sheet directly. Texts are converted between
 * CP1250 and UNO strings on the way in and out.
 */
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/CellProtection.hpp>

#include "workbooks/office/excel_input.h"
#include "workbooks/office/excel_palette.h"
#include "workbooks/office/formula_text.h"
#include "workbooks/office/uno_error.h"
#include "workbooks/office/uno_objects.h"

namespace office {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

// General, like any value outside the enumeration, leaves the switch and gets the standard
// justification.
css::table::CellHoriJustify horizontalJustify(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return css::table::CellHoriJustify_LEFT;
        case HorizontalAlignment::Center:
            return css::table::CellHoriJustify_CENTER;
        case HorizontalAlignment::Right:
            return css::table::CellHoriJustify_RIGHT;
        case HorizontalAlignment::General:
            break;
    }
    return css::table::CellHoriJustify_STANDARD;
}

// The number a numeric value stands for.
struct Number {
    double operator()(std::int32_t value) const { return value; }
    double operator()(bool value) const { return value ? 1.0 : 0.0; }
    // Fixed counts ten-thousandths, so a stored 25000 gives 2.5.
    double operator()(Fixed value) const {
        return static_cast<double>(value.tenThousandths) / 10000.0;
    }
    double operator()(double value) const { return value; }
    // Catches the alternatives without a number, null and text. setValue relies on it: it visits a
    // text too, and replaces the resulting 0.0 afterwards.
    double operator()(const auto&) const { return 0.0; }
};

}  // namespace

// Prepares a macro argument, keeping integers and booleans as their own UNO types, whereas
// setValue makes them doubles. Text stays text here and is not interpreted the way Excel treats
// typed input. Null becomes a void Any; fixed and double values both arrive as doubles.
Any toAny(const CellValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return Any();
    if (const auto* text = std::get_if<std::string>(&value))
        return Any(fromCp1250(*text));
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        return Any(*integer);
    if (const auto* boolean = std::get_if<bool>(&value))
        return Any(*boolean);
    return Any(std::visit(Number{}, value));
}

UnoRange::UnoRange(std::shared_ptr<DocumentServices> services,
                   Reference<css::table::XCellRange> sheet, sal_Int16 sheetIndex,
                   CellPosition first, CellPosition last)
    : services_(std::move(services)),
      sheet_(std::move(sheet)),
      sheetIndex_(sheetIndex),
      first_(first),
      last_(last) {}

// Positions go to UNO unchanged, so they count from zero, {0, 0} being A1, and the last position
// is included. The two calls return different interfaces, hence the common XInterface that callers
// must query.
Reference<css::uno::XInterface> UnoRange::cells() const {
    if (first_ == last_)
        return sheet_->getCellByPosition(first_.column, first_.row);
    return sheet_->getCellRangeByPosition(first_.column, first_.row, last_.column, last_.row);
}

// The valueKey is a text standing for the value, since an Any is awkward to compare. A new setter
// must give different values different keys, as the ones below do with "bold" and "normal".
void UnoRange::setProperty(const char* name, const Any& value, const std::string& valueKey) {
    services_->pendingWrites().setProperty(sheet_, sheetIndex_, first_, last_, name, value,
                                           valueKey);
}

// Values go to the document's pending writes (null clears the cells), texts turned into numbers and
// dates as Excel turns them; a boolean or a date also gets its format at once.
void UnoRange::setValue(const CellValue& value) {
    guarded("set value", [&] {
        // Stays void for null, and that is what clears the cells.
        Any content;
        if (!std::holds_alternative<std::monostate>(value))
            content = Any(std::visit(Number{}, value));
        if (const auto* text = std::get_if<std::string>(&value)) {
            const ExcelInput input = excelInput(*text);
            // Only input classed as text is stored as a string; every other kind, dates included,
            // is stored as its number.
            content =
                input.kind == ExcelInput::Kind::Text ? Any(fromCp1250(*text)) : Any(input.number);
            if (input.kind == ExcelInput::Kind::Date)
                setNumberFormatKey(services_->numberFormatKey(excelDateFormat, Locale{"pl", "PL"}));
        }
        PendingWrites& pending = services_->pendingWrites();
        // Both ends are included: from {0, 0} to {1, 2} six cells are queued, each with the same
        // content.
        for (int row = first_.row; row <= last_.row; ++row)
            for (int column = first_.column; column <= last_.column; ++column)
                pending.putValue(sheet_, sheetIndex_, CellPosition{column, row}, content);
        // The cells hold just 1.0 or 0.0, so this format is the only mark by which value() can
        // tell a boolean from a number.
        if (std::holds_alternative<bool>(value))
            setNumberFormatKey(services_->booleanFormatKey());
    });
}

CellValue UnoRange::value() const {
    return guarded("read value", [&]() -> CellValue {
        // Without this a value set a moment ago would still be waiting in the queue and the old
        // content would be read.
        services_->pendingWrites().flush();
        // Only the top left cell is read, however large the range is.
        const Reference<css::table::XCell> cell =
            sheet_->getCellByPosition(first_.column, first_.row);
        const css::table::CellContentType type = cell->getType();
        if (type == css::table::CellContentType_EMPTY)
            return std::monostate();
        const Reference<css::beans::XPropertySet> properties(cell, UNO_QUERY_THROW);
        bool text = type == css::table::CellContentType_TEXT;
        if (type == css::table::CellContentType_FORMULA) {
            // The workbook computes only when saved; a formula read earlier is computed now.
            Reference<css::sheet::XCalculatable>(services_->document(), UNO_QUERY_THROW)
                ->calculate();
            sal_Int32 result = 0;
            properties->getPropertyValue("FormulaResultType2") >>= result;
            // A formula counts as numeric only when its result type is exactly VALUE; a string or
            // an error is returned as text.
            text = result != css::sheet::FormulaResult::VALUE;
        }
        if (text)
            return toCp1250(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString());
        sal_Int32 format = 0;
        properties->getPropertyValue("NumberFormat") >>= format;
        // The cell's format decides the type: with a boolean format 1.0 reads as true, and so
        // would any other nonzero number.
        if (services_->isBooleanFormat(format))
            return cell->getValue() != 0.0;
        // Integers and fixed values come back as doubles, and a date as its serial number.
        return cell->getValue();
    });
}

void UnoRange::setFormula(const std::string& formula) {
    // The formula is translated once, before the loops, and the same text is queued for each cell
    // of the range.
    const rtl::OUString text = fromCp1250(apiFormula(formula));
    PendingWrites& pending = services_->pendingWrites();
    for (int row = first_.row; row <= last_.row; ++row)
        for (int column = first_.column; column <= last_.column; ++column)
            pending.putFormula(sheet_, sheetIndex_, CellPosition{column, row}, text);
}

void UnoRange::setNumberFormat(const std::string& format, const Locale& locale) {
    guarded("set number format",
            [&] { setNumberFormatKey(services_->numberFormatKey(format, locale)); });
}

// Shared by explicit formats and those setValue adds for dates and booleans, so they all queue the
// same property, and a later call is a change to the earlier one.
void UnoRange::setNumberFormatKey(sal_Int32 key) {
    setProperty("NumberFormat", Any(key), std::to_string(key));
}

void UnoRange::setHorizontalAlignment(HorizontalAlignment alignment) {
    setProperty("HoriJustify", Any(horizontalJustify(alignment)),
                std::to_string(static_cast<int>(alignment)));
}

void UnoRange::setBold(bool bold) {
    setProperty("CharWeight", Any(bold ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL),
                bold ? "bold" : "normal");
}

void UnoRange::setItalic(bool italic) {
    setProperty("CharPosture", Any(italic ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE),
                italic ? "italic" : "upright");
}

void UnoRange::setColorIndex(int index) {
    // The key is built from the resolved colour and not the index, so two indexes with the same
    // colour count as the same value.
    const std::int32_t color = paletteColor(index);
    setProperty("CellBackColor", Any(color), std::to_string(color));
}

// The other protection flags are cleared, as the template's cells have them.
void UnoRange::setLocked(bool locked) {
    css::util::CellProtection protection;
    protection.IsLocked = locked;
    setProperty("CellProtection", Any(protection), locked ? "locked" : "unlocked");
}

void UnoRange::setEntireColumnHidden(bool hidden) {
    guarded("hide column", [&] {
        // Only the columns of the range matter here, its rows are ignored. The engine's property
        // speaks of visibility, hence the negation.
        services_->pendingWrites().setColumnsVisible(sheet_, sheetIndex_, first_.column,
                                                     last_.column, !hidden);
    });
}

// The heights follow the texts as they are, so the writes still pending go first.
void UnoRange::autoFitRows() {
    guarded("fit rows", [&] {
        services_->pendingWrites().flush();
        // Applies to all rows the range touches, and goes straight to the engine instead of
        // through the queue.
        Reference<css::beans::XPropertySet>(
            Reference<css::table::XColumnRowRange>(cells(), UNO_QUERY_THROW)->getRows(),
            UNO_QUERY_THROW)
            ->setPropertyValue("OptimalHeight", Any(true));
    });
}

}  // namespace office
