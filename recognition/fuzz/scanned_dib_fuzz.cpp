// Arbitrary blocks given as scanned bitmaps: refused with an error or taken, never read beyond.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "recognition/test_img.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        const TestImg sheet(data, size);
        static_cast<void>(sheet.cardinality());  // reads every word taken over
    } catch (const std::runtime_error&) {
    }
    return 0;
}
