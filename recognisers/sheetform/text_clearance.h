#pragma once

#include <vector>

#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// Where the form guarantees that no printed text or line is ever read as a mark or a marker.
//
// The recognisers look at the paper in two ways. The template survey and a sheet's marker
// survey take components by their pixel count, extents and place; what no text component may
// ever be, drawn or printed lighter or heavier, is checked on its raster (print_weights.h).
// And each field is judged on its 96 x 96 cut-out.
//
// checkClearance enforces, for every text of a page:
//  1. its ink keeps textClearance pixels away from every field's cut-out and from the square
//     about every corner marker that a cut-out of it would be: no field sees it. The option
//     letters over the top answer rows (Clearance::markInk) stand where the cut-outs of the top
//     row and of the lowest number row meet and reach into both; their ink keeps
//     markInkClearance pixels from the ink of every mark, filled or not, and the part of their
//     ink box inside any cut-out, grown by heavyPrint (print_weights.h), covers fewer than
//     letterAreaLimit pixels. In a cut-out the recognisers keep only the ink under the mark's
//     mask: the silhouette of the ink with its holes filled, opened by five steps, without
//     parts of fewer than 800 pixels. So a part of a letter, whatever holes it closes, is
//     dropped, and 12 pixels (10 printed heavily, 8 after the thickening of the first, third
//     and fourth numbers' marks) keep it from joining a mark's mask;
//  2. its ink keeps textGap pixels away from every other text's ink, so that two texts never
//     join, even printed heavily, and each can be checked on its own;
//  3. it stays within the page, pageMargin pixels from every edge.
// checkRules enforces for the lines of the form (filled rectangles: the number block's frame,
// the lines to write on) that they keep out of every cut-out and corner marker's square,
// pageMargin from the edges and textGap from every text. The frame's lower edge runs in the
// 4-pixel gap between the cut-outs of the top answer row and of the lowest number row: one
// pixel from each, so that a heavy print puts at most a row of a thin line into a cut-out's
// margin, which the mask leaves out.
inline constexpr double textClearance = 4;
inline constexpr double markInkClearance = 12;
inline constexpr double letterAreaLimit = 800;
inline constexpr double textGap = 6;
inline constexpr double pageMargin = 100;

// Throws std::logic_error naming the first text that breaks a rule.
void checkClearance(const std::vector<PlacedText>& texts);

// Throws std::logic_error when a line breaks a rule.
void checkRules(const std::vector<Box>& rules, const std::vector<PlacedText>& texts);

}  // namespace sheetform
