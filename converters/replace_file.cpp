/*
 * Replaces a file by way of a temporary one, after sweeping out temporaries left by earlier runs.
 * The platform layer does the writing and renaming; the code here turns its error, which knows the
 * step that failed, into a runtime_error naming the target.
 */
#include "converters/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "imagecore/regular_file.h"
#include "platform/file_replacement.h"

namespace converters {

void removeLeftoverTemporaries(const std::string& target) {
    const std::filesystem::path targetPath(target);
    const std::filesystem::path dir =
        targetPath.has_parent_path() ? targetPath.parent_path() : std::filesystem::path(".");
    std::error_code error;
    // With the error code passed, a directory that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (!platform::FileReplacement::isTemporaryNameOf(entry.path().filename().string(), target))
            continue;
        const imagecore::OpenedFile opened =
            imagecore::openRegularFile(entry.path().c_str(), O_RDONLY | O_NOFOLLOW);
        if (opened.fd < 0)
            continue;
        // LOCK_NB makes the call fail at once when a live run holds the lock. The name is removed
        // while our own lock is still held; close then releases it.
        if (flock(opened.fd, LOCK_EX | LOCK_NB) == 0)
            std::remove(entry.path().c_str());
        close(opened.fd);
    }
}

void replaceFile(const std::string& target,
                 const std::function<void(const std::string& path)>& write) {
    removeLeftoverTemporaries(target);
    using Step = platform::ReplacementError::Step;
    try {
        platform::replaceFile(target, write);
    } catch (const platform::ReplacementError& e) {
        const std::string what =
            e.step() == Step::create ? "cannot create a file beside " : "cannot write ";
        throw std::runtime_error(what + target + ": " + e.reason());
    }
}

}  // namespace converters
