/*
 * Notes a stop signal in a flag for the run to poll, and later ends the process by that same
 * signal, so its parent sees why it ended.
 */
#include "recognisers/sheetscan/stop_signals.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

#include "recognition/log_stream.h"

namespace scanning {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void noteStopSignal(int signal) {
    if (received != 0) {
        // The signal is blocked while its handler runs, so the raised one takes its default effect
        // on return.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    received = signal;
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

int stopSignal() {
    return received;
}

void endBySignal(int signal) {
    out.flush();
    std::cout.flush();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}

}  // namespace scanning
