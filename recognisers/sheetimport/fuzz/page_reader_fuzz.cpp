// Feeds arbitrary bytes to the page reader as a file (PDF, TIFF of any number of pages, or a
// picture) and reads its first pages; only the reader's own errors may come out.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "imagecore/fuzz/fuzz_input_file.h"
#include "imagecore/fuzz/read_every_word.h"
#include "recognisers/sheetimport/page_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        sheetimport::PageReader reader(imagecore::fuzzInputFile(data, size));
        for (int index = 0; index < std::min(reader.count(), 3); ++index) {
            try {
                imagecore::readEveryWord(reader.page(index));
            } catch (const std::runtime_error&) {
            }
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
