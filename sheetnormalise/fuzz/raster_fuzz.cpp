// Feeds arbitrary bytes to the normalisation of a raster in memory: an 8-byte header (width and
// height, 16 bits each, channels, bits per sample, resolution in dpi, 16 bits; little-endian),
// then the rows; only its own errors may come out.
#include <cstdint>
#include <stdexcept>

#include "imagecore/fuzz/read_every_word.h"
#include "sheetnormalise/sheet_normalise.h"

namespace {

constexpr size_t headerBytes = 8;

int field16(const uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < headerBytes)
        return 0;
    sheetnormalise::Raster raster;
    raster.width = field16(data);
    raster.height = field16(data + 2);
    raster.channels = data[4];
    raster.bitsPerSample = data[5];
    raster.dpiX = raster.dpiY = field16(data + 6);
    const size_t rowBits =
        static_cast<size_t>(raster.width) * raster.channels * raster.bitsPerSample;
    raster.bytesPerRow = (rowBits + 7) / 8;
    raster.pixels = data + headerBytes;
    // The raster's rows must lie within the input.
    if (raster.height > 0 &&
        raster.bytesPerRow * static_cast<size_t>(raster.height) > size - headerBytes)
        return 0;
    try {
        imagecore::readEveryWord(sheetnormalise::normaliseRaster(raster));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
