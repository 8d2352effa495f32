// A file written under a temporary name beside its final name and then renamed over it, so the
// final name never shows a half-written file.
#pragma once

#include <sys/types.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/output_name.h"

namespace platform {

// Whether a replacement's content is forced to the disk before it takes the final name.
enum class Durability {
    onDisk,   // fsync first: a file that is kept survives a crash once it has its name
    scratch,  // no fsync: a file deleted as soon as it has been read, which no crash must keep
};

// Where a FileReplacement failed, and the system's reason (errno).
class ReplacementError : public std::runtime_error {
  public:
    enum class Step { refused, create, write, rename };
    // what(): "NAME: the system's text of the error".
    ReplacementError(Step step, std::string finalName, std::string temporaryName, int error);
    // Step refused; what(): "Cannot write NAME: it is a character device" (the kind's text).
    ReplacementError(std::string finalName, EntryKind refused);

    Step step() const { return step_; }
    const std::string& finalName() const { return final_; }
    const std::string& temporaryName() const { return temporary_; }
    // The errno value; 0 for step refused.
    int error() const { return error_; }
    // What stood at the name, for step refused.
    EntryKind refused() const { return refused_; }
    // The system's text of the error, or "it is a character device" (the kind's text).
    std::string reason() const;

  private:
    Step step_;
    std::string final_;
    std::string temporary_;
    int error_;
    EntryKind refused_ = EntryKind::nothing;
};

// Throws ReplacementError (step refused) when refusedOutputName finds something at `name`.
void checkOutputName(const std::string& name, LinkAtName link);

class FileReplacement {
  public:
    // Creates the temporary file "." + final file name + "." + six letters or digits beside the
    // final name, with the permissions any new file gets under the umask, and locks it (flock)
    // until it is renamed or removed, so that a sweep for files left by killed runs can tell
    // a live one. What stands at the final name is checked at commit (`link` and the always
    // refused kinds). Throws ReplacementError (step create).
    explicit FileReplacement(std::string finalName, LinkAtName link = LinkAtName::replace);
    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const std::string& temporaryName() const { return temporary_; }
    // Writes all of the text to the temporary file. Throws ReplacementError (step write).
    void write(std::string_view text);
    // Starts putting the `length` bytes at `offset` that write has written on the disk, without
    // waiting for it (sync_file_range), so that the sync of a large file at commit has little
    // left to wait for; only a hint: commit syncs the file whole all the same. May be called on
    // another thread while write goes on.
    void startWriteBack(off_t offset, off_t length) const;
    // Puts the temporary file's content on the disk (unless it is scratch) and renames it to the
    // final name, unless something stands there that may not be replaced; whoever wrote it by
    // its name has closed it. Throws ReplacementError (step refused, write or rename).
    void commit(Durability durability = Durability::onDisk);
    // Puts the content on the disk and gives it the new name `name` (beside the final name)
    // instead, never replacing anything: false, with nothing changed, when anything stands at
    // `name` already, so that the caller can try another name. Nothing can take the name between
    // the check and the commit (renameat2 with RENAME_NOREPLACE, or link). Throws
    // ReplacementError (step write or rename) whose final name is `name`.
    bool commitAsNew(const std::string& name);

    // Whether `name` (a bare file name) is a temporary name that a replacement of a file
    // named `finalName` makes.
    static bool isTemporaryNameOf(const std::string& name, const std::string& finalName);

  private:
    [[noreturn]] void fail(ReplacementError::Step step, int error) const;
    // Puts the temporary file's content on the disk: 0, or the errno value of the failure.
    int sync() const;

    std::string final_;
    LinkAtName link_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

// Has `write` fill a FileReplacement's temporary file by its name, and commits it once `write`
// has returned; what stands at the final name is checked before anything is written, and again
// at the commit. On any failure the temporary file is removed and the final name is left as it
// was. Exceptions of `write` pass through.
void replaceFile(const std::string& finalName,
                 const std::function<void(const std::string& temporaryName)>& write,
                 LinkAtName link = LinkAtName::replace, Durability durability = Durability::onDisk);

// Removes the temporary files that replacements of `finalName` left when their runs were killed.
// A live replacement holds a lock on its temporary file, so its file is never taken.
void removeLeftoverTemporaries(const std::string& finalName);

// replaceFile after removeLeftoverTemporaries(finalName) (for a scratch output, that sweep is
// left to whoever owns the scratch name, which would otherwise list its directory once a sheet),
// as the programs write their output
// files: a failed replacement is a std::runtime_error "Cannot write NAME: it is a FIFO" (or
// another kind; step refused), "cannot create a file beside NAME: reason" (step create) or
// "cannot write NAME: reason" (step write or rename). What `write` throws as a
// std::runtime_error, a std::string or a C string leaves as a std::runtime_error whose text names
// the final name wherever it named the temporary file; other exceptions pass through unchanged.
void replaceOutputFile(const std::string& finalName,
                       const std::function<void(const std::string& temporaryName)>& write,
                       LinkAtName link = LinkAtName::replace,
                       Durability durability = Durability::onDisk);

}  // namespace platform
