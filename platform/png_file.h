// Writing a PNG file through libpng: 1-bit or 8-bit grey, palette or true colour.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A PNG that could not be written; what() is the reason, libpng's or the system's.
class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class PngColour { grey, palette, rgb };

struct PngFormat {
    int width = 0;
    int height = 0;
    int bitDepth = 1;  // bits per sample (per palette index for a palette)
    PngColour colour = PngColour::grey;
    std::vector<std::array<unsigned char, 3>> palette{};  // red, green, blue; palette only
    int pixelsPerMetre = 0;  // when > 0: the resolution, written in a pHYs chunk
    // Level 6, run-length deflate and no row filter, for drawn pictures of few colours;
    // otherwise libpng's defaults.
    bool runLength = false;
};

// Row y (0 at the top) in the PNG's own packing, valid until the next call.
using PngRows = std::function<const unsigned char*(int y)>;

// Writes the picture to `path` (created or emptied) and closes it. Throws PngError; libpng's
// errors never cross its own frames as exceptions.
void writePngFile(const std::string& path, const PngFormat& format, const PngRows& rows);

}  // namespace platform
