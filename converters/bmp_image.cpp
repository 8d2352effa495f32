/*
 * Wraps the BMP reading and writing members of a set as free functions on a path, the shape in
 * which a converter takes its reader and writer.
 */
#include "converters/bmp_image.h"

#include <cstdint>

#include "imagecore/bmp.h"

namespace converters {

Space2d::Set readBmpFile(const std::string& path) {
    Space2d::Set image;
    image.readBmp(path.c_str());
    return image;
}

void writeBmpFile(const Space2d::Set& image, const std::string& path) {
    image.writeBmp(path.c_str(), BmpHeader<uint32_t, 2>::bitmapType);
}

}  // namespace converters
