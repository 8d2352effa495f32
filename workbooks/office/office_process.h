#pragma once
// An soffice process of our own: headless, on a pipe name and private profile of its own,
// watched by a guard process so that it never outlives the process that started it.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace office {

class OfficeProcess {
  public:
    // Starts "soffice" (found through PATH) under a guard process. The guard ends soffice and
    // removes the profile when this process lets go of it or dies (even by SIGKILL), and ends
    // itself when soffice ends.
    OfficeProcess();
    // Lets go of the engine: the guard gives a shut-down engine time to exit, then ends it.
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    const std::string& pipeName() const { return pipe_; }
    // The engine was asked to terminate: letting go gives it time to exit before it is ended.
    void terminationAsked() { terminationAsked_ = true; }
    // Whether soffice is still running.
    bool running();

    // Ends the engine started last without waiting for a shutdown, and waits until it is gone
    // and its profile removed; safe in a signal handler.
    static void endFromSignalHandler() noexcept;

  private:
    std::filesystem::path profile_;
    std::string pipe_;
    pid_t guard_ = -1;
    int channel_ = -1;
    bool guardEnded_ = false;
    bool terminationAsked_ = false;
};

}  // namespace office
