// What a picture's encoded data can hold. A header may declare any size up to the largest sheet,
// and readers allocate the whole picture before they decode data that may never fill it; so the
// declared picture is checked first against the least data that its code needs for it, from the
// codes' own limits. A file that a real scanner or program wrote is always within them.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <string>

namespace sheetnormalise {

// The most that a code expands its data: `decoded` bytes from `encoded` bytes.
struct Expansion {
    std::uint64_t decoded;
    std::uint64_t encoded;
    const char* told;  // how the refusal names the limit
};

inline constexpr Expansion uncompressed{1, 1, "uncompressed"};
// Deflate (zlib, PNG, TIFF): a match of 258 bytes costs one bit of length code and one of distance.
inline constexpr Expansion deflated{1032, 1, "deflate expands at most 1032 times"};
// LZW with codes of at most 12 bits: a code stands for at most 4096 bytes.
inline constexpr Expansion lzw{4096 * 8, 12, "LZW expands at most 2731 times"};
// PackBits: two bytes repeat a byte at most 128 times (a literal run is longer than its bytes).
inline constexpr Expansion packBits{64, 1, "PackBits expands at most 64 times"};

// Huffman-coded JPEG codes every block of 8 x 8 samples of every component in a bit at least (its
// DC difference), and in a sequential scan in two (an end of block follows). Arithmetic coding
// can code a blank block in a small fraction of a bit; scanners do not write it, and it is held
// to a bit a block.
inline constexpr const char* jpegBlockInABit =
    "JPEG codes every block of 8 x 8 samples in a bit at least";
inline constexpr const char* jpegBlockInTwoBits =
    "sequential JPEG codes every block of 8 x 8 samples in 2 bits at least";
inline constexpr const char* arithmeticJpegBlock =
    "arithmetic-coded JPEG is taken at a bit for every block of 8 x 8 samples at least";

// A picture as its header declares it, and the encoded bytes there are to hold it (at most the
// file's).
struct DeclaredPicture {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    std::uint64_t dataBytes = 0;
};

// The least encoded bytes that hold `decodedBytes` at the code's most expansion.
std::uint64_t leastData(std::uint64_t decodedBytes, const Expansion& code);

// Empty when the data holds the picture, which needs at least `leastBytes`; else the reason, as
// "is W x H pixels of B bits, which need at least N bytes of data (TOLD); it has D".
std::string unheldReason(const DeclaredPicture& picture, std::uint64_t leastBytes,
                         const std::string& told);

// Throws std::runtime_error "NAME " + the reason when the data does not hold the picture.
void requireHeld(const DeclaredPicture& picture, std::uint64_t leastBytes, const std::string& told,
                 const std::string& name);

// The same for the TIFF's current page, from its strips or tiles within a file of `fileBytes`:
// empty when held, else the reason. A 1-bit page needs no bound (the largest sheet is 35 MB of
// it), and so needs none of the codes that hold only black and white (CCITT, JBIG); a page of
// more bits is taken in a code whose expansion is bounded (uncompressed, PackBits, LZW, deflate,
// JPEG).
std::string tiffPageUnheld(TIFF* tiff, std::uint64_t fileBytes);

}  // namespace sheetnormalise
