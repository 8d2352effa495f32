// Opening a file so that whatever stands at its name cannot stop the program: a FIFO never blocks
// the open, and only a regular file is kept.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/stdio_file.h"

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
    // The system's error (an errno value) as the reason.
    UnreadableFile(const std::string& path, int error);
    // A reason of the caller's, such as a library's message.
    UnreadableFile(const std::string& path, const std::string& reason);
    // Something other than a regular file stands at the path: "not a regular file".
    static UnreadableFile notRegularFile(const std::string& path);

    const std::string& path() const { return path_; }
    // What follows "cannot read PATH: ".
    const std::string& reason() const { return reason_; }
    // True when the path holds a FIFO, device, directory or socket.
    bool notRegular() const { return notRegular_; }
    // The errno value of a failed system call; 0 for any other reason.
    int error() const { return error_; }

  private:
    std::string path_;
    std::string reason_;
    int error_ = 0;
    bool notRegular_ = false;
};

// A regular file opened for reading, and the owner of its descriptor. Opened with O_NONBLOCK, so
// that a FIFO at the name cannot block the open, and checked on that very descriptor (fstat);
// the descriptor is then made blocking again.
class InputFile {
  public:
    // Throws UnreadableFile ("not a regular file", or the system's reason).
    explicit InputFile(std::string path);
    ~InputFile();
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& path() const { return path_; }
    int descriptor() const { return fd_; }
    // The size of the file now (fstat); throws UnreadableFile.
    off_t size() const;
    // Reads up to `size` bytes at the current offset, retrying on signals: the count read, 0 at
    // the end. Throws UnreadableFile.
    std::size_t readSome(void* bytes, std::size_t size);
    // Everything from the current offset to the end. Throws UnreadableFile.
    std::string readAll();

    // Hands the descriptor over to a library that closes it itself (TIFFFdOpen); this object
    // then owns nothing.
    int release();
    // The file from its start as a stdio stream, for a library that reads a FILE*, or as a
    // std::istream; each on a descriptor of its own (dup), which the stream closes. Throws
    // UnreadableFile.
    StdioFile stdio() const;
    std::unique_ptr<std::istream> stream() const;
    // "/proc/self/fd/N": a name that opens this very file again, for a library that takes only
    // a name. Valid while this object lives.
    std::string nameForLibraries() const;

  private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace platform
