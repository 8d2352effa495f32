/*
 * Turns a pixel buffer described by the caller into a Leptonica picture owned by the returned
 * handle. The description is checked first, because the code after it computes row addresses from
 * it without looking again. Grey of 1 or 8 bits is then copied row by row, while colour and 16-bit
 * grey are converted sample by sample. Both ways step through the source by bytesPerRow and
 * through the picture by its words per line.
 */
#include "sheetnormalise/raster_pix.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "imagecore/largest_sheet.h"

namespace sheetnormalise {

namespace {

void requireConsistent(const Raster& raster) {
    const auto refuse = [](const std::string& why) {
        throw std::runtime_error("the picture is not taken: " + why);
    };
    // Zero and negative sizes are refused first: a negative one would become a huge number in the
    // unsigned casts below.
    if (raster.width <= 0 || raster.height <= 0)
        refuse("it has no pixels");
    const auto width = static_cast<std::uint64_t>(raster.width);
    const auto height = static_cast<std::uint64_t>(raster.height);
    imagecore::requireWithinLargestSheet(width, height, "the picture");
    if (raster.channels != 1 && raster.channels != 3)
        refuse(std::to_string(raster.channels) + " channels");
    const int bits = raster.bitsPerSample;
    if (!(bits == 8 || bits == 16 || (bits == 1 && raster.channels == 1)))
        refuse(std::to_string(bits) + " bits per sample with " + std::to_string(raster.channels) +
               " channels");
    // A row is rounded up to whole bytes: 9 one-bit pixels need (9 + 7) / 8 = 2 bytes. Longer rows
    // pass, their rest being padding.
    if (raster.pixels == nullptr ||
        raster.bytesPerRow < (width * static_cast<std::uint64_t>(raster.channels * bits) + 7) / 8)
        refuse("rows shorter than their pixels");
}

// The sample at `index` of a row, 8 bits (the high byte of a 16-bit one).
unsigned sample8(const unsigned char* row, int index, int bits) {
    if (bits == 8)
        return row[index];
    std::uint16_t sample;
    // Copied because a row need not be aligned for 16-bit access; a sample of 0xABCD gives 0xAB.
    std::memcpy(&sample, row + 2 * static_cast<std::size_t>(index), sizeof sample);
    return sample >> 8;
}

// 1-bit or 8-bit rows copied as they stand: Leptonica keeps the bytes of a word in the order of
// a big-endian machine.
PixHandle copiedRows(const Raster& raster) {
    PixHandle pix(pixCreateNoInit(raster.width, raster.height, raster.bitsPerSample));
    if (!pix)
        throw std::bad_alloc();
    // Only the bytes that hold pixels: bytesPerRow may exceed a row of the Pix, and copying that
    // much would run past it.
    const std::size_t bytes =
        (static_cast<std::size_t>(raster.width) * raster.bitsPerSample + 7) / 8;
    l_uint32* line = pixGetData(pix.get());
    const int wpl = pixGetWpl(pix.get());
    for (int y = 0; y < raster.height; ++y, line += wpl)
        std::memcpy(line, raster.pixels + y * raster.bytesPerRow, bytes);
    pixEndianByteSwap(pix.get());
    pixSetPadBits(pix.get(), 0);  // the row ends beyond the width, left unwritten
    return pix;
}

PixHandle sampledRows(const Raster& raster) {
    const bool colour = raster.channels == 3;
    PixHandle pix(pixCreate(raster.width, raster.height, colour ? 32 : 8));
    if (!pix)
        throw std::bad_alloc();
    l_uint32* line = pixGetData(pix.get());
    const int wpl = pixGetWpl(pix.get());
    for (int y = 0; y < raster.height; ++y, line += wpl) {
        const unsigned char* row = raster.pixels + y * raster.bytesPerRow;
        for (int x = 0; x < raster.width; ++x) {
            if (colour) {
                const int first = 3 * x;
                composeRGBPixel(static_cast<l_int32>(sample8(row, first, raster.bitsPerSample)),
                                static_cast<l_int32>(sample8(row, first + 1, raster.bitsPerSample)),
                                static_cast<l_int32>(sample8(row, first + 2, raster.bitsPerSample)),
                                line + x);
            } else {
                // The macro finds the byte's place within the word, so no byte swap follows here
                // as it does in copiedRows.
                SET_DATA_BYTE(line, x, sample8(row, x, raster.bitsPerSample));
            }
        }
    }
    return pix;
}

}  // namespace

PixHandle pixOfRaster(const Raster& raster) {
    requireConsistent(raster);
    if (raster.channels == 1 && raster.bitsPerSample != 16)
        return copiedRows(raster);
    return sampledRows(raster);
}

}  // namespace sheetnormalise
