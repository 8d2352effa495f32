#pragma once
// A document's formula parser set to Excel's English grammar and A1 references.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>

namespace office {

com::sun::star::uno::Reference<com::sun::star::sheet::XFormulaParser> excelEnglishParser(
    const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& document);

}  // namespace office
