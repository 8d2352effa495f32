#pragma once

#include <string>
#include <vector>

#include "recognisers/sheetform/form_artwork.h"

namespace sheetform {

// Writes a vector PDF to `path`: one A4 page per entry of `pages`, the blank form with that
// page's own marks and texts. The blank form is stored once and shown on every page.
// Throws std::runtime_error when the file cannot be written.
void writeFormsPdf(const std::string& path, const FormArtwork& artwork,
                   const std::vector<PreparedPage>& pages, const std::string& title);

}  // namespace sheetform
