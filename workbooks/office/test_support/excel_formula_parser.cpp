/*
 * Creates a formula parser from the document's own service factory and switches it to Excel's
 * English names and A1 references, so that formula tokens can be printed the way Excel writes
 * them.
 */
#include "workbooks/office/test_support/excel_formula_parser.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>

namespace office {

using namespace com::sun::star;
using uno::Reference;
using uno::UNO_QUERY_THROW;

Reference<sheet::XFormulaParser> excelEnglishParser(const Reference<frame::XModel>& document) {
    // The parser comes from the document, not the global service manager, so it works with that
    // document's sheets and names.
    const Reference<lang::XMultiServiceFactory> factory(document, UNO_QUERY_THROW);
    const Reference<sheet::XFormulaOpCodeMapper> mapper(
        factory->createInstance("com.sun.star.sheet.FormulaOpCodeMapper"), UNO_QUERY_THROW);
    const Reference<sheet::XFormulaParser> parser(
        factory->createInstance("com.sun.star.sheet.FormulaParser"), UNO_QUERY_THROW);
    // The same parser object, seen through its property interface.
    const Reference<beans::XPropertySet> settings(parser, UNO_QUERY_THROW);
    // The map pairs function names and separators with the engine's internal codes.
    settings->setPropertyValue("OpCodeMap", uno::Any(mapper->getAvailableMappings(
                                                sheet::FormulaLanguage::XL_ENGLISH,
                                                sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL)));
    // The convention covers only how references are written; names come from the map above.
    settings->setPropertyValue("FormulaConvention", uno::Any(sheet::AddressConvention::XL_A1));
    return parser;
}

}  // namespace office
