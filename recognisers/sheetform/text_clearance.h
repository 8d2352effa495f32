#pragma once

#include <vector>

#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// Where the form guarantees that no printed text is ever read as a mark or a marker.
//
// The recognisers look at text in two ways. The template survey accepts a component
// whose x and y extents differ by at most 2 as a circle from an x extent of 33, as a
// box from 41, and as a marker from 1500 pixels; a sheet's marker survey takes a
// marker from 1728 pixels and examines a blot from 4608. And each field is judged on
// its 96 x 96 cut-out, where any ink counts.
//
// checkClearance enforces, for every text of a page:
//  1. its ink is at most maxTextInkHeight (26) pixels high. A clean raster of it spans
//     at most 27 rows, and a print and scan that spreads ink by 2 pixels each way 31
//     rows, so any text component has a y extent of at most 30: square enough for the
//     template survey only with an x extent of at most 32 (no circle, no box), and at
//     most 33 x 31 = 1023 pixels (no marker, no blot, wherever it lies);
//  2. its ink keeps textClearance pixels away from every field's cut-out and from the
//     square about every corner marker that a cut-out of it would be: no field sees it;
//  3. its ink keeps textClearance pixels away from every other text's ink, so that
//     components of two lines never join into a higher one (rule 1 holds per line);
//  4. it stays within the page, pageMargin pixels from every edge.
// The question numbers and option letters of the lowest answer rows lie in the lower
// marker band, beside their marks; by rule 1 they cannot be taken for a marker there.
// The title and the instructions are placed between the bands (form_layout.cpp).
inline constexpr double textClearance = 4;
inline constexpr double pageMargin = 100;

// Throws std::logic_error naming the first text that breaks a rule.
void checkClearance(const std::vector<PlacedText>& texts);

}  // namespace sheetform
