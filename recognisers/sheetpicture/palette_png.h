// Writing a drawn picture of few colours as a palette PNG: a fraction of the bytes and of
// the time of a true-colour one.
#pragma once

#include <cstdint>
#include <string>

namespace sheetpicture {

// pixels: rows of 0x00RRGGBB words, `stride` bytes apart, top row first. A picture of more
// than 256 colours is written in true colour. Throws std::runtime_error with the reason when
// the file cannot be written.
void writePalettePng(const unsigned char* pixels, int width, int height, int stride,
                     const std::string& path);

}  // namespace sheetpicture
