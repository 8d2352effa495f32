/*
 * Opens a saved workbook in the running engine, hidden and read-only, and answers questions about
 * single cells: content, number format, look, protection, and whether the column is hidden. The
 * constructor loads the document and the destructor closes it. In between, the readers go through
 * Document::cell(), which resolves a cell name, many of them by way of property() or get(), which
 * read one named property of that cell. Nothing is cached, so a reader asks the engine afresh.
 */
#include "workbooks/office/test_support/saved_workbook.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/CellProtection.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <filesystem>

#include "workbooks/office/test_support/excel_formula_parser.h"
#include "workbooks/office/test_support/named_engine.h"
#include "workbooks/office/uno_bootstrap.h"
#include "workbooks/office/uno_error.h"
#include "workbooks/office/uno_text.h"

namespace office::inspect {

namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using office::fromUtf8;
using office::toUtf8;

struct SavedWorkbook::Document {
    Reference<css::frame::XModel> model;

    Reference<css::table::XCell> cell(const std::string& name) const {
        // The name splits at the first dot: "Dane.B3" is cell B3 of the sheet Dane, and "B3" alone
        // is on Arkusz1. A sheet name that itself contains a dot cannot be given this way.
        const std::size_t dot = name.find('.');
        const std::string sheet = dot == std::string::npos ? "Arkusz1" : name.substr(0, dot);
        const std::string address = dot == std::string::npos ? name : name.substr(dot + 1);
        const Reference<css::table::XCellRange> cells(
            Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY_THROW)
                ->getSheets()
                ->getByName(fromUtf8(sheet)),
            UNO_QUERY_THROW);
        // An address of several cells yields its top left one.
        return cells->getCellRangeByName(fromUtf8(address))->getCellByPosition(0, 0);
    }

    Any property(const std::string& name, const char* property) const {
        return Reference<css::beans::XPropertySet>(cell(name), UNO_QUERY_THROW)
            ->getPropertyValue(rtl::OUString::createFromAscii(property));
    }

    template <class T>
    T get(const std::string& name, const char* propertyName) const {
        // The extraction leaves the target unchanged when the types do not match, so such a
        // property reads as the zero value of T, not as an error. An unknown property name does
        // throw.
        T value{};
        property(name, propertyName) >>= value;
        return value;
    }
};

namespace {

// The file URL of a path (made absolute), its bytes percent-encoded.
rtl::OUString fileUrl(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(path).string()) {
        // Where char is signed, a byte above 0x7F would be negative without the cast, and the
        // shift below would index outside hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' ||
                           byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += hex[byte >> 4];
            url += hex[byte & 0x0F];
        }
    }
    return fromUtf8(url);
}

css::uno::Sequence<css::beans::PropertyValue> readOnlyArguments() {
    css::uno::Sequence<css::beans::PropertyValue> arguments(2);
    arguments.getArray()[0].Name = "Hidden";
    arguments.getArray()[0].Value <<= true;
    arguments.getArray()[1].Name = "ReadOnly";
    arguments.getArray()[1].Value <<= true;
    return arguments;
}

// A single line has just the outer width and a double one has both, so the sum is above zero for
// either.
bool hasLine(const css::table::BorderLine2& line) {
    return line.OuterLineWidth + line.InnerLineWidth > 0;
}

}  // namespace

SavedWorkbook::SavedWorkbook(const std::string& path) : document_(std::make_unique<Document>()) {
    const Reference<css::uno::XComponentContext> context = namedEngine();
    document_->model = guarded("open saved workbook", [&] {
        return Reference<css::frame::XModel>(
            css::frame::Desktop::create(context)->loadComponentFromURL(fileUrl(path), "_blank", 0,
                                                                       readOnlyArguments()),
            UNO_QUERY_THROW);
    });
}

SavedWorkbook::~SavedWorkbook() {
    // An exception leaving a destructor would end the program, so a failed close is passed over.
    try {
        Reference<css::util::XCloseable>(document_->model, UNO_QUERY_THROW)->close(true);
    } catch (const css::uno::Exception&) {
        // Nothing to keep: the engine drops the document with the connection.
    }
}

