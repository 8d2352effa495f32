/*
 * Sets both signals to SIG_IGN, a setting that programs started through exec inherit.
 */
#include "platform/write_failures.h"

#include <csignal>
#include <initializer_list>

namespace platform {

void reportWriteFailuresAsErrors() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int signal : {SIGPIPE, SIGXFSZ})
        sigaction(signal, &ignore, nullptr);
}

}  // namespace platform
