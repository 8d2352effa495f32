/*
 * Checks which character codes the engine's CODE function yields by having it compute one letter
 * and comparing the answer with the Windows-1250 code. A difference produces a warning text and
 * not an error, so the caller decides how to show it and work can go on.
 */
#include "workbooks/office/engine_charset.h"

#include <com/sun/star/sheet/XFunctionAccess.hpp>

#include "workbooks/office/uno_error.h"

namespace office {

namespace css = com::sun::star;
using css::uno::Reference;

namespace {

constexpr int lStrokeInWindows1250 = 179;

}  // namespace

// Calls CODE through the FunctionAccess service, so no document has to be open.
int engineCodeOfLStroke(const Reference<css::uno::XComponentContext>& context) {
    return guarded("check the engine's character codes", [&] {
        const Reference<css::sheet::XFunctionAccess> functions(
            context->getServiceManager()->createInstanceWithContext(
                "com.sun.star.sheet.FunctionAccess", context),
            css::uno::UNO_QUERY_THROW);
        css::uno::Sequence<css::uno::Any> arguments(1);
        // The letter is given as a UTF-16 code unit, which keeps it independent of the source
        // file's encoding.
        const sal_Unicode lStroke = 0x0142;
        arguments.getArray()[0] <<= rtl::OUString(&lStroke, 1);
        double code = 0;
        // If the result cannot be extracted as a number, code stays 0, and windows1250Warning then
        // reports a mismatch.
        functions->callFunction("CODE", arguments) >>= code;
        return static_cast<int>(code);
    });
}

std::string windows1250Warning(const Reference<css::uno::XComponentContext>& context,
                               const std::string& pipe) {
    const int code = engineCodeOfLStroke(context);
    if (code == lStrokeInWindows1250)
        return {};
    return "tabulis2: warning: the office engine on the pipe " + pipe +
           " does not compute CODE in Windows-1250 (the letter U+0142 gives " +
           std::to_string(code) + ", not " + std::to_string(lStrokeInWindows1250) +
           "), so check terms and control totals differ from Excel's; an engine "
           "started by tabulis2 runs under the locale " +
           windows1250Locale;
}

}  // namespace office
