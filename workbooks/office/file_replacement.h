#pragma once
// A file written under a temporary name beside its final name and then renamed
// over it, so that the final name never shows a half-written file and a link
// standing there is replaced, never written through.

#include <string>

namespace office {

class FileReplacement {
  public:
    // Creates the temporary file (mode as a new file gets under the umask).
    explicit FileReplacement(const std::string& finalName);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const std::string& temporaryName() const { return temporary_; }
    // Renames the temporary file to the final name.
    void commit();

  private:
    std::string final_;
    std::string temporary_;
    bool committed_ = false;
};

}  // namespace office
