/*
 * Loads workbooks and templates into the engine through streams, and runs macros of opened
 * workbooks against the workbook added last. Opened workbooks and template filters live in the
 * shared engine state, while the active document belongs to one application object. A macro run
 * therefore needs its workbook to be findable in the shared list and a prior addWorkbook call;
 * openWorkbook alone makes nothing active. Engine exceptions pass through guarded, which names the
 * operation that failed.
 */
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XFrame.hpp>

#include "workbooks/office/document_bytes.h"
#include "workbooks/office/uno_error.h"
#include "workbooks/office/uno_objects.h"

namespace office {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

// Workbooks and templates are only read, so a tool directory nobody may write to serves;
// a template gives a new untitled workbook.
css::uno::Sequence<css::beans::PropertyValue> loadArguments(
    bool asTemplate, const Reference<css::io::XInputStream>& content) {
    css::uno::Sequence<css::beans::PropertyValue> arguments(5);
    auto* argument = arguments.getArray();
    argument[0].Name = "Hidden";
    argument[0].Value <<= true;
    argument[1].Name = "AsTemplate";
    argument[1].Value <<= asTemplate;
    argument[2].Name = "MacroExecutionMode";
    argument[2].Value <<= css::document::MacroExecMode::ALWAYS_EXECUTE_NO_WARN;
    argument[3].Name = "ReadOnly";
    argument[3].Value <<= true;
    // The content travels in this stream, which is why the callers load the URL "private:stream"
    // and not the file's own name.
    argument[4].Name = "InputStream";
    argument[4].Value <<= content;
    return arguments;
}

}  // namespace

UnoApplication::UnoApplication(const Reference<css::uno::XComponentContext>& context,
                               std::shared_ptr<EngineShared> engine, Sending sending)
    : context_(context),
      engine_(std::move(engine)),
      sending_(sending),
      desktop_(guarded("open the office desktop",
                       [&] { return css::frame::Desktop::create(context); })) {}

// The headless engine never asks for confirmation, and saving always overwrites.
void UnoApplication::setDisplayAlerts(bool) {}

void UnoApplication::openWorkbook(const std::string& fileName) {
    // The loading is handed over as a callback, so the shared list decides when it runs.
    engine_->workbooks.open(fileName, [&] {
        return guarded("open workbook", [&] {
            return Reference<css::frame::XModel>(
                desktop_->loadComponentFromURL(
                    "private:stream", "_blank", 0,
                    loadArguments(false, fileStream(context_, fileName))),
                UNO_QUERY_THROW);
        });
    });
}

std::unique_ptr<Workbook> UnoApplication::addWorkbook(const std::string& templateFileName) {
    // The template is loaded before active_ is assigned, so a failed load leaves the previous
    // workbook active.
    active_ = std::make_shared<DocumentServices>(
        context_, guarded("add workbook", [&] { return loadedTemplate(templateFileName); }),
        sending_, engine_);
    engine_->workbooks.added(active_->document());
    // The returned workbook and active_ share one services object; that is how run can flush
    // writes made through the workbook's ranges.
    return std::make_unique<UnoWorkbook>(active_);
}

// The first load of a template lets the engine detect the filter and then records it under the
// file name; a later load finds the name and passes the filter along.
Reference<css::frame::XModel> UnoApplication::loadedTemplate(const std::string& fileName) {
    css::uno::Sequence<css::beans::PropertyValue> arguments =
        loadArguments(true, fileStream(context_, fileName));
    const auto known = engine_->templateFilters.find(fileName);
    if (known != engine_->templateFilters.end()) {
        // Growing the sequence keeps the arguments already set: five become six, and the filter
        // goes to index 5.
        arguments.realloc(arguments.getLength() + 1);
        arguments.getArray()[arguments.getLength() - 1].Name = "FilterName";
        arguments.getArray()[arguments.getLength() - 1].Value <<= known->second;
    }
    const Reference<css::frame::XModel> document(
        desktop_->loadComponentFromURL("private:stream", "_blank", 0, arguments), UNO_QUERY_THROW);
    // The iterator still tells how the lookup ended before loading, so the filter is recorded only
    // when it was not known.
    if (known == engine_->templateFilters.end())
        for (const css::beans::PropertyValue& argument : document->getArgs())
            if (argument.Name == "FilterName")
                argument.Value >>= engine_->templateFilters[fileName];
    return document;
}

void UnoApplication::run(const std::string& macroReference, const CellValue& argument) {
    // The first exclamation mark separates the two names: "Tools.xls!Print" gives the workbook
    // "Tools.xls" and the macro "Print".
    const std::size_t separator = macroReference.find('!');
    if (separator == std::string::npos)
        throw Error("macro reference without a workbook: " + macroReference);
    guarded("run macro", [&] {
        const OpenWorkbooks::Macro macro = engine_->workbooks.macro(
            macroReference.substr(0, separator), macroReference.substr(separator + 1));
        activateActiveWorkbook();
        css::uno::Sequence<css::uno::Any> arguments(1);
        arguments.getArray()[0] = toAny(argument);
        // The invoke call requires these two output sequences; they are not read afterwards, and
        // neither is the macro's return value.
        css::uno::Sequence<sal_Int16> outIndexes;
        css::uno::Sequence<css::uno::Any> outArguments;
        macro->invoke(arguments, outIndexes, outArguments);
    });
}

// The macro acts on the current component, which sees every value written so far.
void UnoApplication::activateActiveWorkbook() const {
    if (!active_)
        throw Error("no active workbook");
    active_->pendingWrites().flush();
    const Reference<css::frame::XFrame>& frame = active_->frame();
    frame->activate();
    desktop_->setActiveFrame(frame);
}

}  // namespace office
