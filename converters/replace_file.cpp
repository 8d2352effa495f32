#include "replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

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
    std::string hiddenName = ".";
    hiddenName += targetPath.filename().string();
    hiddenName += ".XXXXXX";
    std::string temporary = (targetPath.parent_path() / hiddenName).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw systemError("cannot create a file beside " + target);
    // mkstemp creates the file for the owner only; give it the usual permissions of a new file.
    const bool prepared = fchmod(fd, 0666 & ~currentUmask()) == 0;
    close(fd);
    try {
        if (!prepared)
            throw systemError("cannot set the permissions of " + temporary);
        write(temporary);
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            throw systemError("cannot write " + target);
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}
