/*
 * Carries out the workbook and worksheet calls on a spreadsheet document through UNO, with
 * DocumentServices shared between a workbook and its sheets. Creating the workbook switches
 * automatic calculation off and locks the controllers; worksheet() then hands out sheets, which
 * hand out ranges and set the footer through the page style. close() has to come last: it flushes
 * the pending writes, recalculates, stores the document as an Excel 97 file if asked, and closes
 * it. UNO calls run inside guarded, under a short name of the operation.
 */
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <functional>
#include <string>

#include "platform/file_replacement.h"
#include "workbooks/office/document_bytes.h"
#include "workbooks/office/footer_measure.h"
#include "workbooks/office/footer_text.h"
#include "workbooks/office/office.h"
#include "workbooks/office/uno_error.h"
#include "workbooks/office/uno_objects.h"

namespace office {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

constexpr const char* excel97Filter = "MS Excel 97";

// Has `store` write the file under a temporary name beside fileName, then renames it into place:
// the name never shows a half-written workbook, and a link standing there is replaced, never
// written through.
void storeReplacing(const std::string& fileName,
                    const std::function<void(const std::string& temporaryName)>& store) {
    try {
        // Only ReplacementError is translated here; an exception of another type that comes out of
        // replaceFile passes on unchanged.
        platform::replaceFile(fileName, store);
    } catch (const platform::ReplacementError& e) {
        throw Error("cannot write " + e.finalName() + ": " + e.reason());
    }
}

const rtl::OUString footerProperty("RightPageFooterContent");

class UnoWorksheet : public Worksheet {
  public:
    UnoWorksheet(std::shared_ptr<DocumentServices> services,
                 Reference<css::table::XCellRange> sheet)
        : services_(std::move(services)),
          sheet_(std::move(sheet)),
          index_(guarded("worksheet", [&] {
              // Reads the member sheet_, as the parameter has already been moved from; sheet_ must
              // therefore stay declared before index_.
              return Reference<css::sheet::XCellRangeAddressable>(sheet_, UNO_QUERY_THROW)
                  ->getRangeAddress()
                  .Sheet;
          })) {}

    std::unique_ptr<Range> range(const std::string& cell) override { return range(cell, cell); }
    std::unique_ptr<Range> range(const std::string& firstCell,
                                 const std::string& lastCell) override {
        const CellPosition first = cellPosition(firstCell);
        const CellPosition last = cellPosition(lastCell);
        // The first cell has to be the top left corner: C2:B5 is refused since column B lies
        // before C, while equal corners, as in the one-cell overload, pass.
        if (last.column < first.column || last.row < first.row)
            throw Error("not a range: " + firstCell + ":" + lastCell);
        return std::make_unique<UnoRange>(services_, sheet_, index_, first, last);
    }

    void setLeftFooter(const std::string& text) override {
        guarded("set footer", [&] {
            const PageFooter& footer = pageFooter();
            // Inserted at a cursor, the text takes the footer's own font.
            const Reference<css::text::XText> left = footer.content->getLeftText();
            // insertString adds to the text at the given place, so an earlier footer has to be
            // emptied first or it would follow the new one.
            left->setString(rtl::OUString());
            left->insertString(left->getStart(), fromCp1250(text), false);
            footer.style->setPropertyValue(footerProperty, css::uno::Any(footer.content));
        });
    }

    std::string fittedLeftFooter(const std::string& text, const std::string& mark) override {
        return guarded("fit footer", [&] {
            const PageFooter& footer = pageFooter();
            // One measure serves the candidates that shortenedToHold tries. The method returns the
            // chosen text and leaves setting it to setLeftFooter.
            const FooterMeasure measure(services_->screenFonts(), footer.style, footer.content);
            return shortenedToHold(
                text, mark, [&](const std::string& candidate) { return measure.holds(candidate); });
        });
    }

  private:
    struct PageFooter {
        Reference<css::beans::XPropertySet> style;
        Reference<css::sheet::XHeaderFooterContent> content;
    };

