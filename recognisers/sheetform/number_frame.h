#pragma once

#include <vector>

#include "recognisers/sheetform/text_setter.h"

namespace sheetform {

// The frame about the number block, as filled rectangles appended to `rules`: its lower edge is
// broken about the option letters over the top answer rows (the texts of Clearance::markInk).
void addNumberFrame(const std::vector<PlacedText>& texts, std::vector<Box>& rules);

}  // namespace sheetform
