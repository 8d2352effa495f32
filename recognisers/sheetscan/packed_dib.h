#pragma once

#include <sane/sane.h>

#include <cstddef>
#include <memory>
#include <span>

namespace scanning {

// A packed device-independent bitmap: 40-byte info header, colour table and
// pixel rows padded to 4 bytes, bottom row first.
struct PackedDib {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
};

// Builds the bitmap of one scanned frame. Line art becomes a 1-bit bitmap whose
// colour table lists white first and black second, so a set bit is a black
// pixel; grey becomes 8 bits with a grey ramp, colour 24 bits. Throws
// std::runtime_error for a frame it cannot represent.
PackedDib buildPackedDib(const SANE_Parameters& frame, std::span<const unsigned char> data,
                         int dpi);

}  // namespace scanning
