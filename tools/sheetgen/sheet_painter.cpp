#include "sheet_painter.h"

#include <cmath>

namespace sheetgen {

bool Shape::contains(double dx, double dy) const {
    switch (kind) {
        case Kind::Disk:
            return dx * dx + dy * dy <= outer * outer;
        case Kind::Ring: {
            const double r2 = dx * dx + dy * dy;
            return r2 <= outer * outer && r2 >= inner * inner;
        }
        case Kind::Square:
            return std::abs(dx) < outer && std::abs(dy) < outer;
        case Kind::Frame:
            return std::abs(dx) < outer && std::abs(dy) < outer &&
                   !(std::abs(dx) < inner && std::abs(dy) < inner);
    }
    return false;
}

void SheetPainter::paint(Point paperCentre, const Shape& shape) {
    const Point centre = placement_.toScan(paperCentre);
    const int reach =
        static_cast<int>(std::ceil(shape.outer * std::sqrt(2.0) * placement_.scale())) + 2;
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
