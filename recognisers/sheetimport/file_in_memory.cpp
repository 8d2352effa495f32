/*
 * Reads a regular file into one anonymous mapping as large as the file was when opened, and unmaps
 * it with the object. An empty file maps nothing and leaves a null pointer and size 0.
 */
#include "recognisers/sheetimport/file_in_memory.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/regular_file.h"

namespace sheetimport {

namespace {

struct ClosedAtEnd {
    int fd;
    ~ClosedAtEnd() { close(fd); }
};

}  // namespace

FileInMemory::FileInMemory(const std::string& path) {
    const ClosedAtEnd file{platform::openForReading(path)};
    const int fd = file.fd;
    struct stat status {};
    if (fstat(fd, &status) != 0 || status.st_size <= 0)
        return;
    // Kept apart from size_, because unmapping needs the full length even when the file ended
    // early.
    mapped_ = static_cast<std::size_t>(status.st_size);
    void* memory =
        mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<char*>(memory);
    madvise(data_, mapped_, MADV_HUGEPAGE);  // only a hint: without it, pages of 4 KB
    while (size_ < mapped_) {
        const ssize_t got = read(fd, data_ + size_, mapped_ - size_);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved before munmap can change errno. The mapping is released here because the
            // destructor does not run when a constructor throws.
            const int error = errno;
            munmap(data_, mapped_);
            throw platform::UnreadableFile(path, std::strerror(error));
        }
        if (got == 0)
            break;
        size_ += static_cast<std::size_t>(got);
    }
}

FileInMemory::~FileInMemory() {
    if (data_ != nullptr)
        munmap(data_, mapped_);
}

}  // namespace sheetimport
