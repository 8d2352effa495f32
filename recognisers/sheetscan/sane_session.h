// The SANE library and its devices as owned objects, under the scanner kit's TWAIN-shaped
// operations.
#pragma once

#include <sane/sane.h>

#include <chrono>
#include <stdexcept>
#include <string>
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

// SANE started (sane_init) for as long as the object lives, and ended (sane_exit) with it,
// unless a device of the session was given up: a thread of its backend may still run then.
class SaneSession {
  public:
    // Throws SaneFailure.
    SaneSession();
    ~SaneSession();
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // The devices SANE finds; none when it cannot list them.
    std::vector<DeviceEntry> devices() const;

  private:
    friend class SaneDevice;
    bool keepBackendsLoaded_ = false;
};

// An open device (sane_open), closed (sane_close) with the object after a last cancel. Ending a
// scan waits at most a time limit for the backend: one whose sane_cancel never returns gives the
// device up, and a given-up device is never used or closed again, nor its session ended.
class SaneDevice {
  public:
    // Throws SaneFailure ("cannot be opened: REASON").
    SaneDevice(SaneSession& session, const std::string& name,
               std::chrono::milliseconds cancelLimit);
    ~SaneDevice();
    SaneDevice(const SaneDevice&) = delete;
    SaneDevice& operator=(const SaneDevice&) = delete;

    SANE_Handle handle() const { return handle_; }
    std::chrono::milliseconds cancelLimit() const { return cancelLimit_; }

    // Ends the scan in hand (sane_cancel, on a thread of its own); false, with the device given
    // up, when the backend has not returned within the limit. Only for a device not given up.
    bool cancel();
    bool givenUp() const { return givenUp_; }

  private:
    SaneSession& session_;
    SANE_Handle handle_ = nullptr;
    std::chrono::milliseconds cancelLimit_;
    bool givenUp_ = false;
};

}  // namespace scanning
