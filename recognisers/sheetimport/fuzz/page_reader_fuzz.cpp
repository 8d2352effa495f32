// Feeds arbitrary bytes to the page reader as a file (PDF, TIFF of any number of pages, or a
// picture) and reads its first pages; only the reader's own errors may come out.
#include <cstdint>

#include "imagecore/fuzz/fuzz_input_file.h"
#include "recognisers/sheetimport/fuzz/first_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sheetimport::readFirstPages(imagecore::fuzzInputFile(data, size));
    return 0;
}
