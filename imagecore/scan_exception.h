#pragma once

#include <stdexcept>
#include <string>

// Thrown when a sheet cannot be aligned with the template; caught per sheet.
class ScanException : public std::logic_error {
  public:
    explicit ScanException(const std::string& message) : std::logic_error(message) {}
    ~ScanException() override = default;
};
