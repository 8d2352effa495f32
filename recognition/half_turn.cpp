// Turning a sheet by 180 degrees, a run of pixels at a time.
#include "recognition/half_turn.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "recognition/row_bits.h"

namespace recognition {

TestImg halfTurned(const TestImg& sheet) {
    const Space2d& grid = sheet.space();
    // Starts without ink, so only the runs of set pixels have to be drawn.
    TestImg turned(sheet.space, true);
    const int width = grid.width;
    const int rows = grid.rows();
    const std::size_t wordsPerRow = static_cast<std::size_t>(grid.wordsPerRow());
    for (int y = 0; y < rows; ++y) {
        const uint32_t* from = sheet.words + static_cast<std::size_t>(y) * wordsPerRow;
        uint32_t* to = turned.words + static_cast<std::size_t>(rows - 1 - y) * wordsPerRow;
        // The search stops at width, so set padding bits are not carried over.
        int x = nextPixel(from, 0, width, true);
        while (x < width) {
            const int end = nextPixel(from, x, width, false);
            // Pixel x lands on width - 1 - x, so the ends of the run swap: in a width of 100,
            // pixels 10 to 14 (end = 15) go to 85 to 89.
            fillPixels(to, width - end, width - x, true);
            x = nextPixel(from, end, width, true);
        }
    }
    return turned;
}

// The mapping is its own inverse, so it serves either direction.
Pair turnedBack(const Pair& place, const Space2d& grid) {
    return Pair{grid.width - 1 - place.x, grid.rows() - 1 - place.y};
}

SheetReading turnedBack(SheetReading turned, const MarkerSurvey& asGiven, const Space2d& grid) {
    for (Pair& marker : turned.survey.markers)
        marker = turnedBack(marker, grid);
    for (Pair& corner : turned.corners)
        corner = turnedBack(corner, grid);
    for (FieldReading& field : turned.fields) {
        // Entries without a verdict keep their x and y as they are.
        if (field.verdict) {
            field.x = grid.width - 1 - field.x;
            field.y = grid.rows() - 1 - field.y;
        }
    }
    // The suspected lines come from the survey of the sheet as given, not from the turned one.
    turned.survey.suspectedLines = asGiven.suspectedLines;
    return turned;
}

}  // namespace recognition
