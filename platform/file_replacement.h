// A file written under a temporary name beside its final name and then renamed over it, so the
// final name never shows a half-written file.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// What a replacement does when a symbolic link stands at the final name.
enum class LinkAtName {
    replace,  // the link itself is replaced; what it points to is left alone
    refuse,   // nothing is written: FileReplacement throws ReplacementError (step link, ELOOP)
};

// Where a FileReplacement failed, and the system's reason (errno).
class ReplacementError : public std::runtime_error {
  public:
    enum class Step { link, create, write, rename };
    ReplacementError(Step step, std::string finalName, std::string temporaryName, int error);

    Step step() const { return step_; }
    const std::string& finalName() const { return final_; }
    const std::string& temporaryName() const { return temporary_; }
    int error() const { return error_; }
    // The system's text of the error.
    std::string reason() const;

  private:
    Step step_;
    std::string final_;
    std::string temporary_;
    int error_;
};

class FileReplacement {
  public:
    // Creates the temporary file "." + final file name + "." + six letters or digits beside the
    // final name, with the permissions any new file gets under the umask, and locks it (flock)
    // until it is renamed or removed, so that a sweep for files left by killed runs can tell
    // a live one. Throws ReplacementError (step link or create).
    explicit FileReplacement(std::string finalName, LinkAtName link = LinkAtName::replace);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const std::string& temporaryName() const { return temporary_; }
    // Writes all of the text to the temporary file. Throws ReplacementError (step write).
    void write(std::string_view text);
    // Puts the temporary file's content on the disk and renames it to the final name; whoever
    // wrote it by its name has closed it. Throws ReplacementError (step write or rename).
    void commit();

    // Whether `name` (a bare file name) is a temporary name that a replacement of a file
    // named `finalName` makes.
    static bool isTemporaryNameOf(const std::string& name, const std::string& finalName);

  private:
    [[noreturn]] void fail(ReplacementError::Step step, int error) const;

    std::string final_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

// Has `write` fill a FileReplacement's temporary file by its name, and commits it once `write`
// has returned; on any failure the temporary file is removed and the final name is left as it
// was. Exceptions of `write` pass through.
void replaceFile(const std::string& finalName,
                 const std::function<void(const std::string& temporaryName)>& write,
                 LinkAtName link = LinkAtName::replace);

// Removes the temporary files that replacements of `finalName` left when their runs were killed.
// A live replacement holds a lock on its temporary file, so its file is never taken.
void removeLeftoverTemporaries(const std::string& finalName);

// replaceFile after removeLeftoverTemporaries(finalName), as the programs write their output
// files: a failed replacement is a std::runtime_error "cannot create a file beside NAME: reason"
// (step create) or "cannot write NAME: reason" (any other step).
void replaceOutputFile(const std::string& finalName,
                       const std::function<void(const std::string& temporaryName)>& write);

}  // namespace platform
