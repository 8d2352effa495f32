#pragma once
// The character codes the engine's CODE gives: Excel on a Polish Windows gives
// Windows-1250 codes, and check terms and control totals are built on them.

#include <com/sun/star/uno/XComponentContext.hpp>

#include <string>

namespace office {

// The locale an engine we start runs under, so that CODE gives Windows-1250 codes.
inline constexpr const char* windows1250Locale = "pl_PL.CP1250";

// CODE of the letter ł (179 in Windows-1250) as the engine computes it.
int engineCodeOfLStroke(
    const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& context);

// A warning for standard error when the engine on the pipe computes CODE
// otherwise than Windows-1250; empty when it computes as Excel does.
std::string windows1250Warning(
    const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& context,
    const std::string& pipe);

}  // namespace office
