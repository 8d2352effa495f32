/*
 * Sets pixels of a raster, for shapes in paper coordinates or directly in picture pixels. Shapes
 * are painted backwards: each pixel near the mapped centre is mapped to paper and tested there. A
 * turned or enlarged shape therefore gets no holes.
 */
#include "tools/sheetgen/sheet_painter.h"

#include <cmath>

namespace sheetgen {

template <class ShapeOnPaper>
void SheetPainter::paintShape(Point paperCentre, const ShapeOnPaper& shape, double outer) {
    const Point centre = placement_.toScan(paperCentre);
    // The corner of a turned square lies sqrt(2) times its half width from the centre; 2 more
    // cover rounding. An outer of 50 at scale 1 gives 71 + 2 = 73.
    const int reach = static_cast<int>(std::ceil(outer * std::sqrt(2.0) * placement_.scale())) + 2;
    const int cx = static_cast<int>(std::floor(centre.x));
    const int cy = static_cast<int>(std::floor(centre.y));
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            const Point paper = placement_.toPaper({x + 0.5, y + 0.5});
            if (shape.contains(paper.x - paperCentre.x, paper.y - paperCentre.y)) {
                raster_.set(x, y);
            }
        }
    }
}

void SheetPainter::paint(Point paperCentre, const Shape& shape) {
    paintShape(paperCentre, shape, shape.outer);
}

void SheetPainter::paint(Point paperCentre, const Cross& cross) {
    paintShape(paperCentre, cross, cross.outer);
}

void SheetPainter::speck(int x, int y, int size) {
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            raster_.set(x + dx, y + dy);
        }
    }
}

void SheetPainter::verticalLine(int x, int fromY, int toY, int thickness) {
    // toY is included, while thickness is a count: 800 to 1800 gives 1001 rows.
    for (int y = fromY; y <= toY; ++y) {
        for (int dx = 0; dx < thickness; ++dx) {
            raster_.set(x + dx, y);
        }
    }
}

}  // namespace sheetgen
