#pragma once

#include <filesystem>

// A fresh temporary directory that holds a SANE configuration of its own:
// dll.conf enabling only the test and pnm backends, and a test.conf with one device.
class SaneSandbox {
  public:
    SaneSandbox();
    ~SaneSandbox();
    SaneSandbox(const SaneSandbox&) = delete;
    SaneSandbox& operator=(const SaneSandbox&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path configDir() const { return dir_ / "sane.d"; }

  private:
    std::filesystem::path dir_;
};
