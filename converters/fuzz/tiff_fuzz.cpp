// Feeds arbitrary bytes to the TIFF reader as a file; only the reader's own errors may come out.
#include <cstdint>
#include <stdexcept>

#include "fuzz_input_file.h"
#include "read_every_word.h"
#include "tiff_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        readEveryWord(readTiff(fuzzInputFile(data, size)));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
