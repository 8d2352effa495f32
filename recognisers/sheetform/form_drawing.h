#pragma once

#include <cairo.h>

#include <vector>

#include "recognisers/sheetform/form_fonts.h"
#include "recognisers/sheetform/form_layout.h"
#include "recognisers/sheetform/sheet_numbers.h"
#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// Drawing on a context whose user space is the page in pixels at 300 dpi, y downwards
// from the top edge (cairo's way); the sheet geometry's y upwards is turned here.

// The form as every page carries it: corner markers, every answer and number mark
// printed empty, the texts and the lines.
void drawBlankForm(cairo_t* cr, const FormFonts& fonts, const FormLayout& layout);

// What a page adds over the blank form: the marks of its numbers' 1 bits filled in, and its
// texts.
void drawPageContent(cairo_t* cr, const FormFonts& fonts, const SheetNumbers& numbers,
                     const std::vector<PlacedText>& texts);

// One text.
void drawText(cairo_t* cr, const FormFonts& fonts, const PlacedText& text);

}  // namespace sheetform
