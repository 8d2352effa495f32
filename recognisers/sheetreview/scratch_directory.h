// A directory of the run's own for its scratch files, removed with them when the run ends.
#pragma once

#include <filesystem>

namespace sheetreview {

class ScratchDirectory {
  public:
    // Makes a fresh directory that only this user may use, in the system's temporary directory.
    // Throws std::runtime_error when it cannot be made.
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace sheetreview
