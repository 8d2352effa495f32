#pragma once

#include <vector>

#include "recognisers/sheetform/form_artwork.h"

namespace sheetform {

// The forms as the recognisers would read them, before anything is written. The blank form,
// drawn at 300 dpi as `sheetform template` draws it, must pass the template survey and read back
// as a sheet with every field empty; each page must read back with its numbers. Throws
// std::invalid_argument naming the page and what was read otherwise.
//
// A page differs from the blank form only by its numbers' filled marks and its own texts, which
// keep out of every cut-out (text_clearance.h) and hold nothing a survey takes for a mark
// (print_weights.h). So each page is drawn only over the number block: its 24 number fields
// are judged there, and the block is surveyed for anything a sheet's marker survey would take.
// Sets TestImg's class-wide setup to the blank form as the template.
void checkFormsReadBack(const FormArtwork& artwork, const std::vector<PreparedPage>& pages);

}  // namespace sheetform
