/*
 * Opens first and then asks the open descriptor what it is, sorting the outcome into a FileKind;
 * openForReading turns the failing kinds into exceptions.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

OpenedFile openRegularFile(const char* name, int flags, mode_t mode) {
    const int fd = open(name, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        // Without O_NOFOLLOW, ELOOP means too many links in the path, which counts as unopened.
        if (errno == ELOOP && (flags & O_NOFOLLOW) != 0)
            return {-1, FileKind::link};
        // A FIFO without a reader cannot be opened for writing; a directory never can.
        if (errno == ENXIO || errno == EISDIR)
            return {-1, FileKind::notRegular};
        return {-1, FileKind::unopened};
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return {-1, FileKind::notRegular};
    }
    // O_NONBLOCK served only the open, so the caller's descriptor goes without it.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, FileKind::regular};
}

int openForReading(const std::string& path) {
    const OpenedFile opened = openRegularFile(path.c_str(), O_RDONLY);
    if (opened.kind == FileKind::notRegular)
        throw UnreadableFile(path, "not a regular file");
    // errno is still that of the failed open, as nothing has run in between that changes it.
    if (opened.fd < 0)
        throw UnreadableFile(path, std::strerror(errno));
    return opened.fd;
}

}  // namespace platform
