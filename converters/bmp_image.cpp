#include "bmp_image.h"

Space2d::Set readBmpFile(const std::string& path) {
    Space2d::Set image;
    image.readBmp(path.c_str());
    return image;
}

void writeBmpFile(const Space2d::Set& image, const std::string& path) {
    constexpr unsigned bitmapFileType = 19778;  // "BM"
    image.writeBmp(path.c_str(), bitmapFileType);
}
