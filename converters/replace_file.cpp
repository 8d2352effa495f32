#include "replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr std::size_t uniqueLength = 6;  // the XXXXXX that mkstemp fills with letters and digits

// "." + target name + "." + six letters or digits: a temporary file of replaceFile.
bool isTemporaryOf(const std::string& name, const std::string& hiddenPrefix) {
    return name.size() == hiddenPrefix.size() + uniqueLength && name.starts_with(hiddenPrefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(hiddenPrefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Removes the temporary files that runs for the same target left when they were killed. A run
// holds a lock on its temporary file until it is renamed, so a live run's file is never taken.
void removeLeftovers(const std::filesystem::path& dir, const std::string& hiddenPrefix) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (!isTemporaryOf(name, hiddenPrefix))
            continue;
        const int fd = open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            std::remove(entry.path().c_str());
        close(fd);
    }
}

mode_t currentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

std::runtime_error systemError(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

void replaceFile(const std::string& target,
                 const std::function<void(const std::string& path)>& write) {
    const std::filesystem::path targetPath(target);
    const std::filesystem::path dir =
        targetPath.has_parent_path() ? targetPath.parent_path() : std::filesystem::path(".");
    std::string hiddenPrefix = ".";
    hiddenPrefix += targetPath.filename().string();
    hiddenPrefix += '.';
    removeLeftovers(dir, hiddenPrefix);
    std::string temporary = (dir / (hiddenPrefix + std::string(uniqueLength, 'X'))).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw systemError("cannot create a file beside " + target);
    // Held until the file is renamed or removed: it marks the file as this live run's.
    flock(fd, LOCK_EX);
    // mkstemp creates the file for the owner only; give it the usual permissions of a new file.
    const bool prepared = fchmod(fd, 0666 & ~currentUmask()) == 0;
    try {
        if (!prepared)
            throw systemError("cannot set the permissions of " + temporary);
        write(temporary);
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            throw systemError("cannot write " + target);
    } catch (...) {
        std::remove(temporary.c_str());
        close(fd);
        throw;
    }
    close(fd);
}
