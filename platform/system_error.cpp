/*
 * Builds the message from a subject and an errno value.
 */
#include "platform/system_error.h"

#include <cstring>
#include <utility>

namespace platform {

// The base reads subject before it is moved into subject_.
SystemError::SystemError(std::string subject, int error)
    : std::runtime_error(subject + ": " + std::strerror(error)),
      subject_(std::move(subject)),
      error_(error) {}

std::string SystemError::reason() const {
    return std::strerror(error_);
}

}  // namespace platform
