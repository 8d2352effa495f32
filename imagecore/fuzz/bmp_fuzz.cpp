// Feeds arbitrary bytes to the BMP reader as a file; only the reader's own errors may come out.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "imagecore/euclidean_space.h"
#include "imagecore/fuzz/fuzz_input_file.h"
#include "imagecore/fuzz/read_every_word.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Space2d::Set image;
    try {
        image.readBmp(imagecore::fuzzInputFile(data, size).c_str());
        imagecore::readEveryWord(image);
    } catch (const std::runtime_error&) {
    } catch (const std::string&) {
    }
    return 0;
}
