#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "recognisers/sheetform/form_fonts.h"
#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/sheet_numbers.h"
#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// The form of one run: its fonts and the texts of every page, placed once.
class FormArtwork {
  public:
    // Throws std::invalid_argument for a title that cannot be printed,
    // std::runtime_error when DejaVu Sans is missing.
    FormArtwork(const std::string& title, Language language);

    // On a context whose user space is the page in pixels at 300 dpi, y downwards.
    // drawBlank: what every page carries; drawNumbers: a page's pre-printed numbers,
    // drawn over it.
    void drawBlank(cairo_t* cr) const;
    void drawNumbers(cairo_t* cr, const SheetNumbers& numbers) const;

  private:
    FormFonts fonts_;
    TextSetter setter_;
    std::vector<PlacedText> texts_;
};

}  // namespace sheetform
