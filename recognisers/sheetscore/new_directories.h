// The directories a run makes for its outputs, so that a run that fails leaves none of them
// behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sheetscore {

class NewDirectories {
  public:
    NewDirectories() = default;
    // Removes every directory made (deepest first) unless they are kept; one that is not empty
    // stays.
    ~NewDirectories();
    NewDirectories(const NewDirectories&) = delete;
    NewDirectories& operator=(const NewDirectories&) = delete;

    // Makes the directory and each missing one above it. Throws std::runtime_error ("cannot
    // create the directory DIR: reason").
    void make(const std::string& directory);
    // The directories made stay: the run has put its files in them.
    void keep() { made_.clear(); }

  private:
    std::vector<std::filesystem::path> made_;  // in the order made
};

}  // namespace sheetscore
