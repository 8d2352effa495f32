/*
 * Looks at a running engine from a client's side: it counts the documents the engine holds, and
 * opens one spreadsheet of its own to check later whether that is still there. ForeignDocument
 * opens the spreadsheet when constructed and closes it when destroyed. Counting and opening both
 * reach the engine through namedEngine().
 */
#include "workbooks/office/test_support/open_documents.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/theGlobalEventBroadcaster.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "workbooks/office/test_support/named_engine.h"
#include "workbooks/office/uno_error.h"

namespace office::inspect {

namespace css = com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// The engine's broadcaster of document events lists every document model it has, also those
// loaded without a frame, which the desktop's list of components leaves out.
int openDocumentCount() {
    return guarded("count open documents", [] {
        const Reference<css::container::XEnumerationAccess> documents(
            css::frame::theGlobalEventBroadcaster::get(namedEngine()), UNO_QUERY_THROW);
        int count = 0;
        for (const auto all = documents->createEnumeration(); all->hasMoreElements();
             all->nextElement())
            ++count;
        return count;
    });
}

// Defined here so that the header needs no UNO types. The unique_ptr must see the full type to
// delete it, so the destructor is defined below rather than in the header.
struct ForeignDocument::Model {
    Reference<css::frame::XModel> model;
};

ForeignDocument::ForeignDocument() : model_(std::make_unique<Model>()) {
    css::uno::Sequence<css::beans::PropertyValue> hidden(1);
    hidden.getArray()[0].Name = "Hidden";
    hidden.getArray()[0].Value <<= true;
    model_->model = guarded("open a foreign document", [&] {
        return Reference<css::frame::XModel>(
            css::frame::Desktop::create(namedEngine())
                ->loadComponentFromURL("private:factory/scalc", "_blank", 0, hidden),
            UNO_QUERY_THROW);
    });
}

ForeignDocument::~ForeignDocument() {
    try {
        Reference<css::util::XCloseable>(model_->model, UNO_QUERY_THROW)->close(true);
    } catch (const css::uno::Exception&) {
        // Already closed by someone else: what the tests look for.
    }
}

bool ForeignDocument::isOpen() const {
    try {
        // The URL itself is not needed: the call is a probe that a closed model answers with
        // DisposedException. Other exceptions reach the caller rather than counting as closed.
        model_->model->getURL();
        return true;
    } catch (const css::lang::DisposedException&) {
        return false;
    }
}

}  // namespace office::inspect
