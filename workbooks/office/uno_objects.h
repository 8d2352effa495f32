#pragma once
// The UNO implementations of the automation interface.

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "workbooks/office/cell_address.h"
#include "workbooks/office/footer_measure.h"
#include "workbooks/office/office.h"
#include "workbooks/office/open_workbooks.h"
#include "workbooks/office/pending_writes.h"

namespace office {

namespace css = com::sun::star;

// What the connections of one engine share, as the engine keeps it for them: the workbooks
// opened on it, the fonts measured on its screen device, and the filter each template was
// found to need when it was first loaded (later loads name it, sparing the engine's detection).
struct EngineShared {
    explicit EngineShared(const css::uno::Reference<css::uno::XComponentContext>& context)
        : fonts(context) {}
    OpenWorkbooks workbooks;
    ScreenFonts fonts;
    std::map<std::string, rtl::OUString> templateFilters;  // by file name
};

// Per-document services the ranges share: the writes not yet sent and the
// number formats with the keys already looked up.
class DocumentServices {
  public:
    DocumentServices(const css::uno::Reference<css::uno::XComponentContext>& context,
                     const css::uno::Reference<css::frame::XModel>& document, Sending sending,
                     std::shared_ptr<EngineShared> engine);

    const css::uno::Reference<css::uno::XComponentContext>& context() const { return context_; }
    const css::uno::Reference<css::frame::XModel>& document() const { return document_; }
    // The frame the workbook is shown in, asked for once.
    const css::uno::Reference<css::frame::XFrame>& frame();
    sal_Int32 numberFormatKey(const std::string& format, const Locale& locale);
    sal_Int32 booleanFormatKey();
    bool isBooleanFormat(sal_Int32 key);
    PendingWrites& pendingWrites() { return pending_; }
    ScreenFonts& screenFonts() { return engine_->fonts; }
    OpenWorkbooks& openWorkbooks() { return engine_->workbooks; }

  private:
    css::uno::Reference<css::uno::XComponentContext> context_;
    css::uno::Reference<css::frame::XModel> document_;
    css::uno::Reference<css::util::XNumberFormats> formats_;
    css::uno::Reference<css::frame::XFrame> frame_;
    std::map<std::pair<std::string, std::string>, sal_Int32> keys_;
    sal_Int32 booleanKey_ = -1;
    PendingWrites pending_;
    std::shared_ptr<EngineShared> engine_;
};

// The cells between two positions of a sheet. Values, formulas and formats
// wait in the document's pending writes.
class UnoRange : public Range {
  public:
    // Both positions are zero-based and belong to the range. The first must not lie below or to
    // the right of the last, or the loops that write values and formulas visit no cell.
    UnoRange(std::shared_ptr<DocumentServices> services,
             css::uno::Reference<css::table::XCellRange> sheet, sal_Int16 sheetIndex,
             CellPosition first, CellPosition last);

    void setValue(const CellValue& value) override;
    CellValue value() const override;
    void setFormula(const std::string& formula) override;
    void setNumberFormat(const std::string& format, const Locale& locale) override;
    void setHorizontalAlignment(HorizontalAlignment alignment) override;
    void setBold(bool bold) override;
    void setItalic(bool italic) override;
    void setColorIndex(int index) override;
    void setLocked(bool locked) override;
    void setEntireColumnHidden(bool hidden) override;
    void autoFitRows() override;

  private:
    css::uno::Reference<css::uno::XInterface> cells() const;
    // valueKey is a text form of the value, passed to the queue beside it; setters derive it from
    // the value they set.
    void setProperty(const char* name, const css::uno::Any& value, const std::string& valueKey);
    void setNumberFormatKey(sal_Int32 key);

    // Keeps the queue alive for as long as a range exists, even when the workbook object is
    // already gone.
    std::shared_ptr<DocumentServices> services_;
    // The whole sheet, not the range's own cells: positions are counted from its top left corner.
    css::uno::Reference<css::table::XCellRange> sheet_;
    sal_Int16 sheetIndex_;
    CellPosition first_;
    CellPosition last_;
};

class UnoWorkbook : public Workbook {
  public:
    explicit UnoWorkbook(std::shared_ptr<DocumentServices> services);

    std::unique_ptr<Worksheet> worksheet(const std::string& name) override;
    void close(bool saveChanges, const std::string& fileName) override;

  private:
    std::shared_ptr<DocumentServices> services_;
};

class UnoApplication : public Application {
  public:
    UnoApplication(const css::uno::Reference<css::uno::XComponentContext>& context,
                   std::shared_ptr<EngineShared> engine, Sending sending);

    void setDisplayAlerts(bool display) override;
    void openWorkbook(const std::string& fileName) override;
    std::unique_ptr<Workbook> addWorkbook(const std::string& templateFileName) override;
    void run(const std::string& macroReference, const CellValue& argument) override;

  private:
    void activateActiveWorkbook() const;
    css::uno::Reference<css::frame::XModel> loadedTemplate(const std::string& fileName);

    css::uno::Reference<css::uno::XComponentContext> context_;
    std::shared_ptr<EngineShared> engine_;
    Sending sending_;
    css::uno::Reference<css::frame::XDesktop2> desktop_;
    // Null until the first addWorkbook, then the workbook added last; run refuses to work without
    // it.
    std::shared_ptr<DocumentServices> active_;
};

// An empty value becomes an Any without content, and text is converted from Windows-1250.
css::uno::Any toAny(const CellValue& value);

}  // namespace office
