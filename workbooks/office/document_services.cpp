#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "excel_formula_parser.h"
#include "uno_error.h"
#include "uno_objects.h"

namespace office {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

constexpr const char* booleanFormat = "[=1]\"TRUE\";[=0]\"FALSE\";0";

css::lang::Locale unoLocale(const Locale& locale) {
    return css::lang::Locale(fromUtf8(locale.language), fromUtf8(locale.country), rtl::OUString());
}

}  // namespace

DocumentServices::DocumentServices(const Reference<css::frame::XModel>& document)
    : document_(document), formats_(guarded("number formats", [&] {
          return Reference<css::util::XNumberFormatsSupplier>(document, UNO_QUERY_THROW)
              ->getNumberFormats();
      })) {}

Reference<css::sheet::XFormulaParser> DocumentServices::formulaParser() {
    if (!parser_.is())
        parser_ = excelEnglishParser(document_);
    return parser_;
}

sal_Int32 DocumentServices::numberFormatKey(const std::string& format, const Locale& locale) {
    const auto name = std::make_pair(format, locale.language + "-" + locale.country);
    if (const auto known = keys_.find(name); known != keys_.end())
        return known->second;
    const rtl::OUString code = fromCp1250(format);
    sal_Int32 key = formats_->queryKey(code, unoLocale(locale), false);
    if (key < 0)
        key = formats_->addNew(code, unoLocale(locale));
    keys_.emplace(name, key);
    return key;
}

// Booleans keep their TRUE and FALSE in the Excel 97 file through a format of
// their own: the engine writes its boolean format there as General.
sal_Int32 DocumentServices::booleanFormatKey() {
    return numberFormatKey(booleanFormat, Locale{"en", "US"});
}

bool DocumentServices::isBooleanFormat(sal_Int32 key) {
    if (key == booleanFormatKey())
        return true;
    sal_Int16 type = 0;
    Reference<css::beans::XPropertySet>(formats_->getByKey(key), UNO_QUERY_THROW)
        ->getPropertyValue("Type") >>= type;
    return (type & css::util::NumberFormat::LOGICAL) != 0;
}

}  // namespace office
