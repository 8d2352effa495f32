/*
 * Looks up the name of the engine's pipe and connects to the engine listening there.
 */
#include "workbooks/office/test_support/named_engine.h"

#include <string>

#include "workbooks/office/office.h"
#include "workbooks/office/uno_bootstrap.h"

namespace office::inspect {

com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> namedEngine() {
    const std::string pipe = office::namedOfficePipe();
    const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> context =
        pipe.empty() ? com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>()
                     : connectToRunning(pipe);
    // An empty pipe name skips the connection and ends here too, so callers get a non-null context
    // or an exception.
    if (!context.is())
        throw Error("no office engine on the pipe TABULIS_OFFICE_PIPE (" + pipe + ")");
    return context;
}

}  // namespace office::inspect
