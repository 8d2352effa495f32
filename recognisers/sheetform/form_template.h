#pragma once

#include "form_artwork.h"

#include <string>

namespace sheetform {

// Writes the blank form as the recognisers' template: a 1-bit BMP at 300 dpi, drawn
// without grey edges (a pixel is ink when its centre is). Throws std::runtime_error
// when the file cannot be written.
void writeTemplateBmp(const std::string& path, const FormArtwork& artwork);

}  // namespace sheetform
