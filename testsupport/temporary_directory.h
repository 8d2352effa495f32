// A private temporary directory for a test, removed with everything in it;
// optionally the working directory while it lives.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

class TemporaryDirectory {
  public:
    enum class Enter { no, yes };

    explicit TemporaryDirectory(Enter enter = Enter::no);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of `name` inside the directory.
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;  // empty unless the directory was entered
};

}  // namespace testsupport
