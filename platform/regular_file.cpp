/*
 * Opens files so that only regular ones are kept, and passes an open file on to different kinds of
 * readers. openRegularFile opens and checks; the InputFile constructor takes over the descriptor
 * or throws. From then on fd_ alone records ownership: it is -1 after a move or a release, and
 * nothing is closed then. The streams use duplicates that share one file offset with the
 * InputFile, so reading through one moves the position of the others.
 */
#include "platform/regular_file.h"

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

OpenedFile openRegularFile(const char* name, int flags, mode_t mode) {
    const int fd = open(name, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        // Without O_NOFOLLOW, ELOOP means too many links on the way, which counts as unopened.
        if (errno == ELOOP && (flags & O_NOFOLLOW) != 0)
            return {-1, FileKind::link};
        // A FIFO without a reader cannot be opened for writing; a directory never can.
        if (errno == ENXIO || errno == EISDIR)
            return {-1, FileKind::notRegular};
        // errno still holds the failure of open here, and the InputFile constructor reports it.
        return {-1, FileKind::unopened};
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return {-1, FileKind::notRegular};
    }
    // F_SETFL replaces the whole set of status flags, so they are read first and only the one bit
    // is cleared.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, FileKind::regular};
}

UnreadableFile::UnreadableFile(const std::string& path, int error)
    : UnreadableFile(path, std::strerror(error)) {
    error_ = error;
}

UnreadableFile::UnreadableFile(const std::string& path, const std::string& reason)
    : std::runtime_error("cannot read " + path + ": " + reason), path_(path), reason_(reason) {}

UnreadableFile UnreadableFile::notRegularFile(const std::string& path) {
    UnreadableFile failure(path, "not a regular file");
    failure.notRegular_ = true;
    return failure;
}

InputFile::InputFile(std::string path) : path_(std::move(path)) {
    const OpenedFile opened = openRegularFile(path_.c_str(), O_RDONLY);
    if (opened.kind == FileKind::notRegular)
        throw UnreadableFile::notRegularFile(path_);
    if (opened.fd < 0)
        throw UnreadableFile(path_, errno);
    fd_ = opened.fd;
}

InputFile::~InputFile() {
    if (fd_ >= 0)
        close(fd_);
}

InputFile::InputFile(InputFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    // Without this check a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

off_t InputFile::size() const {
    struct stat status {};
    if (fstat(fd_, &status) != 0)
        throw UnreadableFile(path_, errno);
    return status.st_size;
}

std::size_t InputFile::readSome(void* bytes, std::size_t size) {
    for (;;) {
        const ssize_t got = read(fd_, bytes, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw UnreadableFile(path_, errno);
    }
}

std::string InputFile::readAll() {
    std::string content;
    char buffer[1 << 16];
    // The count 0 at the end of the file ends the loop. With full reads, 300000 bytes take four of
    // 65536 and one of 37856, then one that returns 0.
    while (const std::size_t got = readSome(buffer, sizeof buffer))
        content.append(buffer, got);
    return content;
}

int InputFile::release() {
    return std::exchange(fd_, -1);
}

namespace {

// A descriptor of its own on the file, at its start.
int copyFromTheStart(int fd, const std::string& path) {
    const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        throw UnreadableFile(path, errno);
    // The copy shares the file offset: back to the start for its new reader.
    if (lseek(copy, 0, SEEK_SET) != 0) {
        // Saved first, because close may change errno.
        const int error = errno;
        close(copy);
        throw UnreadableFile(path, error);
    }
    return copy;
}

class DescriptorStream : public std::istream {
  public:
    explicit DescriptorStream(int fd) : std::istream(nullptr), buffer_(fd, std::ios::in) {
        // The base is constructed before buffer_, so it starts without a buffer; setting one here
        // also clears the error state that caused.
        rdbuf(&buffer_);
    }

  private:
    __gnu_cxx::stdio_filebuf<char> buffer_;  // owns and closes the descriptor
};

}  // namespace

StdioFile InputFile::stdio() const {
    const int copy = copyFromTheStart(fd_, path_);
    StdioFile stream(fdopen(copy, "rb"));
    // fdopen takes the descriptor over only when it succeeds; after a failure it is still ours to
    // close.
    if (!stream) {
        const int error = errno;
        close(copy);
        throw UnreadableFile(path_, error);
    }
    return stream;
}

std::unique_ptr<std::istream> InputFile::stream() const {
    return std::make_unique<DescriptorStream>(copyFromTheStart(fd_, path_));
}

std::string InputFile::nameForLibraries() const {
    // Unlike the duplicates, a file opened by this name has an offset of its own.
    return "/proc/self/fd/" + std::to_string(fd_);
}

}  // namespace platform
