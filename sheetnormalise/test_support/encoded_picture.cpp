/*
 * Feeds normalised() from a block of memory through four callbacks: find the format, read a page's
 * header, decode a page, open a stream. They hold only the pointer and size, so the bytes must
 * stay in place until normalised() returns.
 */
#include "sheetnormalise/test_support/encoded_picture.h"

#include <stdio.h>

#include "platform/stdio_file.h"
#include "sheetnormalise/picture_source.h"

namespace sheetnormalise {

Space2d::Set normaliseEncoded(const unsigned char* bytes, std::size_t size, const std::string& name,
                              int page) {
    // Leptonica looks at the first 12 bytes for the format.
    constexpr std::size_t signatureBytes = 12;
    const PictureSource source{
        [bytes, size](int* format) {
            // The size is tested first because findFileFormatBuffer is not told where the bytes
            // end.
            return size >= signatureBytes && findFileFormatBuffer(bytes, format) == 0;
        },
        [bytes, size](int n, PictureHeader* header) {
            int format = IFF_UNKNOWN;
            findFileFormatBuffer(bytes, &format);
            int bits = 0;
            int samples = 0;
            const bool read =
                isTiff(format) ? readHeaderMemTiff(bytes, size, n, &header->width, &header->height,
                                                   &bits, &samples, nullptr, nullptr, nullptr) == 0
                               : pixReadHeaderMem(bytes, size, nullptr, &header->width,
                                                  &header->height, &bits, &samples, nullptr) == 0;
            header->bitsPerPixel = bits * samples;
            return read;
        },
        [bytes, size](int n) {
            // Page 0 can be of any format, which pixReadMem detects; later pages are read as TIFF.
            return n == 0 ? pixReadMem(bytes, size) : pixReadMemTiff(bytes, size, n);
        },
        [bytes, size] {
            // fmemopen wants a non-const pointer, but a stream opened with "rb" cannot write
            // through it.
            return platform::StdioFile(fmemopen(const_cast<unsigned char*>(bytes), size, "rb"));
        }};
    return normalised(source, name, page);
}

}  // namespace sheetnormalise
