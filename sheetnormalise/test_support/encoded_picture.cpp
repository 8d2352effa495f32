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
            return size >= signatureBytes && findFileFormatBuffer(bytes, format) == 0;
        },
        [bytes, size](int n, int* width, int* height) {
            int format = IFF_UNKNOWN;
            findFileFormatBuffer(bytes, &format);
            if (isTiff(format))
                return readHeaderMemTiff(bytes, size, n, width, height, nullptr, nullptr, nullptr,
                                         nullptr, nullptr) == 0;
            return pixReadHeaderMem(bytes, size, nullptr, width, height, nullptr, nullptr,
                                    nullptr) == 0;
        },
        [bytes, size](int n) {
            return n == 0 ? pixReadMem(bytes, size) : pixReadMemTiff(bytes, size, n);
        },
        [bytes, size] {
            return platform::StdioFile(fmemopen(const_cast<unsigned char*>(bytes), size, "rb"));
        }};
    return normalised(source, name, page);
}

}  // namespace sheetnormalise
