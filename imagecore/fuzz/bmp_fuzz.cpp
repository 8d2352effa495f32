// Feeds arbitrary bytes to the BMP reader as a file; only the reader's own errors may come out.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "euclidean_space.h"

namespace {

// One file for all inputs, removed when the fuzzer exits.
struct ScratchFile {
    ScratchFile() {
        char pattern[] = "/tmp/bmp-fuzz-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0)
            std::abort();
        close(fd);
        path = pattern;
    }
    ~ScratchFile() { unlink(path.c_str()); }
    std::string path;
};

const std::string& scratchFile() {
    static const ScratchFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratchFile();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
    Space2d::Set image;
    try {
        image.readBmp(path.c_str());
        image.cardinality();
    } catch (const std::runtime_error&) {
    } catch (const std::string&) {
    }
    return 0;
}
