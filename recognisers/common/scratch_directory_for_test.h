/*
 * Gives a test a working directory of its own, and helpers that read and write whole files. A
 * ScratchDirectory changes the current directory of the whole process, so nested ones must be
 * destroyed in reverse order of construction.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace recognisers::testing {

// Runs a test inside a fresh empty directory and returns to where it was.
class ScratchDirectory {
  public:
    ScratchDirectory()
        : previous_(std::filesystem::current_path()),
          path_(std::filesystem::temp_directory_path() /
                ("recognisers_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++))) {
        // An earlier process with the same pid may have left a directory of this name behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        // Goes back first, so that the process does not stand in the directory being removed.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    inline static int counter_ = 0;
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace recognisers::testing
