#include "recognisers/sheetimport/file_in_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "imagecore/regular_file.h"

namespace sheetimport {

namespace {

[[noreturn]] void failToRead(const std::string& path, int error) {
    throw std::runtime_error("cannot read " + path + ": " + std::strerror(error));
}

}  // namespace

FileInMemory::FileInMemory(const std::string& path) {
    const imagecore::OpenedFile opened = imagecore::openRegularFile(path.c_str(), O_RDONLY);
    if (opened.kind == imagecore::FileKind::notRegular)
        throw std::runtime_error("cannot read " + path + ": not a regular file");
    if (opened.fd < 0)
        failToRead(path, errno);
    struct stat status {};
    if (fstat(opened.fd, &status) != 0 || status.st_size <= 0) {
        close(opened.fd);
        return;
    }
    mapped_ = static_cast<std::size_t>(status.st_size);
    void* memory =
        mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        close(opened.fd);
        throw std::bad_alloc();
    }
    data_ = static_cast<char*>(memory);
    madvise(data_, mapped_, MADV_HUGEPAGE);  // only a hint: without it, pages of 4 KB
    while (size_ < mapped_) {
        const ssize_t got = read(opened.fd, data_ + size_, mapped_ - size_);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            close(opened.fd);
            munmap(data_, mapped_);
            failToRead(path, error);
        }
        if (got == 0)
            break;
        size_ += static_cast<std::size_t>(got);
    }
    close(opened.fd);
}

FileInMemory::~FileInMemory() {
    if (data_ != nullptr)
        munmap(data_, mapped_);
}

}  // namespace sheetimport
