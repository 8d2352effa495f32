#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/CellProtection.hpp>

#include "excel_input.h"
#include "excel_palette.h"
#include "formula_text.h"
#include "uno_error.h"
#include "uno_objects.h"

namespace office {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

constexpr sal_Int32 contentFlags = css::sheet::CellFlags::VALUE | css::sheet::CellFlags::DATETIME |
                                   css::sheet::CellFlags::STRING | css::sheet::CellFlags::FORMULA;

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
    double operator()(Fixed value) const {
        return static_cast<double>(value.tenThousandths) / 10000.0;
    }
    double operator()(double value) const { return value; }
    double operator()(const auto&) const { return 0.0; }
};

}  // namespace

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

template <class Visit>
void UnoRange::forEachCell(Visit&& visit) const {
    for (int row = first_.row; row <= last_.row; ++row)
        for (int column = first_.column; column <= last_.column; ++column)
            visit(sheet_->getCellByPosition(column, row),
                  css::table::CellAddress(sheetIndex_, column, row));
}

Reference<css::uno::XInterface> UnoRange::cells() const {
    if (first_ == last_)
        return sheet_->getCellByPosition(first_.column, first_.row);
    return sheet_->getCellRangeByPosition(first_.column, first_.row, last_.column, last_.row);
}

void UnoRange::setProperty(const char* name, const Any& value) {
    Reference<css::beans::XPropertySet>(cells(), UNO_QUERY_THROW)
        ->setPropertyValue(rtl::OUString::createFromAscii(name), value);
}

// Values wait in the document's pending values, texts turned into numbers and
// dates as Excel turns them; a boolean or a date also gets its format at once.
void UnoRange::setValue(const CellValue& value) {
    guarded("set value", [&] {
        PendingValues& pending = services_->pendingValues();
        if (std::holds_alternative<std::monostate>(value)) {
            pending.forget(sheetIndex_, first_, last_);
            Reference<css::sheet::XSheetOperation>(cells(), UNO_QUERY_THROW)
                ->clearContents(contentFlags);
            return;
        }
        Any content(std::visit(Number{}, value));
        if (const auto* text = std::get_if<std::string>(&value)) {
            const ExcelInput input = excelInput(*text);
            content =
                input.kind == ExcelInput::Kind::Text ? Any(fromCp1250(*text)) : Any(input.number);
            if (input.kind == ExcelInput::Kind::Date)
                setProperty("NumberFormat",
                            Any(services_->numberFormatKey(excelDateFormat, Locale{"pl", "PL"})));
        }
        for (int row = first_.row; row <= last_.row; ++row)
            for (int column = first_.column; column <= last_.column; ++column)
                pending.put(sheet_, sheetIndex_, CellPosition{column, row}, content);
        if (std::holds_alternative<bool>(value))
            setProperty("NumberFormat", Any(services_->booleanFormatKey()));
    });
}

CellValue UnoRange::value() const {
    return guarded("read value", [&]() -> CellValue {
        services_->pendingValues().flush();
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
            text = result != css::sheet::FormulaResult::VALUE;
        }
        if (text)
            return toCp1250(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString());
        sal_Int32 format = 0;
        properties->getPropertyValue("NumberFormat") >>= format;
        if (services_->isBooleanFormat(format))
            return cell->getValue() != 0.0;
        return cell->getValue();
    });
}

void UnoRange::setFormula(const std::string& formula) {
    guarded("set formula", [&] {
        const Reference<css::sheet::XFormulaParser> parser = services_->formulaParser();
        const rtl::OUString text = fromCp1250(withBooleanCalls(formula));
        services_->pendingValues().forget(sheetIndex_, first_, last_);
        forEachCell(
            [&](const Reference<css::table::XCell>& cell, const css::table::CellAddress& address) {
                Reference<css::sheet::XFormulaTokens>(cell, UNO_QUERY_THROW)
                    ->setTokens(parser->parseFormula(text, address));
            });
    });
}

void UnoRange::setNumberFormat(const std::string& format, const Locale& locale) {
    guarded("set number format",
            [&] { setProperty("NumberFormat", Any(services_->numberFormatKey(format, locale))); });
}

void UnoRange::setHorizontalAlignment(HorizontalAlignment alignment) {
    guarded("set alignment",
            [&] { setProperty("HoriJustify", Any(horizontalJustify(alignment))); });
}

void UnoRange::setBold(bool bold) {
    guarded("set bold", [&] {
        setProperty("CharWeight",
                    Any(bold ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
    });
}

void UnoRange::setItalic(bool italic) {
    guarded("set italic", [&] {
        setProperty("CharPosture",
                    Any(italic ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
    });
}

void UnoRange::setColorIndex(int index) {
    const std::int32_t color = paletteColor(index);
    guarded("set colour", [&] { setProperty("CellBackColor", Any(color)); });
}

void UnoRange::setLocked(bool locked) {
    guarded("set locked", [&] {
        const Reference<css::beans::XPropertySet> properties(cells(), UNO_QUERY_THROW);
        css::util::CellProtection protection;
        properties->getPropertyValue("CellProtection") >>= protection;
        protection.IsLocked = locked;
        properties->setPropertyValue("CellProtection", Any(protection));
    });
}

void UnoRange::setEntireColumnHidden(bool hidden) {
    guarded("hide column", [&] {
        Reference<css::beans::XPropertySet>(
            Reference<css::table::XColumnRowRange>(cells(), UNO_QUERY_THROW)->getColumns(),
            UNO_QUERY_THROW)
            ->setPropertyValue("IsVisible", Any(!hidden));
    });
}

}  // namespace office
