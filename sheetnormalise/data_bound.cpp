#include "sheetnormalise/data_bound.h"

#include <algorithm>
#include <stdexcept>

namespace sheetnormalise {

namespace {

std::uint64_t ceilDivided(std::uint64_t a, std::uint64_t b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

// The bytes of the page's decoded samples, as its strips or tiles hold them.
std::uint64_t decodedBytes(TIFF* tiff, std::uint32_t height) {
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    std::uint16_t samples = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const std::uint64_t plane = TIFFVStripSize64(tiff, height);
    return planar == PLANARCONFIG_SEPARATE ? plane * samples : plane;
}

// The bytes of the strips or tiles that lie within the file: a count beyond it is cut at its end,
// and strips that share bytes hold no more than the file.
std::uint64_t dataBytes(TIFF* tiff, std::uint64_t fileBytes) {
    const std::uint32_t count =
        TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    std::uint64_t sum = 0;
    for (std::uint32_t k = 0; k < count && sum < fileBytes; ++k) {
        const std::uint64_t offset =
            std::min<std::uint64_t>(TIFFGetStrileOffset(tiff, k), fileBytes);
        sum += std::min<std::uint64_t>(TIFFGetStrileByteCount(tiff, k), fileBytes - offset);
    }
    return std::min(sum, fileBytes);
}

// A bit for every block of the first component, which TIFF's JPEG pages keep at full size
// (luminance, or grey).
std::uint64_t leastJpegData(std::uint64_t width, std::uint64_t height) {
    return ceilDivided(ceilDivided(width, 8) * ceilDivided(height, 8), 8);
}

const Expansion* expansionOf(std::uint16_t compression) {
    switch (compression) {
        case COMPRESSION_NONE:
            return &uncompressed;
        case COMPRESSION_PACKBITS:
            return &packBits;
        case COMPRESSION_LZW:
            return &lzw;
        case COMPRESSION_ADOBE_DEFLATE:
        case COMPRESSION_DEFLATE:
            return &deflated;
        default:
            return nullptr;
    }
}

}  // namespace

std::uint64_t leastData(std::uint64_t decodedBytes, const Expansion& code) {
    // The largest sheet at 65535 x 65535 bits a pixel is under 2^58 bytes: times 12 within 64 bits.
    return ceilDivided(decodedBytes * code.encoded, code.decoded);
}

std::string unheldReason(const DeclaredPicture& picture, std::uint64_t leastBytes,
                         const std::string& told) {
    if (picture.dataBytes >= leastBytes)
        return {};
    return "is " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
           " pixels of " + std::to_string(picture.bitsPerPixel) + " bits, which need at least " +
           std::to_string(leastBytes) + " bytes of data (" + told + "); it has " +
           std::to_string(picture.dataBytes);
}

void requireHeld(const DeclaredPicture& picture, std::uint64_t leastBytes, const std::string& told,
                 const std::string& name) {
    const std::string reason = unheldReason(picture, leastBytes, told);
    if (!reason.empty())
        throw std::runtime_error(name + " " + reason);
}

std::string tiffPageUnheld(TIFF* tiff, std::uint64_t fileBytes) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bits = 1;
    std::uint16_t samples = 1;
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    const DeclaredPicture picture{width, height, std::uint64_t{bits} * samples,
                                  dataBytes(tiff, fileBytes)};
    if (picture.bitsPerPixel <= 1)
        return {};
    if (compression == COMPRESSION_JPEG || compression == COMPRESSION_OJPEG)
        return unheldReason(picture, leastJpegData(width, height), jpegBlockInABit);
    const Expansion* code = expansionOf(compression);
    if (code == nullptr)
        return "is compressed with code " + std::to_string(compression) +
               " (whose data can hold a picture of any size); pictures of more than 1 bit a pixel "
               "are taken uncompressed or in PackBits, LZW, deflate or JPEG";
    return unheldReason(picture, leastData(decodedBytes(tiff, height), *code), code->told);
}

}  // namespace sheetnormalise
