/*
 * Fills solid blocks straight in picture pixels, bypassing the placement; whatever falls over the
 * edge is dropped by BitRaster::set, and verticalLine includes row toY itself.
 */
#include "tools/sheetgen/sheet_painter.h"

namespace sheetgen {

void SheetPainter::speck(int x, int y, int size) {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            raster_.set(x + dx, y + dy);
        }
    }
}

void SheetPainter::verticalLine(int x, int fromY, int toY, int thickness) {
    for (int y = fromY; y <= toY; ++y) {
        for (int dx = 0; dx < thickness; ++dx) {
            raster_.set(x + dx, y);
        }
    }
}

}  // namespace sheetgen
