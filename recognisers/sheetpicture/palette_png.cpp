/*
 * Writes a picture as a PNG with a palette where its colours allow it, and in true colour
 * otherwise. A first pass over the pixels gathers the palette and an index for each pixel;
 * writePalettePng then chooses the format and gives the PNG writer a function that supplies one
 * row at a time. That function refers to local buffers, so the writing has to finish before they
 * go out of scope.
 */
#include "recognisers/sheetpicture/palette_png.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/png_file.h"

namespace sheetpicture {

namespace {

const uint32_t* row(const unsigned char* pixels, int stride, int y) {
    // `stride` counts bytes, so the offset is added before the cast to words.
    return reinterpret_cast<const uint32_t*>(pixels + static_cast<std::size_t>(y) * stride);
}

struct Indexed {
    std::vector<uint32_t> palette;
    std::vector<unsigned char> indices;  // one byte a pixel, rows packed
};

// Palette indices of every pixel, or nothing when there are more than 256 colours.
std::optional<Indexed> indexed(const unsigned char* pixels, int width, int height, int stride) {
    Indexed result;
    result.indices.resize(static_cast<std::size_t>(width) * height);
    // No masked colour can equal this value, so the first pixel is sure to be looked up.
    uint32_t last = 0xffffffff;
    unsigned char lastIndex = 0;
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* line = row(pixels, stride, y);
        for (int x = 0; x < width; ++x, ++at) {
            // The top byte carries no colour; left in, it could split one colour into several
            // palette entries.
            const uint32_t colour = line[x] & 0xffffff;
            if (colour != last) {
                std::size_t i = 0;
                // The search is linear, but runs only where the colour differs from the pixel
                // before. Entries stand in order of first appearance.
                while (i < result.palette.size() && result.palette[i] != colour)
                    ++i;
                if (i == result.palette.size()) {
                    // A colour not found among 256 entries is the 257th, one more than a byte can
                    // number.
                    if (i == 256)
                        return std::nullopt;
                    result.palette.push_back(colour);
                }
                last = colour;
                lastIndex = static_cast<unsigned char>(i);
            }
            result.indices[at] = lastIndex;
        }
    }
    return result;
}

}  // namespace

void writePalettePng(const unsigned char* pixels, int width, int height, int stride,
                     const std::string& path) {
    const std::optional<Indexed> picture = indexed(pixels, width, height, stride);
    platform::PngFormat format{.width = width, .height = height, .runLength = true};
    std::vector<unsigned char> packed;
    platform::PngRows rows;
    if (picture) {
        format.colour = platform::PngColour::palette;
        // 16 colours still fit in 4 bits a pixel; 17 need 8.
        format.bitDepth = picture->palette.size() <= 16 ? 4 : 8;
        for (const uint32_t colour : picture->palette)
            format.palette.push_back({static_cast<unsigned char>(colour >> 16),
                                      static_cast<unsigned char>(colour >> 8),
                                      static_cast<unsigned char>(colour)});
        // Two pixels share a byte, rounded up: a width of 5 takes 3 bytes.
        packed.resize((width + 1) / 2);
        // The 4-bit rows all use the same buffer, so a returned row holds until the next call.
        rows = [&](int y) -> const unsigned char* {
            const unsigned char* indices =
                picture->indices.data() + static_cast<std::size_t>(y) * width;
            if (format.bitDepth == 8)
                return indices;
            // The left pixel goes into the high half: indices 3 and 10 give 0x3a. An odd last
            // pixel is paired with 0.
            for (int x = 0; x < width; x += 2)
                packed[x / 2] = static_cast<unsigned char>((indices[x] << 4) |
                                                           (x + 1 < width ? indices[x + 1] : 0));
            return packed.data();
        };
    } else {
        format.colour = platform::PngColour::rgb;
        format.bitDepth = 8;
        packed.resize(static_cast<std::size_t>(width) * 3);
        rows = [&](int y) -> const unsigned char* {
            const uint32_t* line = row(pixels, stride, y);
            for (int x = 0; x < width; ++x) {
                packed[x * 3] = static_cast<unsigned char>(line[x] >> 16);
                packed[x * 3 + 1] = static_cast<unsigned char>(line[x] >> 8);
                packed[x * 3 + 2] = static_cast<unsigned char>(line[x]);
            }
            return packed.data();
        };
    }
    try {
        platform::writePngFile(path, format, rows);
    } catch (const platform::PngError& e) {
        // Callers are promised std::runtime_error, so the writer's own exception type is replaced
        // and its message kept.
        throw std::runtime_error(e.what());
    }
}

}  // namespace sheetpicture
