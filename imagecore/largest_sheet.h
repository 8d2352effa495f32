// The largest picture any reader takes: an A3 page at 1200 dpi, upright or turned. Checked from a
// file's header before anything is allocated for its pixels.
#pragma once

#include <cstdint>
#include <string>

namespace imagecore {

inline constexpr std::uint64_t largestSheetShortSide = 14100;  // 297 mm at 1200 dpi, with margin
inline constexpr std::uint64_t largestSheetLongSide = 19900;   // 420 mm at 1200 dpi, with margin

// True when a width x height picture fits on the largest sheet, upright or turned.
bool withinLargestSheet(std::uint64_t width, std::uint64_t height);

// "is W x H pixels, larger than the largest sheet taken (14100 x 19900 pixels: A3 at 1200 dpi)"
std::string largerThanLargestSheet(std::uint64_t width, std::uint64_t height);

// Throws std::runtime_error "NAME " + largerThanLargestSheet(width, height) when the picture does
// not fit on the largest sheet.
void requireWithinLargestSheet(std::uint64_t width, std::uint64_t height, const std::string& name);

}  // namespace imagecore
