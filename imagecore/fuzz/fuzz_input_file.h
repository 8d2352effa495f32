// The bytes of one fuzz input as a file that a reader can open by name.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace imagecore {

// One in-memory file serves every input of a run; each call replaces its contents.
inline const std::string& fuzzInputFile(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("fuzz-input", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0)
        std::abort();
    for (size_t written = 0; written < size;) {
        const ssize_t n = pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        if (n <= 0)
            std::abort();
        written += static_cast<size_t>(n);
    }
    return path;
}

}  // namespace imagecore
