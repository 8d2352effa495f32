#pragma once

#include <string>

#include "recognisers/sheetform/form_artwork.h"

namespace sheetform {

// Writes the blank form as the recognisers' template: a 1-bit BMP at 300 dpi, drawn
// without grey edges (a pixel is ink when its centre is). Throws std::runtime_error
// when the file cannot be written.
void writeTemplateBmp(const std::string& path, const FormArtwork& artwork);

}  // namespace sheetform
