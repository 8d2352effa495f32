/*
 * Decides from the two sides alone whether a picture fits on the largest sheet, and words the
 * error thrown when it does not.
 */
#include "imagecore/largest_sheet.h"

#include <algorithm>
#include <stdexcept>

namespace imagecore {

bool withinLargestSheet(std::uint64_t width, std::uint64_t height) {
    // Sorting the sides covers both orientations: 19900 x 14100 fits, while 15000 x 15000 fails on
    // its shorter side.
    return std::min(width, height) <= largestSheetShortSide &&
           std::max(width, height) <= largestSheetLongSide;
}

std::string largerThanLargestSheet(std::uint64_t width, std::uint64_t height) {
    return "is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than the largest sheet taken (" +
           std::to_string(largestSheetShortSide) + " x " + std::to_string(largestSheetLongSide) +
           " pixels: A3 at 1200 dpi)";
}

void requireWithinLargestSheet(std::uint64_t width, std::uint64_t height, const std::string& name) {
    if (!withinLargestSheet(width, height))
        throw std::runtime_error(name + " " + largerThanLargestSheet(width, height));
}

}  // namespace imagecore
