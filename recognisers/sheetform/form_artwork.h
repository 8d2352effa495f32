#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "recognisers/sheetform/form_fonts.h"
#include "recognisers/sheetform/form_layout.h"
#include "recognisers/sheetform/form_wording.h"
#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// A page ready to print: what it carries, and its texts placed and checked.
struct PreparedPage {
    PageContent content;
    std::vector<PlacedText> texts;
};

// The form of one run: its fonts and the texts and lines every page carries, placed once.
class FormArtwork {
  public:
    // Throws std::invalid_argument for a title that cannot be printed,
    // std::runtime_error when DejaVu Sans is missing.
    FormArtwork(const std::string& title, Language language, FormKind kind = FormKind::blank);

    // The page's own texts placed and checked like the blank form's (text_clearance.h,
    // print_weights.h). Throws std::invalid_argument for a text that cannot be printed.
    PreparedPage prepare(const PageContent& page) const;

    // On a context whose user space is the page in pixels at 300 dpi, y downwards.
    // drawBlank: what every page carries; drawPage: a page's own marks and texts, over it.
    void drawBlank(cairo_t* cr) const;
    void drawPage(cairo_t* cr, const PreparedPage& page) const;

  private:
    FormFonts fonts_;
    TextSetter setter_;
    FormLayout layout_;
};

}  // namespace sheetform
