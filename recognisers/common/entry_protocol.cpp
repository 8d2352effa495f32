/*
 * Turns the way a front end ends into a message and an exit status. runGuarded catches what the
 * body throws, while the terminate handler covers the cases that reach std::terminate instead.
 * Both write to the stream `out`, so the log must be open already for their text to reach the
 * file.
 */
#include "recognisers/common/entry_protocol.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "imagecore/string_append.h"
#include "recognition/log_stream.h"

void handle_terminate() {
    out << "terminate() called" << std::endl;
    std::exit(recognisers::statusTerminate);
}

namespace recognisers {
namespace {

struct Reporter {
    const std::function<void(const std::string&)>& showFailure;

    int operator()(const std::string& message, int status) const {
        std::cout << message;
        // The messages built in runGuarded end in a line end already, so endl adds an empty line
        // to the log and flushes it.
        out << message << std::endl;
        // An empty std::function tests false, so the default argument of runGuarded skips this
        // call.
        if (showFailure) {
            showFailure(message);
        }
        return status;
    }
};

}  // namespace

void installHandlers() {
    std::set_terminate(handle_terminate);
}

int runGuarded(const std::function<void()>& body,
               const std::function<void(const std::string&)>& showFailure) {
    const Reporter report{showFailure};
    std::string message;
    try {
        body();
        return 0;
    } catch (const std::exception& e) {
        return report(message << "Caught exception(1): " << e.what() << "\n", statusStdException);
    } catch (const std::string& text) {
        return report(message << "Caught exception(2): " << text << "\n", statusText);
    } catch (const char* text) {
        return report(message << "Caught exception(3): " << text << "\n", statusCString);
    } catch (...) {
        return report(message << "Caught an unknown exception: "
                              << "\n",
                      statusUnknown);
    }
}

}  // namespace recognisers
