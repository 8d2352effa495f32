/*
 * Turns an exception that leaves a recogniser's body into a report and an exit status. runGuarded
 * picks the message and status by the type thrown, and Reporter passes the message on before the
 * pending next steps are printed. Exceptions that nothing catches end in the terminate handler
 * once installHandlers has run.
 */
#include "recognisers/common/entry_protocol.h"

#include <errno.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "imagecore/string_append.h"
#include "recognisers/common/next_step.h"
#include "recognition/log_stream.h"

void handle_terminate() {
    out << "terminate() called" << std::endl;
    // A waiting parent gets only the low eight bits on POSIX: 1002 & 0xFF = 234.
    std::exit(recognisers::statusTerminate);
}

namespace recognisers {
namespace {

// Each line of the pending next steps on standard error, after the program's name.
void showNextSteps() {
    // Standard output is buffered, so it is flushed first to keep the report ahead of the steps on
    // a shared terminal.
    std::cout << std::flush;
    for (const std::string& step : takePendingNextSteps()) {
        std::istringstream lines(step);
        for (std::string line; std::getline(lines, line);)
            std::cerr << program_invocation_short_name << ": " << line << "\n";
    }
    std::cerr << std::flush;
}

struct Reporter {
    const std::function<void(const std::string&)>& showFailure;

    int operator()(const std::string& message, int status) const {
        std::cout << message;
        out << message << std::endl;
        // Calling an empty std::function would throw std::bad_function_call out of the handler.
        if (showFailure) {
            showFailure(message);
        }
        showNextSteps();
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
    takePendingNextSteps();  // only those of this body's failure are shown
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
