#pragma once

#include <functional>
#include <string>

// Terminate handler of the recognisers: logs "terminate() called" and ends
// the process with status 1002.
[[noreturn]] void handle_terminate();

namespace recognisers {

// Exit statuses of a front end's main.
inline constexpr int statusStdException = 1;
inline constexpr int statusText = 2;
inline constexpr int statusCString = 3;
inline constexpr int statusUnknown = 1000;
inline constexpr int statusTerminate = 1002;

void installHandlers();

// Runs a front end's body and returns 0, or, when it throws, writes the
// message of the exception's kind to standard output and the log, hands it
// to showFailure when one is given, writes the next steps the failure left
// pending (next_step.h) on standard error, and returns the status of that kind.
int runGuarded(const std::function<void()>& body,
               const std::function<void(const std::string&)>& showFailure = {});

}  // namespace recognisers
