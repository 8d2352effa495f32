#include "recognisers/sheetscan/sane_session.h"

#include <pthread.h>
#include <signal.h>

#include <future>
#include <memory>
#include <thread>

namespace scanning {

namespace {

// A thread started with every signal blocked, so that the program's handlers run on its own
// thread.
template <class Work>
std::thread threadWithoutSignals(Work work) {
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    std::thread thread(std::move(work));
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace

SaneSession::SaneSession() {
    if (const SANE_Status status = sane_init(nullptr, nullptr); status != SANE_STATUS_GOOD)
        throw SaneFailure(status,
                          std::string("SANE could not be started: ") + sane_strstatus(status));
}

SaneSession::~SaneSession() {
    if (!keepBackendsLoaded_)
        sane_exit();
}

std::vector<DeviceEntry> SaneSession::devices() const {
    const SANE_Device** devices = nullptr;
    std::vector<DeviceEntry> entries;
    if (sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD)
        return entries;
    for (; *devices != nullptr; ++devices)
        entries.push_back(
            {(*devices)->name, std::string((*devices)->vendor) + " " + (*devices)->model});
    return entries;
}

SaneDevice::SaneDevice(SaneSession& session, const std::string& name,
                       std::chrono::milliseconds cancelLimit)
    : session_(session), cancelLimit_(cancelLimit) {
    if (const SANE_Status status = sane_open(name.c_str(), &handle_); status != SANE_STATUS_GOOD)
        throw SaneFailure(
            status, "The scanner \"" + name + "\" cannot be opened: " + sane_strstatus(status));
}

SaneDevice::~SaneDevice() {
    // sane_close ends a scan in hand as sane_cancel does, so it gets the same limit.
    if (!givenUp_ && cancel())
        sane_close(handle_);
}

bool SaneDevice::cancel() {
    // Shared with the thread, which may outlive this call when the backend never returns.
    const auto returned = std::make_shared<std::promise<void>>();
    std::future<void> done = returned->get_future();
    std::thread canceller = threadWithoutSignals([handle = handle_, returned] {
        sane_cancel(handle);
        returned->set_value();
    });
    if (done.wait_for(cancelLimit_) == std::future_status::ready) {
        canceller.join();
        return true;
    }
    canceller.detach();
    givenUp_ = true;
    session_.keepBackendsLoaded_ = true;
    return false;
}

}  // namespace scanning