std::string SavedWorkbook::formula(const std::string& cell) const {
    return guarded("read formula", [&]() -> std::string {
        const Reference<css::table::XCell> target = document_->cell(cell);
        // A cell without a formula gives an empty string. A formula gets its equals sign below, so
        // the two results can be told apart.
        if (target->getType() != css::table::CellContentType_FORMULA)
            return "";
        const Reference<css::sheet::XFormulaParser> parser =
            office::excelEnglishParser(document_->model);
        std::string text = "=";
        // Tokens can hold relative references as offsets, so the cell's own address is needed to
        // print them as A1 references.
        text += toUtf8(parser->printFormula(
            Reference<css::sheet::XFormulaTokens>(target, UNO_QUERY_THROW)->getTokens(),
            Reference<css::sheet::XCellAddressable>(target, UNO_QUERY_THROW)->getCellAddress()));
        return text;
    });
}

std::string SavedWorkbook::text(const std::string& cell) const {
    return guarded("read text", [&] {
        return toUtf8(
            Reference<css::text::XText>(document_->cell(cell), UNO_QUERY_THROW)->getString());
    });
}

// getValue() gives 0 for a text cell, so a 0 does not show by itself that the cell holds a number.
double SavedWorkbook::number(const std::string& cell) const {
    return guarded("read number", [&] { return document_->cell(cell)->getValue(); });
}

// This is about content alone: a cell with just formatting counts as empty.
bool SavedWorkbook::isEmpty(const std::string& cell) const {
    return guarded("read type", [&] {
        return document_->cell(cell)->getType() == css::table::CellContentType_EMPTY;
    });
}

std::string SavedWorkbook::numberFormat(const std::string& cell) const {
    return guarded("read number format", [&] {
        // The property is a key into this document's own format table, so it has to be resolved
        // there to get the format code.
        const sal_Int32 key = document_->get<sal_Int32>(cell, "NumberFormat");
        const Reference<css::beans::XPropertySet> format(
            Reference<css::util::XNumberFormatsSupplier>(document_->model, UNO_QUERY_THROW)
                ->getNumberFormats()
                ->getByKey(key),
            UNO_QUERY_THROW);
        rtl::OUString code;
        format->getPropertyValue("FormatString") >>= code;
        return toUtf8(code);
    });
}

bool SavedWorkbook::centred(const std::string& cell) const {
    return guarded("read alignment", [&] {
        // Starts as STANDARD, so a value that cannot be extracted reads as not centred.
        css::table::CellHoriJustify justify = css::table::CellHoriJustify_STANDARD;
        document_->property(cell, "HoriJustify") >>= justify;
        return justify == css::table::CellHoriJustify_CENTER;
    });
}

bool SavedWorkbook::bold(const std::string& cell) const {
    return guarded("read weight", [&] {
        // Weights heavier than BOLD count as bold too.
        return document_->get<float>(cell, "CharWeight") >= css::awt::FontWeight::BOLD;
    });
}

bool SavedWorkbook::italic(const std::string& cell) const {
    return guarded("read posture", [&] {
        css::awt::FontSlant slant = css::awt::FontSlant_NONE;
        document_->property(cell, "CharPosture") >>= slant;
        // An oblique slant does not count as italic.
        return slant == css::awt::FontSlant_ITALIC;
    });
}

// A cell without a fill reads as -1.
int SavedWorkbook::backColor(const std::string& cell) const {
    return guarded("read colour", [&] { return document_->get<sal_Int32>(cell, "CellBackColor"); });
}

bool SavedWorkbook::locked(const std::string& cell) const {
    return guarded("read protection", [&] {
        // This is the cell's own flag, which takes effect once its sheet is protected; the sheet
        // is not checked here.
        return document_->get<css::util::CellProtection>(cell, "CellProtection").IsLocked != 0;
    });
}

bool SavedWorkbook::hasBorders(const std::string& cell) const {
    return guarded("read borders", [&] {
        for (const char* side : {"TopBorder", "BottomBorder", "LeftBorder", "RightBorder"})
            if (!hasLine(document_->get<css::table::BorderLine2>(cell, side)))
                return false;
        return true;
    });
}

bool SavedWorkbook::columnHidden(const std::string& cell) const {
    return guarded("read column", [&] {
        // Visibility belongs to the column, so the cell is used as a range to reach the whole
        // column it lies in.
        const Reference<css::table::XColumnRowRange> range(document_->cell(cell), UNO_QUERY_THROW);
        bool visible = true;
        Reference<css::beans::XPropertySet>(range->getColumns(), UNO_QUERY_THROW)
            ->getPropertyValue("IsVisible") >>= visible;
        return !visible;
    });
}

}  // namespace office::inspect
