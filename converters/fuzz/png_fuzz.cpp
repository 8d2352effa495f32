// Feeds arbitrary bytes to the PNG reader as a file; only the reader's own errors may come out.
#include <cstdint>
#include <stdexcept>

#include "converters/png_image.h"
#include "converters/test_support/linked_normaliser.h"
#include "imagecore/fuzz/fuzz_input_file.h"
#include "imagecore/fuzz/read_every_word.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        imagecore::readEveryWord(
            converters::readPng(imagecore::fuzzInputFile(data, size), converters::normaliseLinked));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
