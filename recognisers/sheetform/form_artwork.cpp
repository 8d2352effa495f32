/*
 * Places the form's fixed texts once, at construction, and draws pages from them. The digits are
 * placed anew for each call of drawNumbers and checked against those same texts.
 */
#include "recognisers/sheetform/form_artwork.h"

#include "recognisers/sheetform/form_drawing.h"
#include "recognisers/sheetform/form_layout.h"

namespace sheetform {

FormArtwork::FormArtwork(const std::string& title, Language language)
    : setter_(fonts_), texts_(blankFormTexts(setter_, wordingFor(language), title)) {}

void FormArtwork::drawBlank(cairo_t* cr) const {
    drawBlankForm(cr, fonts_, texts_);
}

void FormArtwork::drawNumbers(cairo_t* cr, const SheetNumbers& numbers) const {
    sheetform::drawNumbers(cr, fonts_, numbers, numbersText(setter_, numbers, texts_));
}

}  // namespace sheetform
