// Directories that only this user may use, made fresh in the system's temporary directory.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Makes the directory PREFIX-XXXXXX (six letters or digits filled in, mode 0700) in the system's
// temporary directory. Throws SystemError whose subject is the name pattern.
std::filesystem::path makePrivateDirectory(const std::string& prefix);

// A private directory removed with all it holds when this goes.
class PrivateDirectory {
  public:
    explicit PrivateDirectory(const std::string& prefix);
    ~PrivateDirectory();
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform
