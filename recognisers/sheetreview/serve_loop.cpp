/*
 * Runs the server on the calling thread while a second thread sleeps in sigwait until SIGINT or
 * SIGTERM arrives and then stops it. A new thread inherits the signal mask of the one that starts
 * it, so the signals are blocked before the server or any thread exists.
 */
#include "recognisers/sheetreview/serve_loop.h"

#include <pthread.h>
#include <signal.h>

#include <stdexcept>
#include <thread>

#include "recognisers/sheetreview/review_server.h"

namespace sheetreview {

namespace {

// SIGINT and SIGTERM blocked in this thread and every thread it starts, so that only sigwait
// takes them; restored when it goes.
class EndSignals {
  public:
    EndSignals() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        // pthread_sigmask returns its error number; old_ receives the mask that the destructor
        // puts back.
        if (pthread_sigmask(SIG_BLOCK, &set_, &old_) != 0)
            throw std::runtime_error("cannot block SIGINT and SIGTERM");
    }
    ~EndSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    const sigset_t& set() const { return set_; }

  private:
    sigset_t set_;
    sigset_t old_;
};

}  // namespace

void serveUntilSignalled(ServedReview& review, Language language, std::ostream& address,
                         std::ostream& hints) {
    // Declared before the server so that it is destroyed after it.
    const EndSignals signals;
    ReviewServer server(review);
    // The signal may come while the address is still being written, so stop() can run before
    // run().
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&signals.set(), &signal);
        server.stop();
    });
    address << server.address().url() << std::endl;
    hints << in(language, {"Otwórz ten adres w przeglądarce na tym komputerze; Ctrl-C kończy "
                           "przegląd.",
                           "Open this address in a browser on this machine; Ctrl-C ends the "
                           "review."})
          << std::endl;
    server.run();
    waiter.join();
}

}  // namespace sheetreview
