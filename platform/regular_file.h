// Opening a file so that whatever stands at its name cannot stop the program: a FIFO never blocks
// the open, and only a regular file is kept.
#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>

namespace platform {

enum class FileKind {
    regular,     // opened; the descriptor is the file's
    link,        // a symbolic link stands at the name (only asked for with O_NOFOLLOW)
    notRegular,  // a FIFO, device, directory or socket stands at the name
    unopened,    // nothing usable: absent, or the open failed (errno tells why)
};

struct OpenedFile {
    int fd = -1;  // >= 0 only for a regular file; the caller closes it
    FileKind kind = FileKind::unopened;
};

// open(name, flags | O_NONBLOCK | O_CLOEXEC, mode), then fstat: anything but a regular file is
// closed again at once. Check and use concern the same file, so nothing can be swapped in between.
OpenedFile openRegularFile(const char* name, int flags, mode_t mode = 0666);

// "cannot read PATH: reason".
class UnreadableFile : public std::runtime_error {
  public:
    UnreadableFile(const std::string& path, const std::string& reason)
        : std::runtime_error("cannot read " + path + ": " + reason) {}
};

// The descriptor of the regular file at `path`, opened for reading (the caller closes it); throws
// UnreadableFile ("not a regular file", or the system's reason).
int openForReading(const std::string& path);

}  // namespace platform
