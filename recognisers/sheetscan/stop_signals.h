#pragma once

// SIGINT and SIGTERM ask a scanning run to stop after the sheet in hand; the
// run then ends as a normal end does, and the process ends by that signal.
// A second such signal ends the process at once.

namespace scanning {

// Installs the handlers. Blocking calls are not restarted after a signal, so
// that an operator prompt returns.
void catchStopSignals();

// The signal that asked the run to stop, 0 when none did.
int stopSignal();

// Flushes the log and standard output and ends the process by the signal.
[[noreturn]] void endBySignal(int signal);

}  // namespace scanning
