#pragma once
// An soffice process of our own: headless, listening on a pipe, with a private profile.

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace office {

class OfficeProcess {
  public:
    // Starts "soffice" (found through PATH) in a process group of its own.
    explicit OfficeProcess(const std::string& pipeName);
    // Waits for the process to end, ends its group when it does not, and removes the profile.
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    bool running();

  private:
    bool waitForExit(int milliseconds);

    std::filesystem::path profile_;
    pid_t pid_ = -1;
    bool exited_ = false;
};

}  // namespace office
