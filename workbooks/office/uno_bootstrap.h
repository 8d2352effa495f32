#pragma once
// The local UNO context and the connection to an office engine on a pipe.

#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <chrono>
#include <string>

#include "workbooks/office/office.h"

namespace office {

// The pipe of an engine to connect to, TABULIS_OFFICE_PIPE; empty when unset.
std::string namedOfficePipe();

// The process's local component context, bootstrapped once from the installed URE.
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> localContext();

// The office's component context on the pipe, or an empty reference when nothing listens there;
// given up with EngineSilent after `limit`: the handshake itself has no time limit,
// and an engine that takes the connection but never answers would hold the caller for ever.
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> tryConnectWithin(
    const std::string& pipeName, std::chrono::milliseconds limit);

// Like tryConnectWithin with answerLimit(), for an engine that is already running: a connection
// that the engine drops as it is made (seen under load) is made again, a few times, before
// EngineLost is thrown.
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> connectToRunning(
    const std::string& pipeName);

}  // namespace office
