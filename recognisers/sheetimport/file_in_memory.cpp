/*
 * Maps anonymous memory of the file's size, fills it by repeated reads and unmaps it in the
 * destructor; an empty file maps nothing and leaves data_ null.
 */
#include "recognisers/sheetimport/file_in_memory.h"

#include <sys/mman.h>

#include <new>

#include "platform/regular_file.h"

namespace sheetimport {

FileInMemory::FileInMemory(const std::string& path) {
    platform::InputFile file(path);
    const off_t size = file.size();
    if (size <= 0)
        return;
    mapped_ = static_cast<std::size_t>(size);
    void* memory =
        mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<char*>(memory);
    madvise(data_, mapped_, MADV_HUGEPAGE);  // only a hint: without it, pages of 4 KB
    try {
        while (size_ < mapped_) {
            // A read may return less than asked, so each goes on from size_.
            const std::size_t got = file.readSome(data_ + size_, mapped_ - size_);
            if (got == 0)
                break;
            size_ += got;
        }
    } catch (const platform::UnreadableFile&) {
        // The destructor does not run for an object whose constructor throws.
        munmap(data_, mapped_);
        throw;
    }
}

FileInMemory::~FileInMemory() {
    if (data_ != nullptr)
        munmap(data_, mapped_);
}

}  // namespace sheetimport
