// Feeds arbitrary bytes to the normalisation of a picture file in memory (PNG through our libpng
// reader, TIFF, BMP, JPEG and PNM through Leptonica's); only its own errors may come out.
#include <cstdint>
#include <stdexcept>

#include "imagecore/fuzz/read_every_word.h"
#include "sheetnormalise/test_support/encoded_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        imagecore::readEveryWord(sheetnormalise::normaliseEncoded(data, size, "input"));
        imagecore::readEveryWord(sheetnormalise::normaliseEncoded(data, size, "input", 1));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
