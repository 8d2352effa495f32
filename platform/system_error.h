// A failed system call, with what it was doing and the system's reason.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class SystemError : public std::runtime_error {
  public:
    // what(): subject + ": " + the text of `error` (an errno value).
    SystemError(std::string subject, int error);

    // What was being done or worked on, for example a file name.
    const std::string& subject() const { return subject_; }
    int error() const { return error_; }
    // The system's text of the error, for example "No such file or directory".
    std::string reason() const;

  private:
    std::string subject_;
    int error_;
};

}  // namespace platform
