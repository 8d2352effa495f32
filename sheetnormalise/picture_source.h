// Where a picture's bytes are, a file or a block in memory, as Leptonica's readers and a stdio
// stream (for PNG) take them, and the normalisation of the picture found there.
#pragma once

#include <leptonica/allheaders.h>

#include <functional>
#include <string>

#include "imagecore/euclidean_space.h"
#include "platform/stdio_file.h"

namespace sheetnormalise {

// What a picture's header declares.
struct PictureHeader {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

struct PictureSource {
    std::function<bool(int*)> format;
    std::function<bool(int page, PictureHeader*)> header;
    std::function<PIX*(int page)> read;
    std::function<platform::StdioFile()> stream;
};

inline bool isTiff(int format) {
    return L_FORMAT_IS_TIFF(format);
}

// The picture of `page` (TIFF pages from 0) as a 1-bit 300-dpi sheet; `name` only appears in
// error texts.
Space2d::Set normalised(const PictureSource& source, const std::string& name, int page);

}  // namespace sheetnormalise
