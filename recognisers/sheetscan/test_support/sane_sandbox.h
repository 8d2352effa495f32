#pragma once

#include <filesystem>

#include "testsupport/temporary_directory.h"

namespace scanning {

// A fresh temporary directory that holds a SANE configuration of its own:
// dll.conf enabling only the test and pnm backends, and a test.conf with one device.
class SaneSandbox {
  public:
    SaneSandbox();

    const std::filesystem::path& dir() const { return dir_.path(); }
    std::filesystem::path configDir() const { return dir() / "sane.d"; }

  private:
    testsupport::TemporaryDirectory dir_;
};

}  // namespace scanning