    // The footer lives in the sheet's page style, shared by its left and right pages; asked
    // for once, and set back whenever it changes.
    const PageFooter& pageFooter() {
        // A set style marks the footer as fetched. Both callers are inside guarded, since this
        // method has no guard of its own.
        if (footer_.style.is())
            return footer_;
        rtl::OUString styleName;
        Reference<css::beans::XPropertySet>(sheet_, UNO_QUERY_THROW)
            ->getPropertyValue("PageStyle") >>= styleName;
        const Reference<css::container::XNameAccess> pageStyles(
            Reference<css::style::XStyleFamiliesSupplier>(services_->document(), UNO_QUERY_THROW)
                ->getStyleFamilies()
                ->getByName("PageStyles"),
            UNO_QUERY_THROW);
        // Filled as a local first: if either lookup throws, footer_ stays empty and the next call
        // tries again, rather than finding a style without content.
        PageFooter footer;
        footer.style.set(pageStyles->getByName(styleName), UNO_QUERY_THROW);
        footer.content.set(footer.style->getPropertyValue(footerProperty), UNO_QUERY_THROW);
        footer_ = footer;
        return footer_;
    }

    std::shared_ptr<DocumentServices> services_;
    Reference<css::table::XCellRange> sheet_;
    sal_Int16 index_;
    PageFooter footer_;
};

css::uno::Sequence<css::beans::PropertyValue> excel97Arguments() {
    css::uno::Sequence<css::beans::PropertyValue> arguments(1);
    // Without a filter name the office would choose the format itself.
    arguments.getArray()[0].Name = "FilterName";
    arguments.getArray()[0].Value <<= rtl::OUString::createFromAscii(excel97Filter);
    return arguments;
}

}  // namespace

// Formulas are computed once, when the workbook is saved, not after every cell written.
UnoWorkbook::UnoWorkbook(std::shared_ptr<DocumentServices> services)
    : services_(std::move(services)) {
    guarded("prepare workbook", [&] {
        Reference<css::sheet::XCalculatable>(services_->document(), UNO_QUERY_THROW)
            ->enableAutomaticCalculation(false);
        // Locks are counted, so this one needs the matching unlockControllers in close.
        services_->document()->lockControllers();
    });
}

std::unique_ptr<Worksheet> UnoWorkbook::worksheet(const std::string& name) {
    return std::make_unique<UnoWorksheet>(
        services_, guarded("worksheet", [&] {
            const Reference<css::sheet::XSpreadsheetDocument> document(services_->document(),
                                                                       UNO_QUERY_THROW);
            return Reference<css::table::XCellRange>(
                document->getSheets()->getByName(fromCp1250(name)), UNO_QUERY_THROW);
        }));
}

void UnoWorkbook::close(bool saveChanges, const std::string& fileName) {
    guarded("close workbook", [&] {
        // Pending writes go first, so that calculateAll works on the values they hold. This and
        // the recalculation also run when saveChanges is false; fileName is then unused.
        services_->pendingWrites().flush();
        const Reference<css::sheet::XCalculatable> calculation(services_->document(),
                                                               UNO_QUERY_THROW);
        calculation->enableAutomaticCalculation(true);
        calculation->calculateAll();
        services_->document()->unlockControllers();
        if (saveChanges) {
            storeReplacing(fileName, [&](const std::string& temporaryName) {
                storeToFile(
                    services_->context(),
                    Reference<css::frame::XStorable>(services_->document(), UNO_QUERY_THROW),
                    excel97Arguments(), temporaryName);
            });
        }
        // If storing throws, this is not reached and the document stays open and registered. With
        // true, a party that vetoes the close takes over the duty to close the document later.
        Reference<css::util::XCloseable>(services_->document(), UNO_QUERY_THROW)->close(true);
        services_->openWorkbooks().closed(services_->document());
    });
}

}  // namespace office
