// Whether a template lies straight enough on its scan for its marks to sort into the layout.
#pragma once

#include <vector>

#include "imagecore/sorter.h"

namespace recognition {

// Throws std::runtime_error ("Sheet template refused: ...") unless the four corner markers among
// the sorted centres (0, 1, 276 and 277) form an upright rectangle within the frame bounds, and
// the marks between them, in reading order, run along level rows: left to right within a row,
// row after row upwards, each answer row of the layout a row of its own.
void checkTemplatePlacement(const std::vector<Pair>& sortedCentres);

}  // namespace recognition
