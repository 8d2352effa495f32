// The SANE library and its devices as owned objects, under the scanner kit's TWAIN-shaped
// operations.
#pragma once

#include <sane/sane.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "recognisers/sheetscan/operator_prompts.h"

namespace scanning {

// A SANE call that did not succeed, with its status.
class SaneFailure : public std::runtime_error {
  public:
    SaneFailure(SANE_Status status, const std::string& what)
        : std::runtime_error(what), status_(status) {}
    SANE_Status status() const { return status_; }

  private:
    SANE_Status status_;
};

// SANE started (sane_init) for as long as the object lives. The calls that end something
// (sane_cancel, sane_close, sane_exit) run on a thread of the session's own, started with it,
// and are waited for at most `stopLimit`: a backend that stops its reader thread by
// asynchronous cancellation may never return from them, and may leave a lock of the C library
// held, so that no thread could be started later. Once such a call has not returned, the
// session is given up: no SANE call is made again, and its thread is left where it stands.
class SaneSession {
  public:
    // Throws SaneFailure.
    explicit SaneSession(std::chrono::milliseconds stopLimit);
    // Ends SANE as end() does.
    ~SaneSession();
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // The devices SANE finds; none when it cannot list them.
    std::vector<DeviceEntry> devices() const;

    // Runs `call` on the session's thread; false when it has not returned within the limit
    // (the session is then given up) or the session was given up before.
    bool stopWithin(std::function<void()> call);
    // sane_exit within the limit, once; false when it did not return or the session was given up.
    bool end();

    bool givenUp() const { return givenUp_; }
    std::chrono::milliseconds stopLimit() const { return stopLimit_; }

  private:
    // The calls asked of the session's thread and those it has done; shared with the thread,
    // which outlives a given-up session.
    struct Calls;
    // The session's thread: each call asked, in turn, until it is told to stop.
    static void serve(std::shared_ptr<Calls> calls);

    std::chrono::milliseconds stopLimit_;
    bool givenUp_ = false;
    bool ended_ = false;
    std::shared_ptr<Calls> calls_;
    std::thread thread_;
};

// An open device of a session (sane_open), closed with the object unless close() did.
class SaneDevice {
  public:
    // Throws SaneFailure ("cannot be opened: REASON").
    SaneDevice(SaneSession& session, const std::string& name);
    ~SaneDevice();
    SaneDevice(const SaneDevice&) = delete;
    SaneDevice& operator=(const SaneDevice&) = delete;

    SANE_Handle handle() const { return handle_; }

    // Ends the scan in hand (sane_cancel) within the session's limit; false when it did not
    // return, and the session is given up.
    bool cancel();
    // A last cancel, then sane_close, each within the limit, once; false when either did not
    // return or the session was given up.
    bool close();

  private:
    SaneSession& session_;
    SANE_Handle handle_ = nullptr;
    bool closed_ = false;
};

}  // namespace scanning
