#pragma once

#include <string>
#include <vector>

#include "recognisers/sheetform/form_artwork.h"
#include "recognisers/sheetform/sheet_numbers.h"

namespace sheetform {

// Writes a vector PDF to `path`: one A4 page per entry of `pages`, the blank form with
// that page's numbers. The blank form is stored once and shown on every page.
// Throws std::runtime_error when the file cannot be written.
void writeFormsPdf(const std::string& path, const FormArtwork& artwork,
                   const std::vector<SheetNumbers>& pages, const std::string& title);

}  // namespace sheetform
