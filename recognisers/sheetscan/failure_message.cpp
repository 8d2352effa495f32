/*
 * Obtains the text of a stored exception by rethrowing it inside runGuarded while std::cout and
 * the log write to local buffers.
 */
#include "failure_message.h"

#include "entry_protocol.h"
#include "log_stream.h"

#include <iostream>
#include <sstream>

std::string failureMessage(const std::exception_ptr& failure) {
  // Let the guarded entry report the failure once more, into buffers.
  std::ostringstream shown;
  std::ostringstream logged;
  std::ostream& log = out;
  const std::ios::iostate logState = log.rdstate();
  std::streambuf* const showTo = std::cout.rdbuf(shown.rdbuf());
  std::streambuf* const logTo = log.rdbuf(logged.rdbuf());
  recognisers::runGuarded([&] { std::rethrow_exception(failure); });
  std::cout.rdbuf(showTo);
  log.rdbuf(logTo);
  // Replacing a stream's buffer clears its state, so the saved bits go back last.
  log.clear(logState);
  return shown.str();
}
