/*
 * Ties fonts, layout and drawing together for one run. The constructor places and checks what all
 * pages share, prepare does the same for one page's own texts, and the draw methods then merely
 * draw.
 */
#include "recognisers/sheetform/form_artwork.h"

#include "recognisers/sheetform/form_drawing.h"
#include "recognisers/sheetform/print_weights.h"

namespace sheetform {

// The members are built in the order the class declares them, which matters here: setter_ needs
// fonts_, and layout_ is measured with setter_.
FormArtwork::FormArtwork(const std::string& title, Language language, FormKind kind)
    : setter_(fonts_), layout_(blankFormLayout(setter_, wordingFor(language), title, kind)) {
    for (const PlacedText& text : layout_.texts)
        checkPrintWeights(fonts_, text);
}

PreparedPage FormArtwork::prepare(const PageContent& page) const {
    // Holds just the texts the page adds; those of the blank form passed this check in the
    // constructor.
    PreparedPage prepared{page, pageTexts(setter_, page, layout_)};
    for (const PlacedText& text : prepared.texts)
        checkPrintWeights(fonts_, text);
    return prepared;
}

void FormArtwork::drawBlank(cairo_t* cr) const {
    drawBlankForm(cr, fonts_, layout_);
}

void FormArtwork::drawPage(cairo_t* cr, const PreparedPage& page) const {
    drawPageContent(cr, fonts_, page.content.numbers, page.texts);
}

}  // namespace sheetform
