// Feeds arbitrary bytes to the normalisation of a picture file as a file; only its own errors may
// come out.
#include <cstdint>
#include <stdexcept>

#include "imagecore/fuzz/fuzz_input_file.h"
#include "imagecore/fuzz/read_every_word.h"
#include "sheetnormalise/sheet_normalise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = imagecore::fuzzInputFile(data, size);
    try {
        imagecore::readEveryWord(sheetnormalise::normaliseFile(path));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
