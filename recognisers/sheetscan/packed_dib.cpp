/*
 * Converts one frame from a SANE scanner into a bitmap held in a single memory block.
 * buildPackedDib() first picks a layout from the frame's format and depth, then checks the size
 * and line count, and after that allocates the block. The header and colour table are written at
 * the front, and the lines are copied behind them in reverse order. The layout's bit count and
 * colour count steer the later steps, so header, table and pixel rows must agree on them.
 */
#include "recognisers/sheetscan/packed_dib.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace scanning {

namespace {

constexpr std::size_t infoHeaderSize = 40;

void putU16(unsigned char* at, std::uint16_t value) {
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void putU32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Table entries are blue, green, red and a reserved zero; equal components give grey.
void putColour(unsigned char* at, unsigned char grey) {
    at[0] = at[1] = at[2] = grey;
    at[3] = 0;
}

// Reads one sample of a line as an 8-bit value (16-bit samples are in host order).
unsigned char sample8(const unsigned char* line, int index, int depth) {
    // For 16-bit samples the high byte is kept, so 0x12FF becomes 0x12. They are read with memcpy
    // because the line need not be aligned for them.
    if (depth == 8)
        return line[index];
    std::uint16_t wide;
    std::memcpy(&wide, line + 2 * index, sizeof wide);
    return static_cast<unsigned char>(wide >> 8);
}

struct Layout {
    int bitCount;
    std::uint32_t colours;
};

// Decides the output form from format and depth together; a combination without a case throws
// before memory is allocated. Colour gets no table, since its pixels hold the components
// themselves.
Layout layoutOf(const SANE_Parameters& frame) {
    const bool wideEnough = frame.depth == 8 || frame.depth == 16;
    if (frame.format == SANE_FRAME_GRAY && frame.depth == 1)
        return {1, 2};
    if (frame.format == SANE_FRAME_GRAY && wideEnough)
        return {8, 256};
    if (frame.format == SANE_FRAME_RGB && wideEnough)
        return {24, 0};
    throw std::runtime_error(
        "The scanner delivered an image format that cannot be handled (frame " +
        std::to_string(frame.format) + ", " + std::to_string(frame.depth) + " bits per sample).");
}

void writeHeader(unsigned char* dib, const Layout& layout, int width, int height,
                 std::size_t imageSize, int dpi) {
    // An inch is 0.0254 m, so 300 dpi becomes 11811 pixels per metre.
    const auto pelsPerMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    putU32(dib, infoHeaderSize);
    putU32(dib + 4, static_cast<std::uint32_t>(width));
    // A positive height tells bitmap readers that the bottom row comes first, which is the order
    // buildPackedDib() copies in.
    putU32(dib + 8, static_cast<std::uint32_t>(height));
    putU16(dib + 12, 1);
    putU16(dib + 14, static_cast<std::uint16_t>(layout.bitCount));
    putU32(dib + 16, 0);
    putU32(dib + 20, static_cast<std::uint32_t>(imageSize));
    putU32(dib + 24, pelsPerMetre);
    putU32(dib + 28, pelsPerMetre);
    putU32(dib + 32, layout.colours);
    putU32(dib + 36, 0);
    unsigned char* table = dib + infoHeaderSize;
    if (layout.bitCount == 1) {
        // SANE line art uses a set bit for black, so with white as entry 0 the bits can be copied
        // without inverting.
        putColour(table, 255);
        putColour(table + 4, 0);
    } else {
        for (std::uint32_t i = 0; i < layout.colours; ++i)
            putColour(table + 4 * i, static_cast<unsigned char>(i));
    }
}

void copyLine(unsigned char* row, const unsigned char* line, const Layout& layout,
              const SANE_Parameters& frame) {
    const int width = frame.pixels_per_line;
    switch (layout.bitCount) {
        case 1: {
            const int fullBytes = (width + 7) / 8;
            std::memcpy(row, line, static_cast<std::size_t>(fullBytes));
            // Clears the bits past the last pixel. With width 10 the row has 2 bytes and the mask
            // for the second is 0xC0.
            if (width % 8 != 0)
                row[fullBytes - 1] &= static_cast<unsigned char>(0xFF << (8 - width % 8));
            break;
        }
        case 8:
            for (int x = 0; x < width; ++x)
                row[x] = sample8(line, x, frame.depth);
            break;
        default:
            // SANE sends red, green, blue; the index 2 - c turns them into the bitmap's blue,
            // green, red.
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    row[3 * x + 2 - c] = sample8(line, 3 * x + c, frame.depth);
    }
}

}  // namespace

PackedDib buildPackedDib(const SANE_Parameters& frame, std::span<const unsigned char> data,
                         int dpi) {
    const Layout layout = layoutOf(frame);
    const int width = frame.pixels_per_line;
    if (width <= 0 || frame.bytes_per_line <= 0)
        throw std::runtime_error("The scanner delivered an image without pixels.");
    const auto lineBytes = static_cast<std::size_t>(frame.bytes_per_line);
    // Whole lines only; a partial line at the end of the data is dropped.
    const std::size_t available = data.size() / lineBytes;
    // A negative line count means the scanner did not know the height in advance, so the data
    // decides it.
    const std::size_t height = frame.lines < 0 ? available : static_cast<std::size_t>(frame.lines);
    if (height > available)
        throw std::runtime_error("The scanner delivered fewer lines than announced.");

    // Rounds the row up to whole 32-bit words: 10 pixels of 1 bit take 4 bytes, 2 pixels of 24
    // bits take 8.
    const std::size_t stride = (static_cast<std::size_t>(width) * layout.bitCount + 31) / 32 * 4;
    const std::size_t pixelOffset = infoHeaderSize + 4 * std::size_t{layout.colours};
    PackedDib dib;
    dib.size = pixelOffset + stride * height;
    dib.bytes = std::make_unique<unsigned char[]>(dib.size);  // zeroed, so padding is 0
    writeHeader(dib.bytes.get(), layout, width, static_cast<int>(height), stride * height, dpi);
    for (std::size_t r = 0; r < height; ++r) {
        // Output row 0 reads the last scanned line. Steps use lineBytes, so spare bytes at the end
        // of a scanned line are skipped.
        const unsigned char* line = data.data() + (height - 1 - r) * lineBytes;
        copyLine(dib.bytes.get() + pixelOffset + r * stride, line, layout, frame);
    }
    return dib;
}

}  // namespace scanning
