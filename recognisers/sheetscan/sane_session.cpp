#include "recognisers/sheetscan/sane_session.h"

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <utility>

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

struct SaneSession::Calls {
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> next;  // the call asked for, until the thread takes it
    long asked = 0;              // calls asked for so far
    long done = 0;               // calls that have returned
    bool stop = false;
};

void SaneSession::serve(std::shared_ptr<Calls> calls) {
    std::unique_lock lock(calls->mutex);
    for (;;) {
        calls->changed.wait(lock, [&] { return calls->stop || calls->asked > calls->done; });
        if (calls->asked == calls->done)
            return;
        const std::function<void()> call = std::exchange(calls->next, {});
        lock.unlock();
        call();
        lock.lock();
        ++calls->done;
        calls->changed.notify_all();
    }
}

SaneSession::SaneSession(std::chrono::milliseconds stopLimit)
    : stopLimit_(stopLimit), calls_(std::make_shared<Calls>()) {
    if (const SANE_Status status = sane_init(nullptr, nullptr); status != SANE_STATUS_GOOD)
        throw SaneFailure(status,
                          std::string("SANE could not be started: ") + sane_strstatus(status));
    try {
        thread_ = threadWithoutSignals([calls = calls_] { serve(calls); });
    } catch (...) {
        sane_exit();
        throw;
    }
}

SaneSession::~SaneSession() {
    if (!end()) {
        thread_.detach();  // held in a call that never returned, or never to be asked again
        return;
    }
    {
        const std::lock_guard lock(calls_->mutex);
        calls_->stop = true;
    }
    calls_->changed.notify_all();
    thread_.join();
}

std::vector<DeviceEntry> SaneSession::devices() const {
    const SANE_Device** devices = nullptr;
    std::vector<DeviceEntry> entries;
    if (givenUp_ || sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD)
        return entries;
    for (; *devices != nullptr; ++devices)
        entries.push_back(
            {(*devices)->name, std::string((*devices)->vendor) + " " + (*devices)->model});
    return entries;
}

bool SaneSession::stopWithin(std::function<void()> call) {
    if (givenUp_)
        return false;
    std::unique_lock lock(calls_->mutex);
    calls_->next = std::move(call);
    const long ticket = ++calls_->asked;
    calls_->changed.notify_all();
    if (calls_->changed.wait_for(lock, stopLimit_, [&] { return calls_->done >= ticket; }))
        return true;
    givenUp_ = true;
    return false;
}

bool SaneSession::end() {
    if (!ended_ && !givenUp_)
        ended_ = stopWithin([] { sane_exit(); });
    return ended_;
}

SaneDevice::SaneDevice(SaneSession& session, const std::string& name) : session_(session) {
    if (const SANE_Status status = sane_open(name.c_str(), &handle_); status != SANE_STATUS_GOOD)
        throw SaneFailure(
            status, "The scanner \"" + name + "\" cannot be opened: " + sane_strstatus(status));
}

SaneDevice::~SaneDevice() {
    close();
}

bool SaneDevice::cancel() {
    return session_.stopWithin([handle = handle_] { sane_cancel(handle); });
}

bool SaneDevice::close() {
    // sane_close ends a scan in hand as sane_cancel does; the cancel first tells which of the
    // two a backend does not return from.
    if (!closed_ && cancel())
        closed_ = session_.stopWithin([handle = handle_] { sane_close(handle); });
    return closed_;
}

}  // namespace scanning
