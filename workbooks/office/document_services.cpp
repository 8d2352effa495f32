/*
 * Answers questions about one document's number formats and frame, and keeps what the engine
 * returned. The constructor fetches the document's format table, which the format methods then
 * query. Format keys are remembered by format and locale, and the frame and the boolean key are
 * fetched at first use, so repeated requests for them need no further engine call.
 */
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "workbooks/office/uno_error.h"
#include "workbooks/office/uno_objects.h"

namespace office {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

css::lang::Locale unoLocale(const Locale& locale) {
    return css::lang::Locale(fromUtf8(locale.language), fromUtf8(locale.country), rtl::OUString());
}

}  // namespace

DocumentServices::DocumentServices(const Reference<css::uno::XComponentContext>& context,
                                   const Reference<css::frame::XModel>& document, Sending sending,
                                   std::shared_ptr<EngineShared> engine)
    : context_(context),
      document_(document),
      formats_(guarded("number formats",
                       [&] {
                           // A document that offers no number formats fails here, during
                           // construction, and not at the first format request.
                           return Reference<css::util::XNumberFormatsSupplier>(document,
                                                                               UNO_QUERY_THROW)
                               ->getNumberFormats();
                       })),
      pending_(document, sending),
      engine_(std::move(engine)) {}

sal_Int32 DocumentServices::numberFormatKey(const std::string& format, const Locale& locale) {
    // The same format text under two locales has two entries, because the locale is part of the
    // name, as in "en-US".
    const auto name = std::make_pair(format, locale.language + "-" + locale.country);
    if (const auto known = keys_.find(name); known != keys_.end())
        return known->second;
    const rtl::OUString code = fromCp1250(format);
    // A negative key means that the document does not have the format yet, so it is added.
    sal_Int32 key = formats_->queryKey(code, unoLocale(locale), false);
    if (key < 0)
        key = formats_->addNew(code, unoLocale(locale));
    keys_.emplace(name, key);
    return key;
}

const Reference<css::frame::XFrame>& DocumentServices::frame() {
    // The document must have a current controller by the first call.
    if (!frame_.is())
        frame_ = document_->getCurrentController()->getFrame();
    return frame_;
}

// A 0 or 1 under the engine's boolean format is saved as a boolean cell.
sal_Int32 DocumentServices::booleanFormatKey() {
    // A negative key means not asked for yet.
    if (booleanKey_ < 0)
        booleanKey_ = Reference<css::util::XNumberFormatTypes>(formats_, UNO_QUERY_THROW)
                          ->getStandardFormat(css::util::NumberFormat::LOGICAL,
                                              unoLocale(Locale{"en", "US"}));
    return booleanKey_;
}

bool DocumentServices::isBooleanFormat(sal_Int32 key) {
    // Saves reading the format's properties for the key that booleanFormatKey gave.
    if (key == booleanKey_)
        return true;
    sal_Int16 type = 0;
    Reference<css::beans::XPropertySet>(formats_->getByKey(key), UNO_QUERY_THROW)
        ->getPropertyValue("Type") >>= type;
    // Type is a set of bits: a user-defined boolean format has DEFINED (1) beside LOGICAL (1024),
    // so a test for equality would miss it.
    return (type & css::util::NumberFormat::LOGICAL) != 0;
}

}  // namespace office
