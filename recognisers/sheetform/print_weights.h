#pragma once

#include "recognisers/sheetform/form_fonts.h"
#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// How much lighter and heavier than drawn a print and scan may come out: the ink's outline
// shrunk or grown by this many pixels. Rendered by poppler and thresholded at 84 % of white (a
// dark print), a ring's line is a third wider than at 50 %: half a pixel each way. Heavier than
// that, letters of a word in bold type join into blots; a pixel each way is twice the darkest
// print the recognisers are tested with.
inline constexpr int lightPrint = 1;
inline constexpr int heavyPrint = 1;

// Renders the text as the recognisers see it (1 bit, 300 dpi) as drawn, lighter and heavier,
// and throws std::invalid_argument naming the text when any component of its ink would be taken
// for a mark: by the template survey for a circle, box or marker, by a sheet's marker survey for
// a corner marker or for a blot that refuses the sheet.
void checkPrintWeights(const FormFonts& fonts, const PlacedText& text);

// Sets TestImg's measures for 300 dpi unless they are set.
void useRecognitionMeasures();

}  // namespace sheetform
