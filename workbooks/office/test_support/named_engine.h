#pragma once
// The engine listening on TABULIS_OFFICE_PIPE, as the tests reach it to look at what is in it.

#include <com/sun/star/uno/XComponentContext.hpp>

namespace office::inspect {

// Its component context; throws office::Error when the variable is unset or nothing answers.
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> namedEngine();

}  // namespace office::inspect
