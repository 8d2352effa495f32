/*
 * Connects to an office engine on a named pipe, with a time limit on each attempt and a few
 * repeats when the connection breaks. connectToRunning calls tryConnectWithin, which runs
 * tryConnect on a separate thread and waits for its result through a future. The outcomes stay
 * distinct: an empty reference when nothing listens, EngineSilent on a timeout, EngineLost for a
 * broken connection and Error for other UNO failures. The local context needed to resolve the
 * pipe's address is created once and shared.
 */
#include "workbooks/office/uno_bootstrap.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "workbooks/office/uno_error.h"

namespace office {

using namespace com::sun::star;
using uno::Reference;

namespace {

// The URE of the installed office: its fundamental ini names the type libraries.
constexpr const char* ureBootstrap =
    "vnd.sun.star.pathname:" LIBREOFFICE_PROGRAM_DIR "/fundamentalrc";

// The office's component context on the pipe, or an empty reference when nothing listens there.
Reference<uno::XComponentContext> tryConnect(const std::string& pipeName) {
    const Reference<uno::XComponentContext> local = localContext();
    return guarded("connect to the office engine", [&] {
        const Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local);
        try {
            return Reference<uno::XComponentContext>(
                resolver->resolve("uno:pipe,name=" + fromUtf8(pipeName) +
                                  ";urp;StarOffice.ComponentContext"),
                uno::UNO_QUERY_THROW);
        } catch (const connection::NoConnectException&) {
            // Caught inside the guarded operation because NoConnectException is a UNO exception
            // too, which guarded would turn into an Error.
            return Reference<uno::XComponentContext>();
        }
    });
}

}  // namespace

std::chrono::seconds answerLimit() {
    const char* text = std::getenv("TABULIS_OFFICE_ANSWER_SECONDS");
    if (text == nullptr)
        return defaultAnswerLimit;
    int seconds = 0;
    const char* end = text + std::strlen(text);
    // The whole text must be a number: "90" gives 90 seconds, while "90s" stops before the s and
    // is refused, as are an empty text and "+5".
    const auto [stop, error] = std::from_chars(text, end, seconds);
    if (error != std::errc() || stop != end || seconds < 1 || seconds > 3600)
        throw Error(
            "TABULIS_OFFICE_ANSWER_SECONDS must be a whole number of seconds from 1 to "
            "3600, not \"" +
            std::string(text) + "\"");
    return std::chrono::seconds(seconds);
}

std::string namedOfficePipe() {
    const char* name = std::getenv("TABULIS_OFFICE_PIPE");
    return name != nullptr ? name : "";
}

Reference<uno::XComponentContext> localContext() {
    // The static initialiser runs once even when several threads arrive together; if it throws,
    // the next call tries again.
    static const Reference<uno::XComponentContext> context = [] {
        // Must be set before the bootstrap, which reads it. The final 0 keeps a value already in
        // the environment.
        setenv("URE_BOOTSTRAP", ureBootstrap, 0);
        return guarded("UNO bootstrap",
                       [] { return cppu::defaultBootstrap_InitialComponentContext(); });
    }();
    return context;
}

Reference<uno::XComponentContext> tryConnectWithin(const std::string& pipeName,
                                                   std::chrono::milliseconds limit) {
    // The attempt runs on a thread of its own, which is left behind when the engine stays
    // silent: it ends when the engine's end of the pipe closes.
    using Outcome = std::promise<Reference<uno::XComponentContext>>;
    // Shared with the thread, which may still set the result after this function has timed out and
    // returned; the pipe name is copied for the same reason.
    auto outcome = std::make_shared<Outcome>();
    std::future<Reference<uno::XComponentContext>> answer = outcome->get_future();
    std::thread([outcome, pipeName] {
        try {
            outcome->set_value(tryConnect(pipeName));
        } catch (...) {
            // An exception leaving a thread's function would end the process, so it is stored and
            // thrown again by answer.get().
            outcome->set_exception(std::current_exception());
        }
    }).detach();
    // The future comes from a promise, so unlike one from std::async its destructor does not wait
    // for the thread. The message rounds up: 1500 ms is reported as 2 s.
    if (answer.wait_for(limit) == std::future_status::timeout)
        throw EngineSilent("the office engine on the pipe " + pipeName +
                           " took the connection but did not answer within " +
                           std::to_string(std::chrono::ceil<std::chrono::seconds>(limit).count()) +
                           " s");
    return answer.get();
}

Reference<uno::XComponentContext> connectToRunning(const std::string& pipeName) {
    constexpr int attempts = 5;
    // Read before the first attempt, so a malformed setting is reported without connecting. The
    // limit applies to each attempt anew.
    const std::chrono::seconds limit = answerLimit();
    for (int attempt = 1;; ++attempt) {
        try {
            return tryConnectWithin(pipeName, limit);
        } catch (const EngineLost&) {
            // The fifth loss is passed on, after four pauses of 200 ms. An empty reference is
            // returned at once and not retried.
            if (attempt == attempts)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

}  // namespace office
