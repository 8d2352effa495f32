/*
 * Takes a non-blocking exclusive flock on a descriptor of the current directory and keeps that
 * descriptor open for the life of the object. Closing it in the destructor releases the lock.
 */
#include "recognisers/common/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace recognisers {

DirectoryLock::DirectoryLock() : fd_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) {
        throw std::runtime_error(std::string("Cannot lock the working directory: ") +
                                 std::strerror(errno));
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno and with it the choice of message below.
        const int error = errno;
        close(fd_);
        if (error == EWOULDBLOCK) {
            throw std::runtime_error(
                "Another recogniser run is working in this directory; nothing was done");
        }
        throw std::runtime_error(std::string("Cannot lock the working directory: ") +
                                 std::strerror(error));
    }
}

DirectoryLock::~DirectoryLock() {
    close(fd_);
}

}  // namespace recognisers
